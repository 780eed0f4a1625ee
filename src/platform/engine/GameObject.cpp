/*
 * Changes to an object's components, active flag and tag go through the engine, which keeps its
 * own lists in step.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

namespace furrow {

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    return engine().AttachComponent(*this, std::move(component));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    if (!built_) return;
    const GameObject* p = parent();
    // Under an inactive parent, an object switched on still passes false here: its own flag
    // changes, but it stays inactive in the hierarchy.
    engine().SetActiveInHierarchy(*this, active && (!p || p->activeInHierarchy_));
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    const bool indexed = activeInHierarchy_;
    if (indexed) engine().tags_.Remove(*this);
    tag_ = std::move(tag);
    if (indexed) engine().tags_.Add(*this);
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent()) root = root->parent();
    return root->persistent_;
}

}  // namespace furrow
