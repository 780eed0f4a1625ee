/*
 * Keeps a list of objects for each tag number, with a map from tag text to number for lookups by
 * name. Each object stores its own tag number and its position in the list, which is how Remove
 * finds it without a search. The tag number must therefore stay the same between Add and Remove.
 */
#include "platform/engine/TagIndex.h"

#include "platform/engine/GameObject.h"

namespace furrow {

namespace {
const std::vector<GameObject*> kNone;
}

TagIndex::TagIndex() { IdOf("Untagged"); }  // number 0, every object's tag until it is given one

std::uint32_t TagIndex::IdOf(const std::string& tag) {
    auto [it, added] = ids_.try_emplace(tag, std::uint32_t(tags_.size()));
    if (added) tags_.push_back({tag, {}});
    return it->second;
}

void TagIndex::Add(GameObject& object) {
    auto& list = tags_[object.tagId_].objects;
    object.tagSlot_ = std::uint32_t(list.size());
    list.push_back(&object);
}

void TagIndex::Remove(GameObject& object) {
    auto& list = tags_[object.tagId_].objects;
    const std::uint32_t slot = object.tagSlot_;
    // An object that isn't in the list leaves it untouched.
    if (slot >= list.size() || list[slot] != &object) return;
    list[slot] = list.back();
    // With [A, B, C], removing A gives [C, B], and C must learn its new slot 0.
    list[slot]->tagSlot_ = slot;
    list.pop_back();
}

const TagIndex::Tag* TagIndex::Find(const std::string& tag) const {
    auto it = ids_.find(tag);
    return it == ids_.end() ? nullptr : &tags_[it->second];
}

std::size_t TagIndex::Count(const std::string& tag) const {
    const Tag* t = Find(tag);
    return t ? t->objects.size() : 0;
}

const std::vector<GameObject*>& TagIndex::Objects(const std::string& tag) const {
    const Tag* t = Find(tag);
    return t ? t->objects : kNone;
}

GameObject* TagIndex::First(const std::string& tag) const {
    const auto& list = Objects(tag);
    return list.empty() ? nullptr : list.front();
}

}  // namespace furrow
