/*
 * Builds a square-ish grid of trigger items and drives one wide trigger box over it, one physics
 * step per move. The constructor lays out the items, the path and the implement and takes the
 * settling step; Run then advances along the path by distance, and the harvester component on the
 * implement keeps the tallies that touches and countSum read. The engine owns the objects, so the
 * raw pointers to the body and harvester last as long as it does.
 */
#include "platform/fieldsweep/FieldSweep.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/fieldsweep/FieldSweepHarvester.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace furrow {

namespace {

struct FieldSize {
    int side, rows;
};

// The side is rounded up and so are the rows: 10 items give side 4 and (10 + 3) / 4 = 3 rows, the
// last one part filled. Needs at least one item, as the side is a divisor.
FieldSize SizeOf(int items) {
    const int side = int(std::ceil(std::sqrt(double(items))));
    return {side, (items + side - 1) / side};
}

constexpr float kItemHeight = 0.5f;
constexpr float kIdleLift = 10.0f;
constexpr float kRunOut = 2.5f;  // the path starts and ends this far beyond the outer rows

}  // namespace

std::vector<Vector3> FieldSweep::PathPoints(int items, SweepPath path, float height) {
    const FieldSize f = SizeOf(items);
    const float nearZ = -kRunOut;
    const float farZ = float(f.rows - 1) * kSpacing + kRunOut;
    if (path == SweepPath::Line) {
        const float x = float(f.side / 2) * kSpacing;
        return {{x, height, nearZ}, {x, height, farZ}};
    }
    std::vector<Vector3> points;
    // Rounded up so leftover columns get a lane too: side 10 gives 4 lanes, over columns 1, 4, 7
    // and 10, the last running just outside column 9 but still reaching it. The box reaches 1.5 to
    // either side, enough for the neighbouring columns, whose near edges are 0.75 away, but not
    // for the next ones at 2.0.
    const int lanes = (f.side + 2) / 3;
    for (int k = 0; k < lanes; ++k) {
        const float x = float(3 * k + 1) * kSpacing;
        // Alternating directions make a lane end at the z where the next begins, so the crossing
        // between them stays clear of the rows.
        const bool up = k % 2 == 0;
        points.push_back({x, height, up ? nearZ : farZ});
        points.push_back({x, height, up ? farZ : nearZ});
    }
    return points;
}

double FieldSweep::PathLength(int items, SweepPath path) {
    const std::vector<Vector3> points = PathPoints(items, path, 0);
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

FieldSweep::FieldSweep(const FieldSweepSettings& settings) : settings_(settings), engine_(std::make_unique<Engine>()) {
    const FieldSize f = SizeOf(settings.items);
    for (int i = 0; i < settings.items; ++i) {
        GameObject& item = engine_->CreateObject("Flower");
        item.SetTag("Flower");
        item.transform().SetPosition({float(i % f.side) * kSpacing, kItemHeight, float(i / f.side) * kSpacing});
        item.AddComponent<BoxCollider>()->SetTrigger(true);
    }

    const float height = settings.mode == SweepMode::Idle ? kItemHeight + kIdleLift : kItemHeight;
    path_ = PathPoints(settings.items, settings.path, height);
    // Running totals, one per path point; the last is the whole length, which Run divides among
    // its frames.
    pathStart_.push_back(0);
    for (std::size_t i = 1; i < path_.size(); ++i)
        pathStart_.push_back(pathStart_.back() + Vector3::Distance(path_[i - 1], path_[i]));

    GameObject& implement = engine_->CreateObject("Implement");
    implement.transform().SetPosition(path_.front());
    auto* box = implement.AddComponent<BoxCollider>();
    box->SetSize({3, 1, 1});
    box->SetTrigger(true);
    implement_ = implement.AddComponent<Rigidbody>();
    implement_->SetKinematic(true);
    implement_->SetUseGravity(false);
    harvester_ = implement.AddComponent<FieldSweepHarvester>();
    // Hide and Idle both leave counting off; Idle differs by its height alone.
    harvester_->count = settings.mode == SweepMode::Count;
    // One step at the start of the path, where nothing is touched, puts the
    // field into the broadphase: that is set-up, not part of the sweep.
    engine_->Tick(Time::kFixedDeltaTime);
}

FieldSweep::~FieldSweep() = default;

// The segment index moves forward and is not reset, so distances must not decrease from call to
// call. With points at 0, 10 and 13.75, distance 12 falls in the second segment at t = 2 / 3.75.
// The loop stops at the last segment so that the point after it exists.
Vector3 FieldSweep::PointAt(double distance) {
    while (segment_ + 2 < path_.size() && pathStart_[segment_ + 1] < distance) ++segment_;
    const double length = pathStart_[segment_ + 1] - pathStart_[segment_];
    const double t = length > 0 ? (distance - pathStart_[segment_]) / length : 1;
    return Vector3::Lerp(path_[segment_], path_[segment_ + 1], float(t));
}

void FieldSweep::Run() {
    const int frames = settings_.frames < 1 ? 1 : settings_.frames;
    const double total = pathStart_.back();
    // The position is worked out from the total each time, so rounding does not build up. For 100
    // frames over 50 units, frame 1 is at 0.5 and frames 100 to 102 all at 50.
    for (int frame = 1; frame <= frames + 2; ++frame) {
        // One fixed step per frame: the move lands in the step of this frame.
        implement_->MovePosition(PointAt(total * std::min(frame, frames) / frames));
        engine_->Tick(Time::kFixedDeltaTime);
    }
}

std::int64_t FieldSweep::touches() const { return harvester_->touches; }
std::int64_t FieldSweep::countSum() const { return harvester_->countSum; }

}  // namespace furrow
