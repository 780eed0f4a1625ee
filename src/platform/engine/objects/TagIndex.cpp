/*
 * Numbers tags and keeps, per tag, a list of objects with one bit per slot saying whether the slot
 * still counts. Removal clears a bit and leaves a gap; Add and Objects squeeze gaps out through
 * CloseGaps, which also rewrites each moved object's tagSlot_. Count and First read past gaps
 * without closing them.
 */
#include "platform/engine/objects/TagIndex.h"

#include "platform/engine/objects/GameObject.h"

#include <bit>

namespace furrow {

namespace {
const std::vector<GameObject*> kNone;
}

TagIndex::TagIndex() { IdOf("Untagged"); }  // number 0, every object's tag until it is given one

std::uint32_t TagIndex::IdOf(const std::string& tag) {
    // The new number is the size of tags_ before the push, so it is also the index of the entry
    // added next.
    auto [it, added] = ids_.try_emplace(tag, std::uint32_t(tags_.size()));
    if (added) tags_.push_back(std::make_unique<Tag>(Tag{tag, {}, {}, 0}));
    return it->second;
}

void TagIndex::Add(GameObject& object) {
    Tag& t = *tags_[object.tagId_];
    // With one object left, three slots trigger closing (3 > 2) and two do not.
    if (t.objects.size() > 2 * t.count) CloseGaps(t);
    const std::size_t slot = t.objects.size();
    if (slot % 64 == 0) t.indexed.push_back(0);
    t.indexed[slot / 64] |= std::uint64_t(1) << (slot % 64);
    t.objects.push_back(&object);
    object.tagSlot_ = std::uint32_t(slot);
    ++t.count;
}

void TagIndex::Remove(GameObject& object) {
    Tag& t = *tags_[object.tagId_];
    const std::uint32_t slot = object.tagSlot_;
    if (slot >= t.objects.size() || !Indexed(t, slot)) return;
    t.indexed[slot / 64] &= ~(std::uint64_t(1) << (slot % 64));
    --t.count;
}

void TagIndex::CloseGaps(const Tag& t) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < t.objects.size(); ++i) {
        // A gap is recognised by its bit alone; the pointer in it is not followed.
        if (!Indexed(t, i)) continue;
        if (i != kept) {
            t.objects[kept] = t.objects[i];
            t.objects[kept]->tagSlot_ = std::uint32_t(kept);
        }
        ++kept;
    }
    t.objects.resize(kept);
    t.indexed.assign((kept + 63) / 64, ~std::uint64_t(0));
    // Bits past the end must stay clear, since Add and First rely on them. For 70 kept objects
    // there are two words, the second with its low 6 bits set.
    if (kept % 64 != 0) t.indexed.back() = (std::uint64_t(1) << (kept % 64)) - 1;
}

const TagIndex::Tag* TagIndex::Find(const std::string& tag) const {
    auto it = ids_.find(tag);
    return it == ids_.end() ? nullptr : tags_[it->second].get();
}

std::size_t TagIndex::Count(const std::string& tag) const {
    const Tag* t = Find(tag);
    return t ? t->count : 0;
}

const std::vector<GameObject*>& TagIndex::Objects(const std::string& tag) const {
    const Tag* t = Find(tag);
    if (!t) return kNone;
    if (t->objects.size() != t->count) CloseGaps(*t);
    return t->objects;
}

GameObject* TagIndex::First(const std::string& tag) const {
    const Tag* t = Find(tag);
    if (!t || t->count == 0) return nullptr;
    // A count above zero means some bit is set, so the scan ends inside the vector. Bit 3 of word
    // 1 is slot 67.
    std::size_t word = 0;
    while (t->indexed[word] == 0) ++word;
    return t->objects[word * 64 + std::size_t(std::countr_zero(t->indexed[word]))];
}

}  // namespace furrow
