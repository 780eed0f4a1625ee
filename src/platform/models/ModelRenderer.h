#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace furrow {

template <class T>
class TypeBuilder;

// Shows its object as a model of data/models (a glTF file), tinted by its
// colour. Named nodes can be moved and turned on top of their rest pose as
// the game plays (wheels, a reel, a header). A model that does not load
// shows as a placeholder. Only the window draws it; headless runs keep it
// as data.
class ModelRenderer : public Component {
    FURROW_COMPONENT(ModelRenderer)
public:
    struct NodeTurn {
        std::string node;
        Vector3 offset;
        Quaternion rotation;
    };

    const std::string& model() const { return model_; }
    void SetModel(std::string path) { model_ = std::move(path); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Degrees the model leans back and forth in the wind about its origin (plants, trees).
    float sway() const { return sway_; }
    // A model one sees through (a rail fence) hides no view: cameras need not keep clear of it.
    bool seeThrough() const { return seeThrough_; }
    void SetSeeThrough(bool seeThrough) { seeThrough_ = seeThrough; }

    // Turns a node by `rotation` after its rest rotation, in its own axes, and
    // moves it by `offset` in its parent's.
    void SetNodeTurn(std::string_view node, const Quaternion& rotation, const Vector3& offset = {});
    const std::vector<NodeTurn>& turns() const { return turns_; }

    static void Describe(TypeBuilder<ModelRenderer>& type);

private:
    std::string model_;
    Color color_ = Color::white();
    float sway_ = 0;
    bool seeThrough_ = false;
    std::vector<NodeTurn> turns_;
};

}  // namespace furrow
