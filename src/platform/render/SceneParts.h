#pragma once

#include <vector>

namespace furrow {

class Engine;
class Light;
class MeshRenderer;
class ModelRenderer;
class ParticleEmitter;

// What the renderer draws from, found in one walk over the scene's shown
// objects a frame: a field of thousands of items is walked once, not once a
// kind of part.
struct SceneParts {
    std::vector<const MeshRenderer*> renderers;
    std::vector<const ModelRenderer*> models;
    std::vector<const Light*> lamps;
    std::vector<const ParticleEmitter*> emitters;

    static SceneParts Of(const Engine& engine);
};

}  // namespace furrow
