#include "platform/engine/physics/SpatialHash.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace furrow {

namespace {

// Cell coordinates stay far from int overflow even for absurd positions.
constexpr float kCellLimit = 1e6f;

int CellCoordinate(float v, float cellSize) {
    const float c = std::floor(v / cellSize);
    if (!(c > -kCellLimit)) return int(-kCellLimit);  // also NaN
    return c < kCellLimit ? int(c) : int(kCellLimit);
}

} // namespace

SpatialHash::CellRange SpatialHash::CellsOf(const Bounds& b) const {
    CellRange r;
    const float lo[3] = {b.min.x, b.min.y, b.min.z};
    const float hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int i = 0; i < 3; ++i) {
        r.lo[i] = CellCoordinate(lo[i], cellSize_);
        r.hi[i] = std::max(r.lo[i], CellCoordinate(hi[i], cellSize_));
    }
    return r;
}

std::size_t SpatialHash::BucketOf(int x, int y, int z) const {
    const std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(z) * 83492791u;
    return h & (buckets_.size() - 1);
}

void SpatialHash::Insert(std::uint32_t id, const Bounds& bounds) {
    if (Contains(id)) Remove(id);
    if (id >= entries_.size()) entries_.resize(id + 1);
    Entry& e = entries_[id];
    e.bounds = bounds;
    e.cells = CellsOf(bounds);
    e.present = true;
    e.oversized = e.cells.count() > kMaxCells;
    ++count_;
    if (e.oversized) {
        oversized_.push_back(id);
        return;
    }
    cellEntries_ += e.cells.count();
    if (cellEntries_ > buckets_.size()) Rehash(std::max<std::size_t>(256, std::bit_ceil(cellEntries_ * 2)));
    else AddToCells(id);
}

void SpatialHash::AddToCells(std::uint32_t id) {
    const CellRange& r = entries_[id].cells;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) buckets_[BucketOf(x, y, z)].push_back(id);
}

void SpatialHash::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    Entry& e = entries_[id];
    e.present = false;
    --count_;
    auto eraseOne = [id](std::vector<std::uint32_t>& list) {
        auto it = std::find(list.begin(), list.end(), id);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (e.oversized) {
        eraseOne(oversized_);
        return;
    }
    const CellRange& r = e.cells;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) eraseOne(buckets_[BucketOf(x, y, z)]);
    cellEntries_ -= r.count();
}

void SpatialHash::Rehash(std::size_t bucketCount) {
    buckets_.assign(bucketCount, {});
    for (std::uint32_t id = 0; id < entries_.size(); ++id)
        if (entries_[id].present && !entries_[id].oversized) AddToCells(id);
}

std::uint32_t SpatialHash::NextStamp() {
    if (++stamp_ == 0) {  // wrapped: old marks could look current
        for (Entry& e : entries_) e.stamp = 0;
        stamp_ = 1;
    }
    return stamp_;
}

} // namespace furrow
