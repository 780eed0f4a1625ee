#pragma once

#include "platform/engine/physics/Bounds.h"

#include <cstdint>
#include <vector>

namespace furrow {

// Uniform grid over world space, hashed into a table of buckets, holding the
// bounds of colliders that rarely move. A query costs the cells it covers, not
// the number of entries elsewhere. Entries wider than kMaxCells cells (ground
// slabs, big walls) sit in one list that every query checks.
class SpatialHash {
public:
    explicit SpatialHash(float cellSize) : cellSize_(cellSize) {}

    void Insert(std::uint32_t id, const Bounds& bounds);
    void Remove(std::uint32_t id);
    bool Contains(std::uint32_t id) const { return id < entries_.size() && entries_[id].present; }
    std::size_t size() const { return count_; }

    // Calls visit(id) once for each entry whose bounds intersect `area`.
    template <class F>
    void Query(const Bounds& area, F&& visit) {
        if (count_ == 0) return;
        const std::uint32_t stamp = NextStamp();
        auto consider = [&](std::uint32_t id) {
            Entry& e = entries_[id];
            if (e.stamp == stamp) return;
            e.stamp = stamp;
            if (e.bounds.Intersects(area)) visit(id);
        };
        const CellRange range = CellsOf(area);
        if (buckets_.empty() || range.count() > entries_.size()) {  // cheaper to look at everything
            for (std::uint32_t id = 0; id < entries_.size(); ++id)
                if (entries_[id].present) consider(id);
            return;
        }
        for (int x = range.lo[0]; x <= range.hi[0]; ++x)
            for (int y = range.lo[1]; y <= range.hi[1]; ++y)
                for (int z = range.lo[2]; z <= range.hi[2]; ++z)
                    for (std::uint32_t id : buckets_[BucketOf(x, y, z)]) consider(id);
        for (std::uint32_t id : oversized_) consider(id);
    }

    static constexpr std::size_t kMaxCells = 64;

private:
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
        Bounds bounds;
        CellRange cells;
        std::uint32_t stamp = 0;
        bool present = false;
        bool oversized = false;
    };

    CellRange CellsOf(const Bounds& b) const;
    std::size_t BucketOf(int x, int y, int z) const;
    void AddToCells(std::uint32_t id);
    void Rehash(std::size_t bucketCount);
    std::uint32_t NextStamp();

    float cellSize_;
    std::vector<Entry> entries_;  // by id
    std::vector<std::vector<std::uint32_t>> buckets_;
    std::vector<std::uint32_t> oversized_;
    std::size_t count_ = 0;
    std::size_t cellEntries_ = 0;  // ids held by buckets, one per covered cell
    std::uint32_t stamp_ = 0;
};

} // namespace furrow
