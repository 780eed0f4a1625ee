#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace furrow {

class GameObject;

// Active objects per tag: count in O(1), list in O(k). Removal swaps the last
// entry into the hole, so the order is deterministic but not insertion order.
class TagIndex {
public:
    void Add(GameObject& object);
    void Remove(GameObject& object);
    std::size_t Count(const std::string& tag) const;
    const std::vector<GameObject*>& Objects(const std::string& tag) const;
    GameObject* First(const std::string& tag) const;

private:
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
};

}  // namespace furrow
