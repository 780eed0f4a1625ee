#include "platform/engine/TagIndex.h"

#include "platform/engine/GameObject.h"

namespace furrow {

namespace {
const std::vector<GameObject*> kNone;
}

void TagIndex::Add(GameObject& object) {
    auto& list = byTag_[object.tag()];
    object.tagSlot_ = list.size();
    list.push_back(&object);
}

void TagIndex::Remove(GameObject& object) {
    auto it = byTag_.find(object.tag());
    if (it == byTag_.end()) return;
    auto& list = it->second;
    const std::size_t slot = object.tagSlot_;
    if (slot >= list.size() || list[slot] != &object) return;
    list[slot] = list.back();
    list[slot]->tagSlot_ = slot;
    list.pop_back();
}

std::size_t TagIndex::Count(const std::string& tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? 0 : it->second.size();
}

const std::vector<GameObject*>& TagIndex::Objects(const std::string& tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? kNone : it->second;
}

GameObject* TagIndex::First(const std::string& tag) const {
    const auto& list = Objects(tag);
    return list.empty() ? nullptr : list.front();
}

}  // namespace furrow
