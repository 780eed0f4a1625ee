/*
 * Find and Problem both go through Load, which tries each path once and keeps either the model or
 * the reason there is none.
 */
#include "platform/models/ModelLibrary.h"

#include "platform/engine/Engine.h"
#include "platform/models/GltfModelFile.h"
#include "platform/text/Expected.h"

namespace furrow {

ModelLibrary::Entry& ModelLibrary::Load(std::string_view path) {
    if (auto it = entries_.find(path); it != entries_.end()) return it->second;
    // The entry exists before the read, so a failure is remembered too. The key is the path alone:
    // changing the directory later does not reload it.
    Entry& entry = entries_[std::string(path)];
    if (path.empty()) {
        entry.problem = "no model is named";
    } else {
        Expected<Model> read = ReadGltfModel(directory_ + "/" + std::string(path));
        if (read) entry.model = std::make_unique<Model>(std::move(*read));
        else entry.problem = read.error();
    }
    if (!entry.model)
        engine_.log().Warning("Models: " + std::string(path) + ": " + entry.problem + "; a placeholder is drawn");
    return entry;
}

const Model* ModelLibrary::Find(std::string_view path) { return Load(path).model.get(); }

// Loads a path that was not tried yet.
std::string ModelLibrary::Problem(std::string_view path) { return Load(path).problem; }

}  // namespace furrow
