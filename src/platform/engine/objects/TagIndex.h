#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace furrow {

class GameObject;

// The tags of one engine and the active objects under each: count in O(1),
// list in O(k). An object holds its tag as a number into this table, so a
// tag costs it no string and indexing it no hashing. A tag lists its objects
// in the order they were indexed.
class TagIndex {
public:
    TagIndex();
    TagIndex(const TagIndex&) = delete;
    TagIndex& operator=(const TagIndex&) = delete;

    // The number of a tag, given one the first time it is seen.
    std::uint32_t IdOf(const std::string& tag);
    const std::string& NameOf(std::uint32_t id) const { return tags_[id]->name; }

    void Add(GameObject& object);
    void Remove(GameObject& object);
    std::size_t Count(const std::string& tag) const;
    std::size_t Count(std::uint32_t id) const { return id < tags_.size() ? tags_[id]->count : 0; }
    // Valid until an object is next added to or removed from the index.
    const std::vector<GameObject*>& Objects(const std::string& tag) const;
    GameObject* First(const std::string& tag) const;

private:
    // An object's entry is its place in `objects` and its bit in `indexed`.
    // Taking it out only clears the bit, so a removal writes neither the list
    // nor another object (as swapping the last entry into the hole would).
    // The list closes its gaps when it is read, or when an object is added
    // while gaps outnumber the objects, so each removal pays for at most one
    // entry moved.
    struct Tag {
        std::string name;
        mutable std::vector<GameObject*> objects;    // gaps included
        mutable std::vector<std::uint64_t> indexed;  // bit i: objects[i] is in the index
        std::size_t count = 0;
    };
    const Tag* Find(const std::string& tag) const;
    static bool Indexed(const Tag& t, std::size_t i) { return (t.indexed[i / 64] >> (i % 64)) & 1u; }
    static void CloseGaps(const Tag& t);

    // By number; each tag has a block of its own, so names and lists handed out stay where they are.
    std::vector<std::unique_ptr<Tag>> tags_;
    std::unordered_map<std::string, std::uint32_t> ids_;
};

}  // namespace furrow
