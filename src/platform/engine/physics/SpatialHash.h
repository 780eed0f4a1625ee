#pragma once

#include "platform/engine/PageAllocator.h"
#include "platform/engine/physics/Bounds.h"

#include <cstdint>
#include <vector>

namespace furrow {

// Uniform grid over world space, hashed into a table of buckets, holding the
// bounds of colliders that rarely move. A query costs the cells it covers,
// not the number of entries elsewhere. An entry sits in every cell it covers
// (one small node per cell, all nodes in one pool, so filling the grid does
// not allocate per cell) and is reported only from the first cell that it
// shares with the query, so it is reported once. Entries wider than kMaxCells
// cells (ground slabs, big walls) sit in one list that every query checks.
class SpatialHash {
public:
    explicit SpatialHash(float cellSize) : cellSize_(cellSize) {}

    void Insert(std::uint32_t id, const Bounds& bounds);
    void Remove(std::uint32_t id);
    bool Contains(std::uint32_t id) const { return id < entries_.size() && entries_[id].present; }
    std::size_t size() const { return count_; }

    // Calls visit(id) once for each entry whose bounds intersect `area`.
    template <class F>
    void Query(const Bounds& area, F&& visit) const {
        if (count_ == 0 || !extent_.Intersects(area)) return;
        const CellRange range = CellsOf(area);
        if (heads_.empty() || range.count() > entries_.size()) {  // cheaper to look at everything
            for (std::uint32_t id = 0; id < entries_.size(); ++id)
                if (entries_[id].present && bounds_[id].Intersects(area)) visit(id);
            return;
        }
        for (int x = range.lo[0]; x <= range.hi[0]; ++x)
            for (int y = range.lo[1]; y <= range.hi[1]; ++y)
                for (int z = range.lo[2]; z <= range.hi[2]; ++z)
                    for (std::uint32_t n = heads_[BucketOf(x, y, z)]; n != kNoNode; n = nodes_[n].next) {
                        const Node& node = nodes_[n];
                        if (node.x != x || node.y != y || node.z != z) continue;  // another cell, same bucket
                        // The first cell the entry shares with the query lies, on each axis, on
                        // the entry's low edge or the query's: known without reading the entry.
                        const bool firstSharedCell = ((node.lowEdges & 1) || x == range.lo[0]) &&
                                                     ((node.lowEdges & 2) || y == range.lo[1]) &&
                                                     ((node.lowEdges & 4) || z == range.lo[2]);
                        if (firstSharedCell && bounds_[node.id].Intersects(area)) visit(node.id);
                    }
        for (std::uint32_t id : oversized_)
            if (bounds_[id].Intersects(area)) visit(id);
    }

    static constexpr std::size_t kMaxCells = 64;

private:
    static constexpr std::uint32_t kNoNode = UINT32_MAX;

    struct CellRange {
        int lo[3] = {0, 0, 0};
        int hi[3] = {-1, -1, -1};
        std::size_t count() const {
            std::size_t n = 1;
            for (int i = 0; i < 3; ++i) n *= std::size_t(hi[i] - lo[i] + 1);
            return n;
        }
    };
    struct Entry {
        CellRange cells;
        bool present = false;
        bool oversized = false;
    };
    // One cell of one entry, linked into its bucket.
    struct Node {
        int x, y, z;
        std::uint32_t id : 29;       // a collider slot: far fewer than 2^29 (each holds a 64-byte volume)
        std::uint32_t lowEdges : 3;  // bit i: the cell is on the entry's lowest row along axis i
        std::uint32_t next;
    };
    CellRange CellsOf(const Bounds& b) const;
    std::size_t BucketOf(int x, int y, int z) const;
    void Rehash(std::size_t bucketCount);

    float cellSize_;
    std::vector<Entry, PageAllocator<Entry>> entries_;  // by id
    std::vector<Bounds, PageAllocator<Bounds>> bounds_;  // by id, apart: a query reads only these
    std::vector<std::uint32_t, PageAllocator<std::uint32_t>> heads_;  // first node of each bucket
    std::vector<Node, PageAllocator<Node>> nodes_;
    std::uint32_t freeNodes_ = kNoNode;  // linked through Node::next
    std::vector<std::uint32_t> oversized_;
    std::size_t count_ = 0;
    std::size_t cellEntries_ = 0;  // nodes in use
    // Holds every entry since the hash was last empty: a query outside it
    // (an implement lifted above its field) is over before it hashes a cell.
    Bounds extent_ = Bounds::Empty();
};

}  // namespace furrow
