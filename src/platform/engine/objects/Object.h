#pragma once

#include "platform/engine/core/ObjectId.h"
#include "platform/engine/core/SmallBlockPool.h"

#include <cstddef>

namespace furrow {

class Engine;
class ObjectRegistry;

// Base of everything the engine can hand out a weak reference to: scene
// objects and components.
class Object {
public:
    virtual ~Object() = default;

    ObjectId id() const { return id_; }
    Engine& engine() const { return *engine_; }
    // True from creation until the end of the frame in which it was destroyed.
    bool alive() const { return id_.valid(); }

    // Objects and components are made by the thousand (a field's items):
    // each sits in a block of its own size, packed, with no heap header.
    static void* operator new(std::size_t bytes) { return AllocateSmallBlock(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { FreeSmallBlock(block, bytes); }

protected:
    Object() = default;
    // Copies are fresh objects: identity is never copied.
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;

private:
    friend class ObjectRegistry;
    friend class Engine;
    template <class T>
    friend class Ref;

    // The registry behind weak handles to it: its engine's (null before it has one).
    ObjectRegistry* registry() const;

    Engine* engine_ = nullptr;
    ObjectId id_;
};

}  // namespace furrow
