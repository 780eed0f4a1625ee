/*
 * Calls the seven family functions, joins their lists and sorts the whole by file name, so a
 * family's place in the loop does not decide the final order.
 */
#include "catalog/Catalog.h"

#include <algorithm>

namespace furrow {

std::vector<CatalogModel> ModelCatalog() {
    std::vector<CatalogModel> all;
    for (auto family : {&MachineModels, &ImplementModels, &PlantModels, &BuildingModels, &VehicleModels, &PropModels,
                        &LandmarkModels}) {
        std::vector<CatalogModel> some = family();
        all.insert(all.end(), some.begin(), some.end());
    }
    std::sort(all.begin(), all.end(), [](const CatalogModel& a, const CatalogModel& b) { return a.file < b.file; });
    return all;
}

}  // namespace furrow
