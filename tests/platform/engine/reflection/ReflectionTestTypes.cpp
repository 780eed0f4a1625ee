/*
 * Gives the probe types and their members the names that lookups, text, JSON and error messages
 * use. Members not listed, such as the `calls` journal, have no registered name and are reached
 * only from C++.
 */
#include "ReflectionTestTypes.h"

#include "platform/engine/reflection/TypeBuilder.h"

#include <stdexcept>

namespace furrow::test {

void ReflectionProbe::Fail() { throw std::runtime_error("the barn is on fire"); }

FURROW_REGISTER_ENUM(ProbeCrop, {"Wheat", ProbeCrop::Wheat}, {"Corn", ProbeCrop::Corn});

FURROW_REGISTER(ProbeMarker, [](auto& t) { t.Field("weight", &ProbeMarker::weight); });

// Naming the base here lets lookups on ProbeShinyMarker find "weight" without registering it
// again.
FURROW_REGISTER_DERIVED(ProbeShinyMarker, ProbeMarker, [](auto& t) { t.Field("shiny", &ProbeShinyMarker::shiny); });

FURROW_REGISTER(ReflectionProbe, [](auto& t) {
    using P = ReflectionProbe;
    t.Field("count", &P::count);
    t.Field("speed", &P::speed);
    t.Field("ready", &P::ready);
    t.Field("label", &P::label);
    t.Field("crop", &P::crop);
    t.Field("size", &P::size);
    t.Field("offset", &P::offset);
    t.Field("rect", &P::rect);
    t.Field("tint", &P::tint);
    t.Field("turn", &P::turn);
    t.Field("target", &P::target);
    t.Field("marker", &P::marker);
    t.Field("steps", &P::steps);
    t.Field("levels", &P::levels);
    t.Field("markers", &P::markers);
    t.Field("onClick", &P::onClick);
    t.Field("clicks", &P::clicks);
    t.ReadOnly("counted", &P::Count);
    // Returns a copy, so a reader never holds the probe's own list.
    t.ReadOnly("stepsSeen", [](const P& p) { return p.steps; });
    t.Constant("KEY", "Probe_Key");
    t.Method("Reset", &P::Reset);
    t.Method("Pick", &P::Pick);
    t.Method("Say", &P::Say);
    // Open is overloaded, so a plain &P::Open would be ambiguous; each cast selects one signature.
    t.Method("Open", static_cast<void (P::*)(int)>(&P::Open));
    t.Method("Open", static_cast<void (P::*)(std::string)>(&P::Open));
    t.Method("Count", &P::Count);
    t.Method("Fail", &P::Fail);
});

}  // namespace furrow::test
