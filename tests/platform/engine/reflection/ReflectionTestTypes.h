/*
 * Component types that exist only to be read, written and called through reflection. The probe's
 * methods append to a journal, so a test can tell which one ran and with which argument.
 */
#pragma once

#include "platform/engine/reflection/ValueType.h"

#include <string>
#include <vector>

namespace furrow::test {

// The gap before Corn keeps its number, 5, apart from its position, 1, so mixing them up shows.
enum class ProbeCrop { Wheat, Corn = 5 };

class ProbeMarker : public Component {
    FURROW_COMPONENT(ProbeMarker)
public:
    int weight = 0;
};

class ProbeShinyMarker : public ProbeMarker {
    FURROW_COMPONENT(ProbeShinyMarker)
public:
    bool shiny = false;
};

// One field of every kind scene files can set, and methods of every signature.
class ReflectionProbe : public Component {
    FURROW_COMPONENT(ReflectionProbe)
public:
    int count = 0;
    float speed = 1.5f;
    bool ready = false;
    std::string label;
    ProbeCrop crop = ProbeCrop::Wheat;
    Vector2 size;
    Vector3 offset;
    Vector4 rect;
    Color tint = Color::white();
    Quaternion turn;
    Ref<GameObject> target;
    Ref<ProbeMarker> marker;
    std::vector<int> steps;
    std::vector<Ref<GameObject>> levels;
    std::vector<Ref<ProbeMarker>> markers;
    ClickBinding onClick;
    std::vector<ClickBinding> clicks;

    // One entry per recorded call, in call order. Count and Fail leave no entry.
    std::vector<std::string> calls;
    void Reset() { calls.push_back("Reset"); }
    void Pick(int level) { calls.push_back("Pick " + std::to_string(level)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
    // The "#" tells this overload's entry from the one that takes a name.
    void Open(int index) { calls.push_back("Open #" + std::to_string(index)); }
    void Open(std::string name) { calls.push_back("Open " + name); }
    int Count() const { return count; }
    void Fail();
};

}  // namespace furrow::test
