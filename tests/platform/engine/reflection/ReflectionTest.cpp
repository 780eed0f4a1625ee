/*
 * Drives a component purely through the names registered for it: values go in as text or JSON,
 * come back in both forms, and methods run by name with an optional argument. Most tests build a
 * fresh ProbeScene, take a FieldValue for a field of its probe, write through it, and compare what
 * reads back or the error. References travel as object names in text and as file ids in JSON,
 * which is why SetText takes the engine and SetJson an id resolver. The parameterised suites keep
 * one case per table row, so a new kind of value or refusal usually means a new row.
 */
#include "ReflectionTestTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/ObjectIdResolver.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace furrow::test {
namespace {

using nlohmann::json;

// A probe on "Holder", with "Barn" (a ProbeMarker, file id 1) and "Silo" (no
// marker, file id 2) to point at.
struct ProbeScene {
    // Must stay the first member: the initialisers below run in declaration order and call it, and
    // it is destroyed after them.
    Engine engine;
    GameObject& barn = engine.CreateObject("Barn");
    GameObject& silo = engine.CreateObject("Silo");
    GameObject& holder = engine.CreateObject("Holder");
    // Only Barn gets a marker, so Silo can stand for an object that exists but lacks the component
    // a reference asks for.
    ProbeMarker* barnMarker = barn.AddComponent<ProbeMarker>();
    ReflectionProbe* probe = holder.AddComponent<ReflectionProbe>();
    // Dereferenced unchecked, so the whole fixture depends on ReflectionProbe being registered by
    // the test types.
    const TypeInfo& type = *TypeRegistry::Find("ReflectionProbe");
    ObjectIdResolver ids;

    ProbeScene() {
        engine.log().SetEcho(false);
        // Holder gets no id here. The click binding test relies on that: it first expects id 3 to
        // be unknown and then adds it.
        ids.Add(1, barn);
        ids.Add(2, silo);
    }
    // An unknown name gives an empty FieldValue rather than a failure, so a misspelt field shows
    // up only when the value is checked or used.
    FieldValue Field(const std::string& name) { return type.Field(*probe, name); }
    // The reverse of `ids`, from object to file id, used when writing JSON. It captures `this`, so
    // the returned function must not outlive the scene, and an object without an id, such as
    // Holder, yields nullopt.
    ReferenceIds FileIds() {
        return [this](const GameObject& o) -> std::optional<std::int64_t> {
            if (&o == &barn) return 1;
            if (&o == &silo) return 2;
            return std::nullopt;
        };
    }
};

TEST(ReflectionRegistry, FindsTypesCreatesThemAndInheritsBaseFields) {
    const TypeInfo* probe = TypeRegistry::Find("ReflectionProbe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(TypeRegistry::Find("NoSuchComponent"), nullptr);
    EXPECT_EQ(TypeRegistry::Create("NoSuchComponent"), nullptr);
    std::unique_ptr<Component> made = TypeRegistry::Create("ReflectionProbe");
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->TypeName(), "ReflectionProbe");
    // The probe's registration makes 17 Field calls, two ReadOnly calls and one Constant call.
    // Registering another value there means changing this total too.
    EXPECT_EQ(probe->Fields().size(), 20u);

    // ProbeShinyMarker registers only "shiny" itself; "weight" has to arrive through the base
    // named in its derived registration.
    const TypeInfo* shiny = TypeRegistry::Find("ProbeShinyMarker");
    ASSERT_NE(shiny, nullptr);
    ASSERT_NE(shiny->FindField("weight"), nullptr);  // from ProbeMarker
    ASSERT_NE(shiny->FindField("shiny"), nullptr);
    ProbeShinyMarker m;
    // IsInstance follows inheritance one way: a shiny marker counts as a ProbeMarker, but a plain
    // ProbeMarker is not a shiny one.
    EXPECT_TRUE(TypeRegistry::Find("ProbeMarker")->IsInstance(m));
    EXPECT_FALSE(shiny->IsInstance(ProbeMarker()));
    // A field of one type never reads into a component of another.
    EXPECT_FALSE(shiny->FindField("shiny")->Of(*made));
}

// A module loaded while the game runs queues its registrations after the
// registry was first read: they join at the next read.
class LateProbe : public Component {
    FURROW_COMPONENT(LateProbe)
public:
    int depth = 0;
};

TEST(ReflectionRegistry, RegistrationsQueuedAfterTheFirstReadJoinAtTheNext) {
    // This lookup has to come before the registrar below. Without it, LateProbe could join in the
    // very first read when the test runs alone, and nothing would be shown about late
    // registrations.
    ASSERT_NE(TypeRegistry::Find("ReflectionProbe"), nullptr);
    // Registered from inside the test body instead of at namespace scope, so the registration is
    // queued only when this line runs.
    TypeRegistrar<LateProbe> late{[](TypeBuilder<LateProbe>& t) { t.Field("depth", &LateProbe::depth); }};
    const TypeInfo* type = TypeRegistry::Find("LateProbe");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("depth"), nullptr);
}

// Two separate round trips for one field. Input and output have their own columns because a value
// may come back in a normal form: "1, 2.5, -3" loses its spaces, and the number 5 written to crop
// reads back as "Corn".
struct KindCase {
    const char* field;
    const char* text;      // set from text ...
    const char* readBack;  // ... reads back as
    const char* json;      // set from JSON ...
    const char* written;   // ... writes back as
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it a failing case would be shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.field << " = " << c.text; }

class ReflectionKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ReflectionKinds, SetFromTextAndJsonAndReadBack) {
    const KindCase& k = GetParam();
    ProbeScene s;
    FieldValue value = s.Field(k.field);
    ASSERT_TRUE(value) << k.field;
    std::string error;
    // Comparing the error with an empty string, instead of testing for success, makes a failure
    // print the reason.
    ASSERT_EQ(value.SetText(k.text, s.engine).error(), "");
    EXPECT_EQ(value.ToText(), k.readBack);

    // The JSON half starts from a new scene with default values, so nothing left by the text write
    // can make it pass.
    ProbeScene fresh;
    FieldValue other = fresh.Field(k.field);
    ASSERT_EQ(other.SetJson(json::parse(k.json), fresh.ids).error(), "");
    // The resolver turned ids into objects and FileIds turns them back, so {"ref":2} becomes Silo
    // and then 2 again. nlohmann's default object type keeps its keys sorted, which is why the
    // expected strings put "component" before "ref" whatever order the input had.
    EXPECT_EQ(other.ToJson(fresh.FileIds()).dump(), k.written);
}

// Rows worth knowing: a tint of three numbers gets an alpha of 1; floats are dumped with a decimal
// point, so [3,4] returns as [3.0,4.0]; a marker reference may leave out its component but is
// written with it; empty text makes an empty list; and a null inside a list keeps its place, so
// the references after it do not move up.
INSTANTIATE_TEST_SUITE_P(
    ReflectionEveryKind, ReflectionKinds,
    ::testing::Values(
        KindCase{"count", "3", "3", "-7", "-7"}, KindCase{"speed", "2.5", "2.5", "0.25", "0.25"},
        KindCase{"ready", "true", "true", "true", "true"},
        KindCase{"label", "Hello barn", "Hello barn", R"("Ploughing")", R"("Ploughing")"},
        KindCase{"crop", "Corn", "Corn", R"("Corn")", R"("Corn")"}, KindCase{"crop", "5", "Corn", "0", R"("Wheat")"},
        KindCase{"size", "1,2", "1,2", "[3,4]", "[3.0,4.0]"},
        KindCase{"offset", "1, 2.5, -3", "1,2.5,-3", "[1,2,3]", "[1.0,2.0,3.0]"},
        KindCase{"rect", "1,2,3,4", "1,2,3,4", "[0,0,1,1]", "[0.0,0.0,1.0,1.0]"},
        KindCase{"tint", "1,0,0", "1,0,0,1", "[0,0.5,0,0.25]", "[0.0,0.5,0.0,0.25]"},
        KindCase{"target", "Barn", "Barn", R"({"ref":2})", R"({"ref":2})"},
        KindCase{"target", "null", "null", "null", "null"},
        KindCase{"marker", "Barn", "Barn", R"({"ref":1,"component":"ProbeMarker"})",
                 R"({"component":"ProbeMarker","ref":1})"},
        KindCase{"marker", "Barn", "Barn", R"({"ref":1})", R"({"component":"ProbeMarker","ref":1})"},
        KindCase{"steps", "1;2;3", "1;2;3", "[4,5]", "[4,5]"}, KindCase{"steps", "", "", "[]", "[]"},
        KindCase{"levels", "Silo;Barn", "Silo;Barn", R"([{"ref":1},null,{"ref":2}])", R"([{"ref":1},null,{"ref":2}])"},
        KindCase{"markers", "Barn", "Barn", R"([{"ref":1}])", R"([{"component":"ProbeMarker","ref":1}])"}));

// Rotations are stored as a quaternion, so the angles come back rounded. They are compared with a
// tolerance here and not as exact strings in the table above.
TEST(ReflectionKinds, RotationsAreEulerDegreesInTextAndFiles) {
    ProbeScene s;
    std::string error;
    ASSERT_EQ(s.Field("turn").SetText("0,90,0", s.engine).error(), "");
    const Vector3 forward = s.probe->turn * Vector3::forward();
    EXPECT_NEAR(forward.x, 1, 1e-5);  // a yaw of +90 turns forward into right
    // This write must replace the earlier yaw of 90, not add to it: the second angle is expected
    // back near 0.
    ASSERT_EQ(s.Field("turn").SetJson(json::parse("[30, 0, 0]"), s.ids).error(), "");
    const json written = s.Field("turn").ToJson(s.FileIds());
    EXPECT_NEAR(written[0].get<float>(), 30, 1e-3);
    EXPECT_NEAR(written[1].get<float>(), 0, 1e-3);
}

// One write that has to be refused. The fragment needs to appear somewhere in the error, so a row
// can leave out wording it does not care about.
struct BadValue {
    const char* field;
    const char* value;  // text, or JSON when `isJson`
    bool isJson;
    const char* fragment;
};

void PrintTo(const BadValue& c, std::ostream* os) { *os << c.field << " = " << c.value; }

class ReflectionBadValues : public ::testing::TestWithParam<BadValue> {};

TEST_P(ReflectionBadValues, AreRefusedWithAReasonAndLeaveTheValue) {
    const BadValue& b = GetParam();
    ProbeScene s;
    // Both starting values differ from the defaults, 0 and an empty list. A refused write that
    // reset the field would therefore be noticed.
    s.probe->count = 9;
    s.probe->steps = {8};
    FieldValue value = s.Field(b.field);
    ASSERT_TRUE(value);
    const std::string before = value.ToText();
    const Expected<> set = b.isJson ? value.SetJson(json::parse(b.value), s.ids) : value.SetText(b.value, s.engine);
    EXPECT_FALSE(set);
    EXPECT_NE(set.error().find(b.fragment), std::string::npos) << set.error();
    // Lists set from JSON, such as the levels and clicks rows, are left out of the unchanged-value
    // check. A list set from text is held to it: after "1;x" the steps must still read "8".
    if (!b.isJson || value.type()->kind != ValueKind::List) {
        EXPECT_EQ(value.ToText(), before);
    }
}

// The numeric rows probe the limits of the field's type: 10000000000 is above the largest 32-bit
// int, 2147483647, and 1e300 is far above the largest float, about 3.4e38. Faults inside a list or
// vector start with the index counted from zero, so "1;x" fails at [1]. A target refuses a
// "component" key because it refers to an object, while a marker refuses an object that lacks the
// component.
INSTANTIATE_TEST_SUITE_P(
    ReflectionTextAndJson, ReflectionBadValues,
    ::testing::Values(
        BadValue{"count", "2.5", false, "expected an int, got \"2.5\""},
        BadValue{"count", "", false, "expected an int"}, BadValue{"speed", "fast", false, "expected a number"},
        BadValue{"ready", "yes", false, "expected true or false"},
        BadValue{"crop", "Rice", false, "unknown enum value \"Rice\""},
        BadValue{"offset", "1,2", false, "expected 3 numbers"},
        BadValue{"tint", "1,2,x", false, "expected 3 or 4 numbers"},
        BadValue{"target", "Nowhere", false, "no active object named \"Nowhere\""},
        BadValue{"marker", "Silo", false, "Silo has no ProbeMarker"},
        BadValue{"steps", "1;x", false, "[1]: expected an int"},
        BadValue{"onClick", "Holder", false, "cannot be set from text"},
        BadValue{"count", R"("3")", true, "expected an int, got string"},
        BadValue{"count", "2.5", true, "expected an int, got 2.5"},
        BadValue{"count", "10000000000", true, "expected an int"},
        BadValue{"speed", "true", true, "expected a number, got boolean"},
        BadValue{"speed", "1e300", true, "expected a number, got 1e+300"},
        BadValue{"crop", R"("Rice")", true, "unknown enum value \"Rice\""},
        BadValue{"offset", "[1,2]", true, "expected an array of 3 numbers, 2 elements"},
        BadValue{"offset", R"([1,"2",3])", true, "[1]: expected a number"},
        BadValue{"target", "12", true, "expected null or {\"ref\": id}"},
        BadValue{"target", R"({"ref":99})", true, "no object with id 99"},
        BadValue{"target", R"({"ref":1,"component":"ProbeMarker"})", true, "names no component"},
        BadValue{"marker", R"({"ref":2})", true, "(Silo) has no ProbeMarker"},
        BadValue{"marker", R"({"ref":1,"component":"Nope"})", true, "unknown component type \"Nope\""},
        BadValue{"levels", R"([{"ref":1},3])", true, "[1]: expected null or {\"ref\": id}"},
        BadValue{"onClick", R"({"component":"Nope","method":"Pick"})", true, "unknown component type \"Nope\""},
        BadValue{"onClick", R"({"component":"ReflectionProbe","method":"Fly"})", true, "has no method \"Fly\""},
        BadValue{"onClick", R"({"component":"ReflectionProbe","method":"Pick","argument":1.5})", true,
                 ".argument: expected an int or a text"},
        BadValue{"clicks", R"([{"method":"Pick"}])", true, "[0]: a click binding needs"}));

TEST(ReflectionLists, ElementsAreReachableAndReferencesReadEmptyOnceTheTargetIsGone) {
    ProbeScene s;
    std::string error;
    ASSERT_EQ(s.Field("levels").SetText("Silo;Barn", s.engine).error(), "");
    ASSERT_EQ(s.Field("marker").SetText("Barn", s.engine).error(), "");
    // This view is taken once and used again after Barn is destroyed; it reads the current state
    // of the list on each use.
    FieldValue levels = s.Field("levels");
    EXPECT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].ReferencedObject(), &s.barn);
    EXPECT_EQ(levels[0].ToText(), "Silo");
    // The list has two elements, so index 2 is past the end and gives an empty view, not an error.
    EXPECT_FALSE(levels[2]);
    EXPECT_EQ(s.Field("marker").Referenced(), s.barnMarker);
    EXPECT_EQ(s.Field("marker").ReferencedObject(), &s.barn);

    s.engine.Destroy(s.barn);
    // A frame runs between Destroy and the checks below, so the test promises nothing about what
    // the references read in between.
    s.engine.Tick(1.0 / 60);
    EXPECT_EQ(levels[1].Referenced(), nullptr);
    // The element stays in the list and reads as "null"; losing the target does not shorten the
    // list.
    EXPECT_EQ(levels[1].ToText(), "null");
    EXPECT_EQ(s.Field("marker").Referenced(), nullptr);
    EXPECT_EQ(s.Field("marker").ToText(), "null");
}

// Working state and constants are read like fields and refuse every write,
// from a script, a file or a reference remap; "enabled" is on every type.
TEST(ReflectionReadOnly, ValuesReadAndRefuseWritesAndEveryTypeHasEnabled) {
    ProbeScene s;
    s.probe->count = 4;
    s.probe->steps = {2, 3};
    // "counted" is registered on the Count method, so it is worked out at each read and follows
    // the assignment above without being stored anywhere itself.
    EXPECT_EQ(s.Field("counted").ToText(), "4");
    EXPECT_EQ(s.Field("stepsSeen").ToText(), "2;3");
    EXPECT_EQ(s.Field("stepsSeen")[1].ToText(), "3");
    EXPECT_EQ(s.Field("KEY").ToText(), "Probe_Key");
    EXPECT_TRUE(s.type.FindField("counted")->readOnly());

    const Expected<> fromText = s.Field("counted").SetText("9", s.engine);
    ASSERT_FALSE(fromText);
    EXPECT_EQ(fromText.error(), "it is read-only");
    EXPECT_FALSE(s.Field("KEY").SetJson("Other", s.ids));
    // Read-only reaches down to the elements: a single step of a computed list cannot be written
    // either.
    EXPECT_FALSE(s.Field("stepsSeen")[0].SetText("7", s.engine));
    // The refusals must also leave the members behind the computed values as they were.
    EXPECT_EQ(s.probe->count, 4);
    EXPECT_EQ(s.probe->steps, (std::vector<int>{2, 3}));

    const TypeInfo& marker = *TypeRegistry::Find("ProbeShinyMarker");
    ProbeShinyMarker* shiny = s.silo.AddComponent<ProbeShinyMarker>();
    // ProbeShinyMarker does not register "enabled", yet it is found by name and written like a
    // field. The probe takes the same setting from a JSON boolean further down.
    ASSERT_TRUE(marker.Field(*shiny, "enabled").SetText("false", s.engine));
    EXPECT_FALSE(shiny->enabled());
    EXPECT_EQ(marker.Field(*shiny, "enabled").ToText(), "false");
    EXPECT_TRUE(s.Field("enabled").SetJson(false, s.ids));
    EXPECT_FALSE(s.probe->enabled());
}

TEST(ReflectionReads, NumbersAndBoolsForExpectations) {
    ProbeScene s;
    s.probe->count = 4;
    s.probe->speed = 0.5f;
    s.probe->crop = ProbeCrop::Corn;
    s.probe->ready = true;
    EXPECT_EQ(s.Field("count").ToNumber(), 4.0);
    EXPECT_EQ(s.Field("speed").ToNumber(), 0.5);
    // An enum reads as its underlying number: Corn is the second enumerator but has the value 5.
    EXPECT_EQ(s.Field("crop").ToNumber(), 5.0);
    EXPECT_EQ(s.Field("ready").ToBool(), true);
    // A value of another kind gives no number at all, and likewise an int gives no bool; neither
    // is replaced by zero or false.
    EXPECT_FALSE(s.Field("label").ToNumber());
    EXPECT_FALSE(s.Field("count").ToBool());
    ASSERT_NE(s.Field("count").As<int>(), nullptr);
    // As<T> wants the exact stored type. An int field is not converted for a float request but
    // answers with a null pointer.
    EXPECT_EQ(s.Field("count").As<float>(), nullptr);
    // Unknown fields are an empty view: every use refuses, none crashes.
    FieldValue none = s.Field("nope");
    std::string error;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.SetText("1", s.engine).error(), "no such value");
    EXPECT_EQ(none.ToText(), "");
}

struct CallCase {
    const char* method;
    // Empty braces mean no argument; otherwise it holds an int or a text.
    MethodArgument argument;
    const char* outcome;  // the call journal entry, or a fragment of the error
    bool succeeds;
};

void PrintTo(const CallCase& c, std::ostream* os) { *os << c.method; }

class ReflectionMethods : public ::testing::TestWithParam<CallCase> {};

TEST_P(ReflectionMethods, CallByNameWithOptionalArgument) {
    const CallCase& c = GetParam();
    ProbeScene s;
    // The name and the argument together choose what runs, and a failure comes back in the result,
    // even when the method itself throws.
    const Expected<> called = s.type.Call(*s.probe, c.method, c.argument);
    const std::string& error = called.error();
    EXPECT_EQ(called.ok(), c.succeeds) << error;
    if (c.succeeds) {
        ASSERT_EQ(s.probe->calls.size(), 1u);
        EXPECT_EQ(s.probe->calls[0], c.outcome);
    } else {
        // A refused call must not have run anything. Fail also passes this check, since it throws
        // without touching the journal.
        EXPECT_TRUE(s.probe->calls.empty());
        EXPECT_NE(error.find(c.outcome), std::string::npos) << error;
    }
}

// Where a method has one signature, the argument is converted to fit: the text "4" reaches Pick as
// 4, and the number 7 reaches Say as "7". Open is registered for both types, so the argument's own
// type picks the overload: 2 gives "Open #2" and the text Barn gives "Open Barn".
INSTANTIATE_TEST_SUITE_P(
    ReflectionOverloads, ReflectionMethods,
    ::testing::Values(CallCase{"Reset", {}, "Reset", true}, CallCase{"Pick", 3, "Pick 3", true},
                      CallCase{"Pick", std::string("4"), "Pick 4", true},
                      CallCase{"Say", std::string("hello"), "Say hello", true}, CallCase{"Say", 7, "Say 7", true},
                      CallCase{"Open", 2, "Open #2", true}, CallCase{"Open", std::string("Barn"), "Open Barn", true},
                      CallCase{"Pick", std::string("x"), "ReflectionProbe.Pick takes an int argument", false},
                      CallCase{"Pick", {}, "takes an int argument", false},
                      CallCase{"Reset", 1, "ReflectionProbe.Reset takes no argument", false},
                      CallCase{"Fly", {}, "ReflectionProbe has no method Fly", false},
                      CallCase{"Fail", {}, "ReflectionProbe.Fail failed: the barn is on fire", false}));

TEST(ReflectionMethods, ConstMethodsAndWrongComponentsAreHandled) {
    ProbeScene s;
    // Count returns an int, but Call reports only whether the call went through; the number is not
    // handed back.
    const Expected<> count = s.type.Call(*s.probe, "Count", {});
    EXPECT_TRUE(count) << count.error();
    // The type describes ReflectionProbe and the component is a ProbeMarker, so the call has to be
    // refused before any member function is applied to the wrong object.
    const Expected<> reset = s.type.Call(*s.barnMarker, "Reset", {});
    EXPECT_FALSE(reset);
    EXPECT_NE(reset.error().find("is a ProbeMarker, not a ReflectionProbe"), std::string::npos) << reset.error();
}

TEST(ReflectionClickBinding, CallsTheTargetsComponentWithItsArgument) {
    ProbeScene s;
    EXPECT_EQ(
        s.Field("onClick")
            .SetJson(json::parse(R"({"target":{"ref":3},"component":"ReflectionProbe","method":"Pick","argument":2})"),
                     s.ids)
            .error(),
        ".target: no object with id 3");
    // With Holder known as 3, the same reference that failed above now resolves.
    s.ids.Add(3, s.holder);
    ASSERT_EQ(
        s.Field("clicks")
            .SetJson(json::parse(R"([{"target":{"ref":3},"component":"ReflectionProbe","method":"Pick","argument":2},
                        {"target":{"ref":3},"component":"ReflectionProbe","method":"Say","argument":"hi"}])"),
                     s.ids)
            .error(),
        "");
    // Both bindings act on the same probe, so its journal shows the calls in list order.
    for (const ClickBinding& b : s.probe->clicks) {
        const Expected<> invoked = b.Invoke();
        EXPECT_TRUE(invoked) << invoked.error();
    }
    EXPECT_EQ(s.probe->calls, (std::vector<std::string>{"Pick 2", "Say hi"}));
    EXPECT_EQ(s.Field("clicks")[1].ToText(), "ReflectionProbe.Say(hi)");

    // Here the target exists but carries no ReflectionProbe, which is a different error from a
    // target that is gone.
    ClickBinding toBarn{Ref<GameObject>(&s.barn), "ReflectionProbe", "Reset", {}};
    EXPECT_EQ(toBarn.Invoke().error(), "Barn has no ReflectionProbe");
    s.engine.Destroy(s.holder);
    s.engine.Tick(1.0 / 60);
    // A default binding has no target. Naming a component and a method does not help: Invoke
    // reports the target as gone.
    ClickBinding gone = ClickBinding{};
    gone.component = "ReflectionProbe", gone.method = "Reset";
    EXPECT_NE(gone.Invoke().error().find("is gone"), std::string::npos);
}

TEST(ReflectionInvoke, DelayedCallsByNameReachRegisteredMethods) {
    ProbeScene s;
    s.probe->Invoke("Reset", 0.05f);
    s.probe->InvokeRepeating("Reset", 0.0f, 0.1f);
    // An unknown method is reported when Invoke is called, not when the delay ends, and nothing is
    // left pending for it.
    s.probe->Invoke("Fly", 0.0f);
    EXPECT_TRUE(s.engine.log().Contains("Invoke: ReflectionProbe has no method \"Fly\" to call"));
    EXPECT_FALSE(s.probe->IsInvoking("Fly"));
    for (int i = 0; i < 9; ++i) s.engine.Tick(1.0 / 60);  // 0.15 s: the delayed call, and repeats at 0 and 0.1
    // One delayed call and two repeats; the next repeat is due at 0.2 s, after the frames run here
    // have ended.
    EXPECT_EQ(s.probe->calls.size(), 3u);
}

}  // namespace
}  // namespace furrow::test
