#pragma once

#include "platform/models/Model.h"

#include <string>
#include <vector>

namespace furrow {

// One model of data/models: its file name there and how it is made.
struct CatalogModel {
    std::string file;
    Model (*make)();
};

// Every model the game draws, in file-name order.
std::vector<CatalogModel> ModelCatalog();

// The families the catalog gathers.
std::vector<CatalogModel> MachineModels();
std::vector<CatalogModel> ImplementModels();
std::vector<CatalogModel> PlantModels();
std::vector<CatalogModel> BuildingModels();
std::vector<CatalogModel> VehicleModels();
std::vector<CatalogModel> PropModels();
std::vector<CatalogModel> LandmarkModels();

}  // namespace furrow
