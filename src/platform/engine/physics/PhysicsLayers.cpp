/*
 * Turns the physics settings into layer indices and one 32-bit mask per layer. The constructor
 * does all the work: it first fixes the indices from the list of names, then edits the masks pair
 * by pair, since the masks need those indices. Afterwards the lookups only read.
 */
#include "platform/engine/physics/PhysicsLayers.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Quoted.h"

namespace furrow {

PhysicsLayers::PhysicsLayers(Engine& engine) {
    // All bits set means every pair meets, which is what stands if the settings give no usable
    // "physics.meets".
    masks_.fill(~0u);
    const Settings& settings = engine.Service<Settings>();
    for (const std::string& name : settings.GetStringList("physics.layers")) {
        // Skips repeats, and also "Default", which names_ already holds at index 0.
        if (Find(name)) continue;
        if (names_.size() == kMaxLayers) {
            // Appended piece by piece: GCC 12 misreads the chained concatenation in release builds.
            std::string message = "Physics layers: more than ";
            message += std::to_string(kMaxLayers);
            message += " layers; " + Quoted(name) + " and those after it are dropped";
            engine.log().Error(message);
            break;
        }
        names_.push_back(name);
    }
    const nlohmann::json* meets = settings.Find("physics.meets");
    if (!meets || !meets->is_object()) return;
    for (const auto& [name, partners] : meets->items()) {
        const std::optional<int> layer = Find(name);
        if (!layer || !partners.is_array()) {
            engine.log().Error("Physics layers: physics.meets." + name +
                               " names no listed layer or lists none; ignored");
            continue;
        }
        std::uint32_t mask = 0;
        for (const nlohmann::json& partner : partners) {
            const std::optional<int> other = partner.is_string() ? Find(partner.get<std::string>()) : std::nullopt;
            if (other) mask |= 1u << *other;
            else
                engine.log().Error("Physics layers: physics.meets." + name + ": " + JsonExcerpt(partner) +
                                   " is not a listed layer");
        }
        // Both ways: the layer keeps only its partners, and every other layer drops it.
        for (int i = 0; i < kMaxLayers; ++i) {
            const bool meet = (mask >> i) & 1u;
            std::uint32_t& other = masks_[std::size_t(i)];
            other = meet ? other | (1u << *layer) : other & ~(1u << *layer);
        }
        masks_[std::size_t(*layer)] = mask;
    }
}

std::optional<int> PhysicsLayers::Find(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return int(i);
    return std::nullopt;
}

// An index out of range gives the first name, which exists because names_ starts with "Default".
const std::string& PhysicsLayers::NameOf(int layer) const {
    return layer >= 0 && std::size_t(layer) < names_.size() ? names_[std::size_t(layer)] : names_.front();
}

}  // namespace furrow
