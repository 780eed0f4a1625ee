/*
 * Applies changes to a scene object's name, tag, layer and active state, and passes them on to the
 * engine tables that depend on them. Setters whose value is unchanged mostly return early, so
 * those tables see real changes only.
 */
#include "platform/engine/objects/GameObject.h"

#include "platform/engine/Engine.h"

namespace furrow {

GameObject::~GameObject() { engine().names_.Release(name_); }

void GameObject::SetName(std::string name) {
    NameTable& names = engine().names_;
    NameTable::Entry* old = name_;
    name_ = names.Acquire(std::move(name));
    // Let go only after the new entry is held, so setting the same name again never leaves that
    // entry without a holder in between.
    names.Release(old);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    return engine().AttachComponent(*this, std::move(component));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    // During building only the own flag is recorded; activeInHierarchy_ is left alone.
    if (!built_) return;
    // Hiding does not depend on the parent, so it is not looked up.
    engine().SetActiveInHierarchy(*this, active && (!parent() || parent()->activeInHierarchy_));
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    Engine& e = engine();
    if (e.physics_) e.physics_->LayerChanged(*this);
}

const std::string& GameObject::tag() const { return engine().tags_.NameOf(tagId_); }

void GameObject::SetTag(const std::string& tag) {
    TagIndex& tags = engine().tags_;
    const std::uint32_t id = tags.IdOf(tag);
    if (id == tagId_) return;
    const bool indexed = activeInHierarchy_;
    // Remove finds the list through tagId_, so it must run before the number changes and Add after
    // it. An inactive object is not indexed and only changes its number.
    if (indexed) tags.Remove(*this);
    tagId_ = id;
    if (indexed) tags.Add(*this);
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent()) root = root->parent();
    return root->persistent_;
}

}  // namespace furrow
