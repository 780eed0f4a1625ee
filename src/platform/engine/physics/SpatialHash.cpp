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

}  // namespace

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
    // Neighbours along x land in neighbouring buckets, so a query's row of
    // cells reads one cache line of the table rather than one line per cell.
    const std::uint32_t h = std::uint32_t(x) + std::uint32_t(y) * 19349663u + std::uint32_t(z) * 83492791u;
    return h & (heads_.size() - 1);
}

void SpatialHash::Insert(std::uint32_t id, const Bounds& bounds) {
    if (Contains(id)) Remove(id);
    if (id >= entries_.size()) {
        entries_.resize(id + 1);
        bounds_.resize(id + 1);
    }
    Entry& e = entries_[id];
    bounds_[id] = bounds;
    e.cells = CellsOf(bounds);
    e.present = true;
    e.oversized = e.cells.count() > kMaxCells;
    if (count_++ == 0) extent_ = Bounds::Empty();
    extent_.Encapsulate(bounds);
    if (e.oversized) {
        oversized_.push_back(id);
        return;
    }
    cellEntries_ += e.cells.count();
    if (cellEntries_ > heads_.size()) Rehash(std::max<std::size_t>(256, std::bit_ceil(cellEntries_ * 2)));
    const CellRange& r = e.cells;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                std::uint32_t n = freeNodes_;
                if (n != kNoNode) {
                    freeNodes_ = nodes_[n].next;
                } else {
                    n = std::uint32_t(nodes_.size());
                    nodes_.emplace_back();
                }
                std::uint32_t& head = heads_[BucketOf(x, y, z)];
                const unsigned lowEdges = unsigned(x == r.lo[0]) | unsigned(y == r.lo[1]) << 1 | unsigned(z == r.lo[2]) << 2;
                nodes_[n] = {x, y, z, id, lowEdges, head};
                head = n;
            }
}

void SpatialHash::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    Entry& e = entries_[id];
    e.present = false;
    --count_;
    if (e.oversized) {
        auto it = std::find(oversized_.begin(), oversized_.end(), id);
        *it = oversized_.back();
        oversized_.pop_back();
        return;
    }
    const CellRange& r = e.cells;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                std::uint32_t* link = &heads_[BucketOf(x, y, z)];
                while (*link != kNoNode) {
                    Node& node = nodes_[*link];
                    if (node.id == id && node.x == x && node.y == y && node.z == z) break;
                    link = &node.next;
                }
                const std::uint32_t n = *link;
                *link = nodes_[n].next;
                nodes_[n].next = freeNodes_;
                freeNodes_ = n;
            }
    cellEntries_ -= r.count();
}

void SpatialHash::Rehash(std::size_t bucketCount) {
    decltype(heads_) old(bucketCount, kNoNode);
    old.swap(heads_);
    for (std::uint32_t first : old)
        for (std::uint32_t n = first; n != kNoNode;) {
            Node& node = nodes_[n];
            const std::uint32_t next = node.next;
            std::uint32_t& head = heads_[BucketOf(node.x, node.y, node.z)];
            node.next = head;
            head = n;
            n = next;
        }
}

}  // namespace furrow
