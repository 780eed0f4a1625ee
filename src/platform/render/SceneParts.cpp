/*
 * Sorts the scene's live, enabled components into lists by kind, keeping the engine's order within
 * each list. The lists hold plain pointers to components owned elsewhere, so they must not outlive
 * them.
 */
#include "platform/render/SceneParts.h"

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Light.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/graphics/ParticleEmitter.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/models/ModelRenderer.h"

namespace furrow {

SceneParts SceneParts::Of(const Engine& engine) {
    SceneParts parts;
    for (const auto& object : engine.objects()) {
        // An object that is dead or inactive in its hierarchy is passed over with all its
        // components.
        if (!object->alive() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (!component->alive() || !component->enabled()) continue;
            // The first matching type takes the component, so it lands in one list at most; other
            // kinds are ignored.
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get()))
                parts.renderers.push_back(renderer);
            else if (const auto* model = dynamic_cast<const ModelRenderer*>(component.get()))
                parts.models.push_back(model);
            else if (const auto* lamp = dynamic_cast<const Light*>(component.get())) parts.lamps.push_back(lamp);
            else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get()))
                parts.emitters.push_back(emitter);
        }
    }
    return parts;
}

}  // namespace furrow
