#pragma once

#include "platform/engine/core/PageAllocator.h"
#include "platform/engine/physics/Bounds.h"

#include <cstdint>
#include <vector>

namespace furrow {

// Uniform grid over world space, holding the bounds of colliders that rarely
// move. A query costs the cells it covers, not the number of entries
// elsewhere.
//
// The cells that hold something sit in an open-addressed table; each keeps its
// entries side by side with their bounds in small blocks of two, so a query
// reads a line or two per cell and never looks anything up by id, and a
// removal fills the hole with the cell's last entry. A cell that empties keeps
// its place in the table until the table is next rebuilt: a harvested field
// costs no upkeep, and a cell filled again is found where it was.
//   - An entry no bigger than a cell on any axis (a crop item, a fence post)
//     sits in one cell only, the one holding its low corner; a query reaches
//     down by the size of the biggest such entry to find them.
//   - A bigger one sits in every cell it covers and is reported only from the
//     first cell it shares with the query, so it is reported once.
//   - One wider than kMaxCells cells (a ground slab, a long wall) sits in a
//     list that every query checks.
class SpatialHash {
public:
    explicit SpatialHash(float cellSize) : cellSize_(cellSize), perCell_(1 / cellSize) {}

    // Ids are small numbers, reused after removal (collider slots), below 2^28.
    void Insert(std::uint32_t id, const Bounds& bounds);
    void Remove(std::uint32_t id);
    // Room for `more` entries of one cell each, with ids below `idLimit`, to
    // come: a field put in at once then grows no table by copying it, which
    // would hold the old and the new copy at the same time.
    void Reserve(std::size_t more, std::uint32_t idLimit);
    bool Contains(std::uint32_t id) const { return id < where_.size() && where_[id] != kAbsent; }
    std::size_t size() const { return count_; }

    // Calls visit(id) once for each entry whose bounds intersect `area`, in
    // no particular order; visit must leave the hash as it is.
    template <class F>
    void Query(const Bounds& queried, F&& visit) const {
        if (count_ == 0 || !extent_.Intersects(queried)) return;
        const Bounds area = queried;  // kept in registers while visit runs
        if (cellCount_ != 0) VisitCells(ReachOf(area), area, visit);
        for (const Oversized& o : oversized_)
            if (o.bounds.Intersects(area)) visit(o.id);
    }

    static constexpr std::size_t kMaxCells = 64;

private:
    static constexpr std::uint32_t kAbsent = UINT32_MAX;
    static constexpr std::uint32_t kOversized = 1u << 31;  // in where_: an index into oversized_
    // A record's tag: the id, and for an entry that spans cells, which of its
    // low edges the cell lies on (bit i: the lowest row along axis i).
    static constexpr std::uint32_t kSpansCells = 1u << 31;
    static constexpr int kEdgeShift = 28;
    static constexpr std::uint32_t kIdMask = (1u << kEdgeShift) - 1;
    static constexpr std::uint32_t kAllEdges = 7u << kEdgeShift;

    struct CellRange {
        int lo[3] = {0, 0, 0};
        int hi[3] = {-1, -1, -1};
        bool empty() const { return hi[0] < lo[0] || hi[1] < lo[1] || hi[2] < lo[2]; }
        std::size_t count() const {
            std::size_t n = 1;
            for (int i = 0; i < 3; ++i) n *= std::size_t(hi[i] - lo[i] + 1);
            return n;
        }
    };
    // The cells a query visits, and the low corner of the cells it covers.
    struct Reach {
        CellRange cells;
        int core[3];
    };
    struct Record {
        Bounds bounds;
        std::uint32_t tag;
    };
    static constexpr std::uint32_t kPerBlock = 2;
    static constexpr std::uint32_t kNoBlock = (1u << 30) - 1;
    struct alignas(64) Block {
        Record records[kPerBlock];
        std::uint32_t cell;       // its cell's slot in cells_
        std::uint32_t next : 30;  // the cell's next block, which is full; or the next free block
        std::uint32_t count : 2;
    };
    static constexpr std::uint32_t kFreeSlot = UINT32_MAX;
    struct Cell {
        int x, y, z;
        // The block being filled; kNoBlock while the cell is empty, kFreeSlot
        // where the table holds no cell.
        std::uint32_t head = kFreeSlot;
    };
    struct Oversized {
        std::uint32_t id;
        Bounds bounds;
    };

    // Where where_ points: an entry in one cell, or the first cell of one
    // that spans cells.
    static bool IsLocator(std::uint32_t tag) { return tag < kSpansCells || (tag & kAllEdges) == kAllEdges; }
    static bool FirstSharedCell(std::uint32_t tag, int x, int y, int z, const int core[3]) {
        if (tag < kSpansCells) return true;
        // Cells below the query's own are visited only for entries that sit in one.
        if (x < core[0] || y < core[1] || z < core[2]) return false;
        // The first cell the entry shares with the query lies, on each axis, on
        // the entry's low edge or the query's.
        const std::uint32_t edges = tag >> kEdgeShift;
        return ((edges & 1) || x == core[0]) && ((edges & 2) || y == core[1]) && ((edges & 4) || z == core[2]);
    }
    // Four neighbours along x share a group of four slots, one cache line. A
    // cell's place in a group is the same in every group it may probe, so a
    // full group does not push its neighbours' cells into the next one.
    static constexpr std::size_t kGroup = 4;
    static std::size_t SlotOf(int x, int y, int z, int groupShift) {
        std::uint32_t h =
            std::uint32_t(x >> 2) * 0x9E3779B1u + std::uint32_t(y) * 0x85EBCA77u + std::uint32_t(z) * 0xC2B2AE3Du;
        h ^= h >> 15;
        return std::size_t((h * 0x2C1B3C6Du) >> groupShift) * kGroup | std::size_t(x & 3);
    }
    // The tables as a query reads them, taken once for the whole query.
    struct View {
        const Cell* cells;
        const Block* blocks;
        std::size_t mask;
        int groupShift;
        // The direct index, when there is one: cells inside `lo` + `size`.
        const std::uint32_t* dense;
        int lo[3];
        std::uint32_t size[3];
        const Cell* Find(int x, int y, int z) const {
            if (dense) {
                const std::uint32_t dx = std::uint32_t(x - lo[0]), dy = std::uint32_t(y - lo[1]),
                                    dz = std::uint32_t(z - lo[2]);
                if (dx < size[0] && dy < size[1] && dz < size[2]) {
                    const std::uint32_t s = dense[(std::size_t(dz) * size[1] + dy) * size[0] + dx];
                    return s == kFreeSlot ? nullptr : &cells[s];
                }
            }
            for (std::size_t s = SlotOf(x, y, z, groupShift);; s = (s + kGroup) & mask) {
                const Cell& c = cells[s];
                if (c.head == kFreeSlot) return nullptr;
                if (c.x == x && c.y == y && c.z == z) return &c;
            }
        }
        template <class Report, class F>
        void VisitCell(const Cell& cell, const Bounds& area, Report&& reportsHere, F& visit) const {
            for (std::uint32_t b = cell.head; b != kNoBlock; b = blocks[b].next) {
                const Block& block = blocks[b];
                const Record* end = block.records + block.count;
                for (const Record* r = block.records; r != end; ++r)
                    if (reportsHere(*r) && r->bounds.Intersects(area)) visit(r->tag & kIdMask);
            }
        }
    };
    View view() const {
        if (denseStale_) BuildDense();
        return {cells_.data(),
                blocks_.data(),
                cells_.size() - 1,
                groupShift_,
                dense_.empty() ? nullptr : dense_.data(),
                {denseBox_.lo[0], denseBox_.lo[1], denseBox_.lo[2]},
                {denseSize_[0], denseSize_[1], denseSize_[2]}};
    }
    void BuildDense() const;
    void SetDense(int x, int y, int z, std::uint32_t slot) const;
    static constexpr std::size_t kMaxDense = std::size_t(1) << 24;

    template <class F>
    void VisitCells(const Reach& q, const Bounds& area, F& visit) const {
        const CellRange& r = q.cells;
        if (r.empty()) return;
        const View t = view();
        if (r.count() > cells_.size()) {  // cheaper to look at every cell
            for (std::size_t s = 0; s <= t.mask; ++s)
                if (t.cells[s].head != kFreeSlot)
                    t.VisitCell(
                        t.cells[s], area, [](const Record& rec) { return IsLocator(rec.tag); }, visit);
            return;
        }
        // Along x innermost: neighbours along x share a line of the table.
        for (int z = r.lo[2]; z <= r.hi[2]; ++z)
            for (int y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int x = r.lo[0]; x <= r.hi[0]; ++x)
                    if (const Cell* cell = t.Find(x, y, z))
                        t.VisitCell(
                            *cell, area, [&](const Record& rec) { return FirstSharedCell(rec.tag, x, y, z, q.core); },
                            visit);
    }

    CellRange CellsOf(const Bounds& b) const;
    Reach ReachOf(const Bounds& area) const;
    void Grow(const CellRange& cells);

    Record& RecordAt(std::uint32_t at) { return blocks_[at / kPerBlock].records[at % kPerBlock]; }
    std::uint32_t Append(int x, int y, int z, const Record& record);
    void Detach(std::uint32_t at);
    void RemoveOversized(std::uint32_t index);
    void RemoveSpanning(std::uint32_t at);
    std::uint32_t NewBlock();
    void Rehash();

    float cellSize_;
    float perCell_;
    std::vector<std::uint32_t, PageAllocator<std::uint32_t>>
        where_;                                     // by id: its record, kOversized | index, or kAbsent
    std::vector<Cell, PageAllocator<Cell>> cells_;  // open addressing, at most half full
    int groupShift_ = 32;                           // 32 less log2 of the groups
    std::vector<Block, PageAllocator<Block>> blocks_;
    std::uint32_t freeBlocks_ = kNoBlock;  // linked through Block::next
    std::vector<Oversized> oversized_;
    std::size_t count_ = 0;
    std::size_t cellCount_ = 0;                     // cells in the table, empty ones too
    std::size_t laneCount_[kGroup] = {0, 0, 0, 0};  // the same by place in a group (x & 3)
    // Since the hash was last empty: every entry lies inside extent_ (a query
    // outside it, an implement lifted above its field, is over before it
    // hashes a cell), every cell in use inside occupied_, and no entry that
    // sits in one cell is bigger along axis i than reach_[i].
    Bounds extent_ = Bounds::Empty();
    CellRange occupied_;
    float reach_[3] = {0, 0, 0};
    // Where the cells in use lie close together (a field), a direct index
    // over occupied_ gives each cell's slot in cells_ with no hashing: every
    // cell of the box that the table holds is in it, the rest read
    // kFreeSlot. Rebuilt when next read after a rehash moved the cells, or
    // once cells are in use outside it.
    mutable std::vector<std::uint32_t, PageAllocator<std::uint32_t>> dense_;
    mutable CellRange denseBox_;
    mutable std::uint32_t denseSize_[3] = {0, 0, 0};
    mutable bool denseStale_ = true;
};

}  // namespace furrow
