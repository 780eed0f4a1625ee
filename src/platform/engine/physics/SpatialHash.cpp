#include "platform/engine/physics/SpatialHash.h"

#include <algorithm>
#include <bit>
#include <climits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace furrow {

namespace {

// Cell coordinates stay far from int overflow even for absurd positions.
constexpr float kCellLimit = 1e6f;
constexpr std::size_t kMinSlots = 64;

// Rounded multiplication and the floor both keep order, so an entry and a
// query that overlap always meet in a cell.
int CellCoordinate(float v, float perCell) {
    float c = v * perCell;
    c = kCellLimit < c ? kCellLimit : c;
    c = c > -kCellLimit ? c : -kCellLimit;  // also NaN
    // Shifted up exactly in double, truncation is the floor.
    return int(double(c) + double(kCellLimit)) - int(kCellLimit);
}

// CellCoordinate of three values at once, where the processor can.
void CellCoordinates(const float v[3], float perCell, int cells[3]) {
#if defined(__SSE2__)
    __m128 c = _mm_mul_ps(_mm_setr_ps(v[0], v[1], v[2], 0), _mm_set1_ps(perCell));
    c = _mm_min_ps(_mm_max_ps(c, _mm_set1_ps(-kCellLimit)), _mm_set1_ps(kCellLimit));  // NaN too
    const __m128i truncated = _mm_cvttps_epi32(c);
    // Less one where truncation went up: the floor, as in CellCoordinate.
    const __m128i below = _mm_castps_si128(_mm_cmplt_ps(c, _mm_cvtepi32_ps(truncated)));
    alignas(16) int out[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi32(truncated, below));
    for (int i = 0; i < 3; ++i) cells[i] = out[i];
#else
    for (int i = 0; i < 3; ++i) cells[i] = CellCoordinate(v[i], perCell);
#endif
}

}  // namespace

SpatialHash::CellRange SpatialHash::CellsOf(const Bounds& b) const {
    CellRange r;
    const float lo[3] = {b.min.x, b.min.y, b.min.z};
    const float hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int i = 0; i < 3; ++i) {
        r.lo[i] = CellCoordinate(lo[i], perCell_);
        r.hi[i] = std::max(r.lo[i], CellCoordinate(hi[i], perCell_));
    }
    return r;
}

SpatialHash::Reach SpatialHash::ReachOf(const Bounds& area) const {
    const float lo[3] = {area.min.x, area.min.y, area.min.z};
    const float hi[3] = {area.max.x, area.max.y, area.max.z};
    // An entry in one cell that reaches into the area has its low corner less
    // than reach_ below the area's. In floats too: lo - reach_ rounds to no
    // more than that corner, as the rounding of the entry's size is never
    // bigger than the gap between floats just under its high corner.
    const float reached[3] = {lo[0] - reach_[0], lo[1] - reach_[1], lo[2] - reach_[2]};
    Reach q;
    int low[3], high[3];
    CellCoordinates(lo, perCell_, q.core);
    CellCoordinates(reached, perCell_, low);
    CellCoordinates(hi, perCell_, high);
    for (int i = 0; i < 3; ++i) {
        q.cells.lo[i] = std::max(low[i], occupied_.lo[i]);
        q.cells.hi[i] = std::min(std::max(q.core[i], high[i]), occupied_.hi[i]);
    }
    return q;
}

void SpatialHash::Grow(const CellRange& cells) {
    for (int i = 0; i < 3; ++i) {
        occupied_.lo[i] = std::min(occupied_.lo[i], cells.lo[i]);
        occupied_.hi[i] = std::max(occupied_.hi[i], cells.hi[i]);
        if (cells.lo[i] < denseBox_.lo[i] || cells.hi[i] > denseBox_.hi[i]) denseStale_ = true;
    }
}

void SpatialHash::BuildDense() const {
    denseStale_ = false;
    dense_.clear();
    denseBox_ = CellRange{};
    if (occupied_.empty()) return;
    // Only where the box is not much bigger than the cells in use: a few
    // scattered colliders keep to the hash.
    const std::size_t volume = occupied_.count();
    if (volume > 4 * cellCount_ + 4096 || volume > kMaxDense) return;
    denseBox_ = occupied_;
    for (int i = 0; i < 3; ++i) denseSize_[i] = std::uint32_t(denseBox_.hi[i] - denseBox_.lo[i] + 1);
    dense_.assign(volume, kFreeSlot);
    for (std::size_t s = 0; s < cells_.size(); ++s)
        if (const Cell& c = cells_[s]; c.head != kFreeSlot) SetDense(c.x, c.y, c.z, std::uint32_t(s));
}

void SpatialHash::SetDense(int x, int y, int z, std::uint32_t slot) const {
    const std::uint32_t d[3] = {std::uint32_t(x - denseBox_.lo[0]), std::uint32_t(y - denseBox_.lo[1]),
                                std::uint32_t(z - denseBox_.lo[2])};
    if (d[0] < denseSize_[0] && d[1] < denseSize_[1] && d[2] < denseSize_[2])
        dense_[(std::size_t(d[2]) * denseSize_[1] + d[1]) * denseSize_[0] + d[0]] = slot;
}

void SpatialHash::Insert(std::uint32_t id, const Bounds& bounds) {
    Remove(id);
    if (id >= where_.size()) where_.resize(std::size_t(id) + 1, kAbsent);
    if (count_++ == 0) {
        extent_ = Bounds::Empty();
        for (int i = 0; i < 3; ++i) {
            occupied_.lo[i] = INT_MAX;
            occupied_.hi[i] = INT_MIN;
            reach_[i] = 0;
        }
    }
    extent_.Encapsulate(bounds);
    const CellRange r = CellsOf(bounds);
    const float size[3] = {bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y, bounds.max.z - bounds.min.z};
    if (size[0] <= cellSize_ && size[1] <= cellSize_ && size[2] <= cellSize_) {
        CellRange home;
        for (int i = 0; i < 3; ++i) {
            reach_[i] = std::max(reach_[i], size[i]);
            home.lo[i] = home.hi[i] = r.lo[i];
        }
        Grow(home);
        where_[id] = Append(r.lo[0], r.lo[1], r.lo[2], {bounds, id});
        return;
    }
    if (r.count() > kMaxCells) {
        where_[id] = kOversized | std::uint32_t(oversized_.size());
        oversized_.push_back({id, bounds});
        return;
    }
    Grow(r);
    for (int z = r.lo[2]; z <= r.hi[2]; ++z)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
                const std::uint32_t edges =
                    std::uint32_t(x == r.lo[0]) | std::uint32_t(y == r.lo[1]) << 1 | std::uint32_t(z == r.lo[2]) << 2;
                const std::uint32_t at = Append(x, y, z, {bounds, id | kSpansCells | edges << kEdgeShift});
                if (edges == 7) where_[id] = at;
            }
}

void SpatialHash::Reserve(std::size_t more, std::uint32_t idLimit) {
    // Untouched room costs no memory: these tables come from PageAllocator.
    if (idLimit > where_.capacity()) where_.reserve(idLimit);
    const std::size_t freeBlocks = blocks_.capacity() - blocks_.size();
    if (more > freeBlocks) blocks_.reserve(blocks_.size() + more);
}

void SpatialHash::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    const std::uint32_t at = where_[id];
    where_[id] = kAbsent;
    --count_;
    if (at & kOversized) RemoveOversized(at & ~kOversized);
    else if (RecordAt(at).tag < kSpansCells) Detach(at);
    else RemoveSpanning(at);
}

void SpatialHash::RemoveOversized(std::uint32_t index) {
    if (index + 1 != oversized_.size()) {
        oversized_[index] = oversized_.back();
        where_[oversized_[index].id] = kOversized | index;
    }
    oversized_.pop_back();
}

void SpatialHash::RemoveSpanning(std::uint32_t at) {
    const std::uint32_t tag = RecordAt(at).tag & kIdMask;
    const CellRange r = CellsOf(RecordAt(at).bounds);
    for (int z = r.lo[2]; z <= r.hi[2]; ++z)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int x = r.lo[0]; x <= r.hi[0]; ++x)
                for (std::uint32_t b = view().Find(x, y, z)->head;; b = blocks_[b].next) {
                    const Block& block = blocks_[b];
                    const auto found = std::find_if(block.records, block.records + block.count, [&](const Record& rec) {
                        return rec.tag >= kSpansCells && (rec.tag & kIdMask) == tag;
                    });
                    if (found != block.records + block.count) {
                        Detach(b * kPerBlock + std::uint32_t(found - block.records));
                        break;
                    }
                }
}

std::uint32_t SpatialHash::Append(int x, int y, int z, const Record& record) {
    // Half full at most, and so is each lane: a cell keeps its lane, so a
    // row of cells four apart along x (posts every 8 m) fills one lane alone,
    // and a lane with no free slot would be probed for ever.
    if ((cellCount_ + 1) * 2 > cells_.size() || (laneCount_[x & 3] + 1) * 2 * kGroup > cells_.size()) Rehash();
    const std::size_t mask = cells_.size() - 1;
    std::size_t s = SlotOf(x, y, z, groupShift_);
    while (cells_[s].head != kFreeSlot && !(cells_[s].x == x && cells_[s].y == y && cells_[s].z == z))
        s = (s + kGroup) & mask;
    if (cells_[s].head == kFreeSlot) {
        cells_[s] = {x, y, z, kNoBlock};
        ++cellCount_;
        ++laneCount_[x & 3];
        if (!dense_.empty()) SetDense(x, y, z, std::uint32_t(s));
    }
    if (cells_[s].head == kNoBlock || blocks_[cells_[s].head].count == kPerBlock) {
        const std::uint32_t b = NewBlock();
        blocks_[b].cell = std::uint32_t(s);
        blocks_[b].next = cells_[s].head;
        blocks_[b].count = 0;
        cells_[s].head = b;
    }
    Block& block = blocks_[cells_[s].head];
    block.records[block.count] = record;
    return cells_[s].head * kPerBlock + block.count++;
}

void SpatialHash::Detach(std::uint32_t at) {
    // The cell's last record fills the hole, so its blocks stay full but the first.
    Cell& cell = cells_[blocks_[at / kPerBlock].cell];
    Block& head = blocks_[cell.head];
    const std::uint32_t last = cell.head * kPerBlock + head.count - 1;
    if (at != last) {
        const Record& moved = RecordAt(at) = RecordAt(last);
        if (IsLocator(moved.tag)) where_[moved.tag & kIdMask] = at;
    }
    if (--head.count != 0) return;
    const std::uint32_t emptied = cell.head;
    cell.head = head.next;
    head.next = freeBlocks_;
    freeBlocks_ = emptied;
}

std::uint32_t SpatialHash::NewBlock() {
    if (freeBlocks_ == kNoBlock) {
        blocks_.emplace_back();
        return std::uint32_t(blocks_.size() - 1);
    }
    const std::uint32_t b = freeBlocks_;
    freeBlocks_ = blocks_[b].next;
    return b;
}

void SpatialHash::Rehash() {
    // Room for twice the cells that hold something, at most half full, and
    // each lane too; the empty ones are left behind.
    std::size_t inUse = 0, lanes[kGroup] = {0, 0, 0, 0};
    for (const Cell& c : cells_)
        if (c.head != kFreeSlot && c.head != kNoBlock) ++inUse, ++lanes[c.x & 3];
    const std::size_t busiest = *std::max_element(lanes, lanes + kGroup);
    decltype(cells_) old(
        std::max({kMinSlots, std::bit_ceil((inUse + 1) * 4), std::bit_ceil((busiest + 1) * 4 * kGroup)}));
    denseStale_ = true;  // the cells move
    old.swap(cells_);
    groupShift_ = 32 - std::countr_zero(cells_.size() / kGroup);
    const std::size_t mask = cells_.size() - 1;
    cellCount_ = 0;
    std::fill(laneCount_, laneCount_ + kGroup, 0);
    for (const Cell& c : old) {
        if (c.head == kFreeSlot || c.head == kNoBlock) continue;
        std::size_t s = SlotOf(c.x, c.y, c.z, groupShift_);
        while (cells_[s].head != kFreeSlot) s = (s + kGroup) & mask;
        cells_[s] = c;
        ++cellCount_;
        ++laneCount_[c.x & 3];
        for (std::uint32_t b = c.head; b != kNoBlock; b = blocks_[b].next) blocks_[b].cell = std::uint32_t(s);
    }
}

}  // namespace furrow
