#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace furrow {

class GameObject;

// The tags of one engine and the active objects under each: count in O(1),
// list in O(k). An object holds its tag as a number into this table, so a
// tag costs it no string and indexing it no hashing. Removal swaps the last
// entry into the hole, so the order is deterministic but not insertion order.
class TagIndex {
public:
    TagIndex();
    TagIndex(const TagIndex&) = delete;
    TagIndex& operator=(const TagIndex&) = delete;

    // The number of a tag, given one the first time it is seen.
    std::uint32_t IdOf(const std::string& tag);
    const std::string& NameOf(std::uint32_t id) const { return tags_[id].name; }

    void Add(GameObject& object);
    void Remove(GameObject& object);
    std::size_t Count(const std::string& tag) const;
    std::size_t Count(std::uint32_t id) const { return id < tags_.size() ? tags_[id].objects.size() : 0; }
    const std::vector<GameObject*>& Objects(const std::string& tag) const;
    GameObject* First(const std::string& tag) const;

private:
    struct Tag {
        std::string name;
        std::vector<GameObject*> objects;
    };
    const Tag* Find(const std::string& tag) const;

    std::deque<Tag> tags_;  // by number; a deque, so names handed out stay where they are
    std::unordered_map<std::string, std::uint32_t> ids_;
};

}  // namespace furrow
