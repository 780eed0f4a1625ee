#pragma once

#include "platform/models/Model.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace furrow {

class Engine;

// The models of a run, read from the data directory on first use and kept.
// A model that cannot be read is said once in the log and stays missing (its
// renderers draw a placeholder). Reached as engine.Service<ModelLibrary>().
class ModelLibrary {
public:
    explicit ModelLibrary(Engine& engine) : engine_(engine) {}

    // Where model paths start ("models/tractor.glb" is DIRECTORY/models/tractor.glb).
    void SetDirectory(std::string directory) { directory_ = std::move(directory); }

    // Null, with one log line the first time, when the file is missing or unreadable.
    const Model* Find(std::string_view path);
    // Why the model at `path` did not load; empty when it did or was not tried.
    std::string Problem(std::string_view path);

private:
    struct Entry {
        std::unique_ptr<Model> model;
        std::string problem;
    };
    Entry& Load(std::string_view path);

    Engine& engine_;
    std::string directory_ = "data";
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace furrow
