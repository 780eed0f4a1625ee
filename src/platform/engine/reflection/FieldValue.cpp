/*
 * Converts reflected values between memory and two outside forms, JSON and plain text, by
 * switching on the kind in their ValueType. FieldValue's methods first check that the view names a
 * value and, for writes, that it is not read-only, then hand the raw address to the encoders and
 * decoders above them. Lists recurse into the same functions for their elements. The JSON decoder
 * can also run without a destination, which is how a value is checked without being written.
 * Writes end in Stored, which passes a successful result on to a property's setter.
 */
#include "platform/engine/reflection/FieldValue.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/JsonGot.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"
#include "platform/text/Quoted.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace furrow {

using nlohmann::json;

namespace {

// --- small helpers ------------------------------------------------------------------

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Empty parts are kept: "1,,2" gives "1", "" and "2", and an empty text gives one empty part, so
// callers that want no parts must test for that first. The parts are views into s and last only as
// long as its characters.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Running one step past the last character lets the end of the text close the final part just
    // as a separator would.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == separator) parts.push_back(Trim(s.substr(start, i - start))), start = i + 1;
    return parts;
}

// Blanks around a number in a field's text do no harm: "1, 2, 3".
template <class N>
bool ParseNumberIn(std::string_view s, N& out) {
    // A failed parse leaves out untouched, so callers can keep a default in it.
    const std::optional<N> value = ParseNumber<N>(Trim(s));
    if (value) out = *value;
    return value.has_value();
}

std::string FloatText(float f) {
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), f);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("nan");
}

// Vectors, colours and rotations are a few floats in a row.
std::size_t FloatCount(ValueKind kind) {
    // A rotation counts as 3 although a quaternion has four components, because files and text
    // hold its Euler angles. Kinds that are not rows of floats give 0.
    switch (kind) {
    case ValueKind::Vector2: return 2;
    case ValueKind::Vector3:
    case ValueKind::Quaternion: return 3;
    case ValueKind::Vector4:
    case ValueKind::Color: return 4;
    default: return 0;
    }
}

// The floats of a value in file order (a rotation as its Euler angles).
std::array<float, 4> FloatsOf(ValueKind kind, const void* p) {
    // Slots past the kind's FloatCount are only padding, so callers must stop at that count.
    switch (kind) {
    case ValueKind::Vector2: {
        auto v = *static_cast<const Vector2*>(p);
        return {v.x, v.y, 0, 0};
    }
    case ValueKind::Vector3: {
        auto v = *static_cast<const Vector3*>(p);
        return {v.x, v.y, v.z, 0};
    }
    case ValueKind::Vector4: {
        auto v = *static_cast<const Vector4*>(p);
        return {v.x, v.y, v.z, v.w};
    }
    case ValueKind::Color: {
        auto c = *static_cast<const Color*>(p);
        return {c.r, c.g, c.b, c.a};
    }
    case ValueKind::Quaternion: {
        const Vector3 e = static_cast<const Quaternion*>(p)->eulerAngles();
        return {e.x, e.y, e.z, 0};
    }
    default: return {};
    }
}

// The inverse of FloatsOf. The caller must have filled as many slots as the kind uses; a rotation
// is rebuilt from three angles and ignores the fourth.
void StoreFloats(ValueKind kind, void* p, const std::array<float, 4>& f) {
    switch (kind) {
    case ValueKind::Vector2: *static_cast<Vector2*>(p) = {f[0], f[1]}; break;
    case ValueKind::Vector3: *static_cast<Vector3*>(p) = {f[0], f[1], f[2]}; break;
    case ValueKind::Vector4: *static_cast<Vector4*>(p) = {f[0], f[1], f[2], f[3]}; break;
    case ValueKind::Color: *static_cast<Color*>(p) = {f[0], f[1], f[2], f[3]}; break;
    case ValueKind::Quaternion: *static_cast<Quaternion*>(p) = Quaternion::Euler(f[0], f[1], f[2]); break;
    default: break;
    }
}

// A colour may leave out its alpha (opaque).
bool CountFits(ValueKind kind, std::size_t n) { return n == FloatCount(kind) || (kind == ValueKind::Color && n == 3); }

std::string CountText(ValueKind kind) {
    return kind == ValueKind::Color ? std::string("3 or 4 numbers") : std::to_string(FloatCount(kind)) + " numbers";
}

// Callers handle a null result by falling back on the enum's integer value, both when reading and
// when writing.
const EnumInfo* EnumNames(const ValueType& t) { return TypeRegistry::FindEnum(t.cppType); }

bool IsInt32(std::int64_t v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

// --- JSON -------------------------------------------------------------------------------

// A number that a float holds (1e300 would turn into infinity, which no file can write back).
bool IsFloat(const json& v) { return v.is_number() && std::isfinite(v.get<float>()); }

// Declared early because DecodeBinding uses it for its target. With a null out the same checks run
// and nothing is stored, so every branch must test out before writing through it.
Expected<> DecodeJson(const ValueType& t, void* out, const json& v, ReferenceResolver& refs);

Expected<> DecodeReference(const ValueType& t, void* out, const json& v, ReferenceResolver& refs) {
    if (v.is_null()) {
        if (out) t.refSet(out, nullptr);
        return {};
    }
    // Anything but an object gets the end iterator, so one test covers both a wrong JSON type and
    // a missing "ref", and id is dereferenced only when it exists.
    const auto id = v.is_object() ? v.find("ref") : v.end();
    if (id == v.end() || !id->is_number_integer()) {
        return Fail(t.kind == ValueKind::ObjectRef ? "expected null or {\"ref\": id}, " + Got(v)
                                                   : "expected null or {\"ref\": id, \"component\": type}, " + Got(v));
    }
    // Stays empty when the key is absent, and is then passed to Resolve that way. A reference to
    // an object may not carry the key at all.
    std::string component;
    if (auto c = v.find("component"); c != v.end()) {
        if (!c->is_string() || t.kind == ValueKind::ObjectRef) {
            return Fail(t.kind == ValueKind::ObjectRef ? "a reference to an object names no component"
                                                       : "\"component\" must be a type name");
        }
        component = c->get<std::string>();
    }
    // Extra keys are refused, so a misspelt "component" is reported instead of being silently
    // ignored.
    for (const auto& [key, value] : v.items())
        if (key != "ref" && key != "component") {
            return Fail("unknown key " + Quoted(key) + " in a reference");
        }
    // Resolved even when out is null, so a check without writing also reports references that do
    // not resolve.
    const Expected<Object*> target = refs.Resolve(id->get<std::int64_t>(), component, t);
    if (!target) return target.failure();
    if (out) t.refSet(out, *target);
    return {};
}

Expected<> DecodeBinding(void* out, const json& v, ReferenceResolver& refs) {
    if (!v.is_object()) {
        return Fail("expected a click binding {\"target\", \"component\", \"method\", \"argument\"}, " + Got(v));
    }
    // Filled locally and moved out at the end: a failure halfway leaves the old binding whole, and
    // the checks on component and method work even when there is no destination.
    ClickBinding binding;
    for (const auto& [key, value] : v.items()) {
        // The target is optional: without this key the reference stays empty, and Invoke then
        // fails when the button is clicked.
        if (key == "target") {
            if (const Expected<> target = DecodeJson(ValueTypeOf<Ref<GameObject>>(), &binding.target, value, refs);
                !target)
                return Fail(".target: " + target.error());
        } else if (key == "component" || key == "method") {
            if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
                return Fail("." + key + ": expected a name, " + Got(value));
            }
            (key == "component" ? binding.component : binding.method) = value.get<std::string>();
        } else if (key == "argument") {
            if (value.is_number_integer() && IsInt32(value.get<std::int64_t>())) binding.argument = value.get<int>();
            else if (value.is_string()) binding.argument = value.get<std::string>();
            else if (!value.is_null()) {
                // An explicit null is accepted and means the same as leaving the key out: the
                // method is called without an argument.
                return Fail(".argument: expected an int or a text, " + Got(value));
            }
        } else {
            return Fail("unknown key " + Quoted(key) + " in a click binding");
        }
    }
    // Empty names were refused in the loop, so an empty one here means that its key was missing.
    if (binding.component.empty() || binding.method.empty()) {
        return Fail("a click binding needs \"component\" and \"method\"");
    }
    // Type and method names are checked while decoding, so a typo shows up before any click.
    // Whether the target really has such a component is tested only by Invoke.
    const TypeInfo* type = TypeRegistry::Find(binding.component);
    if (!type) {
        return Fail(".component: unknown component type " + Quoted(binding.component));
    }
    if (!type->HasMethod(binding.method)) {
        return Fail(".method: " + binding.component + " has no method " + Quoted(binding.method));
    }
    if (out) *static_cast<ClickBinding*>(out) = std::move(binding);
    return {};
}

Expected<> DecodeJson(const ValueType& t, void* out, const json& v, ReferenceResolver& refs) {
    switch (t.kind) {
    case ValueKind::Int: {
        // Large unsigned numbers are tested before the signed conversion, which would wrap them:
        // 18446744073709551615 would turn into -1 and pass IsInt32. A number written as 3.0 is a
        // float in JSON and is refused as well.
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT32_MAX)) ||
            !IsInt32(v.get<std::int64_t>())) {
            return Fail("expected an int, " + GotValue(v));
        }
        if (out) *static_cast<int*>(out) = v.get<int>();
        return {};
    }
    case ValueKind::Float:
        // Integers are accepted too, so 3 is as good as 3.0.
        if (!IsFloat(v)) {
            return Fail("expected a number, " + GotValue(v));
        }
        if (out) *static_cast<float*>(out) = v.get<float>();
        return {};
    case ValueKind::Bool:
        if (!v.is_boolean()) {
            return Fail("expected true or false, " + Got(v));
        }
        if (out) *static_cast<bool*>(out) = v.get<bool>();
        return {};
    case ValueKind::String:
        if (!v.is_string()) {
            return Fail("expected a text, " + Got(v));
        }
        if (out) *static_cast<std::string*>(out) = v.get<std::string>();
        return {};
    case ValueKind::Enum: {
        // A name needs a registered enum, but an integer is taken without one and is not compared
        // with the known values. That lets values which EncodeJson wrote as numbers, for want of a
        // name, be read again.
        const EnumInfo* names = EnumNames(t);
        std::optional<std::int64_t> value;
        if (v.is_string() && names) value = names->ValueOf(v.get_ref<const std::string&>());
        else if (v.is_number_integer()) value = v.get<std::int64_t>();
        if (!value) {
            return Fail(v.is_string() ? "unknown enum value " + Quoted(v.get<std::string>())
                                      : "expected an enum value name, " + Got(v));
        }
        if (out) t.enumSet(out, *value);
        return {};
    }
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Vector4:
    case ValueKind::Color:
    case ValueKind::Quaternion: {
        if (!v.is_array() || !CountFits(t.kind, v.size())) {
            return Fail("expected an array of " + CountText(t.kind) + ", " +
                        (v.is_array() ? std::to_string(v.size()) + " elements" : Got(v)));
        }
        // The last slot starts at 1 to supply the alpha a colour may omit: [1, 0, 0] is stored as
        // 1, 0, 0, 1. The other kinds either overwrite this slot or do not use it.
        std::array<float, 4> f{0, 0, 0, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!IsFloat(v[i])) {
                return Fail("[" + std::to_string(i) + "]: expected a number, " + GotValue(v[i]));
            }
            f[i] = v[i].get<float>();
        }
        // Stored only after every element has passed, so a bad element leaves the old vector,
        // colour or rotation intact.
        if (out) StoreFloats(t.kind, out, f);
        return {};
    }
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: return DecodeReference(t, out, v, refs);
    case ValueKind::ClickBinding: return DecodeBinding(out, v, refs);
    case ValueKind::List: {
        if (!v.is_array()) {
            return Fail("expected an array, " + Got(v));
        }
        // Elements are decoded in place, so the list takes its new size first. If a later element
        // fails, the list keeps that size and the elements already written: [5, "x"] for a list of
        // ints leaves two elements, the first being 5.
        if (out) t.listResize(out, v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            if (const Expected<> element = DecodeJson(*t.element, out ? t.listAt(out, i) : nullptr, v[i], refs);
                !element) {
                // Nested errors build up a path. An inner message that starts with '[' or '.' is
                // already part of one and is joined directly, as in "[2].method: ..." or "[1][0]:
                // ..."; any other message gets a colon first.
                const std::string& error = element.error();
                return Fail("[" + std::to_string(i) + "]" +
                            (error.starts_with('[') || error.starts_with('.') ? "" : ": ") + error);
            }
        return {};
    }
    }
    return Fail("unsupported value");
}

// Gives null for an empty reference, and also when ids is empty or has no id for the object, so a
// reference to something without an id is lost in the written data.
json EncodeReference(const ValueType& t, const void* in, const ReferenceIds& ids) {
    Object* target = t.refGet(in);
    if (!target) return nullptr;
    // A component is written as the id of its object plus its type name. A target that is not a
    // component must be a GameObject, which the static_cast below relies on.
    auto* component = dynamic_cast<Component*>(target);
    const GameObject& object = component ? component->gameObject() : static_cast<const GameObject&>(*target);
    const std::optional<std::int64_t> id = ids ? ids(object) : std::nullopt;
    if (!id) return nullptr;
    json ref = {{"ref", *id}};
    // The name comes from the component itself, not from the type the reference was declared with.
    if (component) ref["component"] = component->TypeName();
    return ref;
}

// Writes the forms DecodeJson reads, so a change to one usually needs the matching change in the
// other.
json EncodeJson(const ValueType& t, const void* in, const ReferenceIds& ids) {
    switch (t.kind) {
    case ValueKind::Int: return *static_cast<const int*>(in);
    case ValueKind::Float: return *static_cast<const float*>(in);
    case ValueKind::Bool: return *static_cast<const bool*>(in);
    case ValueKind::String: return *static_cast<const std::string*>(in);
    case ValueKind::Enum: {
        const std::int64_t value = t.enumGet(in);
        const EnumInfo* names = EnumNames(t);
        const std::string* name = names ? names->NameOf(value) : nullptr;
        // A value without a name is written as its number, so it is kept and not dropped.
        return name ? json(*name) : json(value);
    }
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Vector4:
    case ValueKind::Color:
    case ValueKind::Quaternion: {
        const std::array<float, 4> f = FloatsOf(t.kind, in);
        json a = json::array();
        for (std::size_t i = 0; i < FloatCount(t.kind); ++i) a.push_back(f[i]);
        return a;
    }
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: return EncodeReference(t, in, ids);
    case ValueKind::ClickBinding: {
        const auto& b = *static_cast<const ClickBinding*>(in);
        json j = {{"target", EncodeJson(ValueTypeOf<Ref<GameObject>>(), &b.target, ids)},
                  {"component", b.component},
                  {"method", b.method}};
        // Without an argument the key is left out, which DecodeBinding reads back as no argument.
        if (auto* i = std::get_if<int>(&b.argument)) j["argument"] = *i;
        else if (auto* s = std::get_if<std::string>(&b.argument)) j["argument"] = *s;
        return j;
    }
    case ValueKind::List: {
        json a = json::array();
        // listAt takes a non-const pointer; the elements are only read through it.
        void* list = const_cast<void*>(in);
        for (std::size_t i = 0, n = t.listSize(in); i < n; ++i)
            a.push_back(EncodeJson(*t.element, t.listAt(list, i), ids));
        return a;
    }
    }
    return nullptr;
}

// --- text ---------------------------------------------------------------------------------

std::string EncodeText(const ValueType& t, const void* in) {
    // These are the forms DecodeText accepts, except for click bindings, which can be shown but
    // not set.
    switch (t.kind) {
    case ValueKind::Int: return std::to_string(*static_cast<const int*>(in));
    case ValueKind::Float: return FloatText(*static_cast<const float*>(in));
    case ValueKind::Bool: return *static_cast<const bool*>(in) ? "true" : "false";
    case ValueKind::String: return *static_cast<const std::string*>(in);
    case ValueKind::Enum: {
        const std::int64_t value = t.enumGet(in);
        const EnumInfo* names = EnumNames(t);
        const std::string* name = names ? names->NameOf(value) : nullptr;
        return name ? *name : std::to_string(value);
    }
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Vector4:
    case ValueKind::Color:
    case ValueKind::Quaternion: {
        const std::array<float, 4> f = FloatsOf(t.kind, in);
        std::string text;
        // No blanks follow the commas, so a comparison must expect "1,2,3" even though "1, 2, 3"
        // is accepted as input.
        for (std::size_t i = 0; i < FloatCount(t.kind); ++i) text += (i ? "," : "") + FloatText(f[i]);
        return text;
    }
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: {
        Object* target = t.refGet(in);
        if (!target) return "null";
        auto* component = dynamic_cast<Component*>(target);
        // A reference to a component shows its object's name and not its type, so references to
        // two components of one object read the same.
        return component ? component->gameObject().name() : static_cast<GameObject*>(target)->name();
    }
    case ValueKind::ClickBinding: {
        const auto& b = *static_cast<const ClickBinding*>(in);
        // The target does not appear: a method Open of component Menu with argument 3 reads
        // "Menu.Open(3)", and without an argument "Menu.Open".
        std::string text = b.component + "." + b.method;
        if (auto* i = std::get_if<int>(&b.argument)) text += "(" + std::to_string(*i) + ")";
        else if (auto* s = std::get_if<std::string>(&b.argument)) text += "(" + *s + ")";
        return text;
    }
    case ValueKind::List: {
        std::string text;
        void* list = const_cast<void*>(in);
        for (std::size_t i = 0, n = t.listSize(in); i < n; ++i)
            text += (i ? ";" : "") + EncodeText(*t.element, t.listAt(list, i));
        return text;
    }
    }
    return {};
}

// Parses into a local first, so bad text leaves the old number in place. Unlike the JSON decoders,
// the text decoders write without testing out, so it must not be null.
template <class T>
Expected<> DecodeNumber(std::string_view text, void* out, const char* expected) {
    T v{};
    if (!ParseNumberIn(text, v)) {
        return Fail(std::string("expected ") + expected + ", got " + Quoted(text));
    }
    *static_cast<T*>(out) = v;
    return {};
}

Expected<> DecodeText(const ValueType& t, void* out, std::string_view text, Engine& engine) {
    switch (t.kind) {
    case ValueKind::Int: return DecodeNumber<int>(text, out, "an int");
    case ValueKind::Float: return DecodeNumber<float>(text, out, "a number");
    case ValueKind::Bool: {
        const std::string_view s = Trim(text);
        // Only these exact lower-case words count; "True" and "1" are refused.
        if (s != "true" && s != "false") {
            return Fail("expected true or false, got " + Quoted(text));
        }
        *static_cast<bool*>(out) = s == "true";
        return {};
    }
    // Taken as it is, with its blanks, where the other kinds trim. As a list element, however, it
    // has already been trimmed by Split.
    case ValueKind::String: *static_cast<std::string*>(out) = std::string(text); return {};
    case ValueKind::Enum: {
        const EnumInfo* names = EnumNames(t);
        // Names are tried before numbers, so a number counts only when no value bears that text as
        // its name. An enum without registered names can be set only by number.
        std::optional<std::int64_t> value = names ? names->ValueOf(Trim(text)) : std::nullopt;
        std::int64_t number = 0;
        if (!value && ParseNumberIn(text, number)) value = number;
        if (!value) {
            return Fail("unknown enum value " + Quoted(text));
        }
        t.enumSet(out, *value);
        return {};
    }
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Vector4:
    case ValueKind::Color:
    case ValueKind::Quaternion: {
        const std::vector<std::string_view> parts = Split(text, ',');
        std::array<float, 4> f{0, 0, 0, 1};
        bool ok = CountFits(t.kind, parts.size());
        // Stops at the first part that does not parse; what was read so far sits in the local
        // array and never reaches the value. For "1,0,0" as a colour the alpha stays 1.
        for (std::size_t i = 0; ok && i < parts.size(); ++i) ok = ParseNumberIn(parts[i], f[i]);
        if (!ok) {
            return Fail("expected " + CountText(t.kind) + " separated by commas, got " + Quoted(text));
        }
        StoreFloats(t.kind, out, f);
        return {};
    }
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: {
        const std::string name(Trim(text));
        // Both forms clear the reference without a search, so an object that is itself named
        // "null" cannot be chosen by that name.
        if (name.empty() || name == "null") {
            t.refSet(out, nullptr);
            return {};
        }
        GameObject* object = engine.Find(name);
        if (!object) {
            return Fail("no active object named " + Quoted(name));
        }
        Object* target = object;
        if (t.kind == ValueKind::ComponentRef) {
            target = nullptr;
            // The first component in the object's order that is alive and fits the reference wins.
            // If the object has several that fit, the later ones cannot be reached by this text
            // form.
            for (const auto& c : object->components())
                if (c->alive() && t.refAccepts(*c)) {
                    target = c.get();
                    break;
                }
            if (!target) {
                return Fail(name + " has no " + t.refTarget);
            }
        }
        t.refSet(out, target);
        return {};
    }
    // EncodeText leaves out the target, so its text would not be enough to rebuild a binding.
    case ValueKind::ClickBinding: return Fail("click bindings cannot be set from text");
    case ValueKind::List: {
        // Split would turn an empty text into one empty element, so blank text is singled out to
        // mean an empty list.
        const std::vector<std::string_view> parts =
            Trim(text).empty() ? std::vector<std::string_view>{} : Split(text, ';');
        // New elements are decoded after the old ones, which are dropped only
        // once all of them are good: a bad element leaves the list as it was.
        const std::size_t old = t.listSize(out);
        // Setting "7;8;9" on a list of two grows it to five, decodes into indexes 2 to 4 and then
        // erases the first two. If one of the three is bad, shrinking back to two restores the old
        // list.
        t.listResize(out, old + parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (const Expected<> element = DecodeText(*t.element, t.listAt(out, old + i), parts[i], engine); !element) {
                t.listResize(out, old);
                return Fail("[" + std::to_string(i) + "]: " + element.error());
            }
        t.listEraseFront(out, old);
        return {};
    }
    }
    return Fail("unsupported value");
}

}  // namespace

std::size_t FieldValue::size() const { return isList() ? type_->listSize(address_) : 0; }

// An index past the end gives an empty view, and so does any index on a value that is not a list,
// because its size is 0.
FieldValue FieldValue::operator[](std::size_t index) const {
    if (index >= size()) return {};
    FieldValue element(*type_->element, type_->listAt(address_, index));
    // Passed down so that the elements of a read-only list refuse writes as well.
    element.readOnly_ = readOnly_;
    element.copy_ = copy_;  // the element lives in the list's copy
    return element;
}

std::string FieldValue::ToText() const { return *this ? EncodeText(*type_, address_) : std::string(); }

// Gives nothing for an empty view or for any other kind; a text that looks like a number is not
// parsed.
std::optional<double> FieldValue::ToNumber() const {
    if (!*this) return std::nullopt;
    switch (type_->kind) {
    case ValueKind::Int: return *static_cast<const int*>(address_);
    case ValueKind::Float: return *static_cast<const float*>(address_);
    case ValueKind::Enum: return double(type_->enumGet(address_));
    default: return std::nullopt;
    }
}

std::optional<bool> FieldValue::ToBool() const {
    if (!*this || type_->kind != ValueKind::Bool) return std::nullopt;
    return *static_cast<const bool*>(address_);
}

Object* FieldValue::Referenced() const { return *this && type_->isReference() ? type_->refGet(address_) : nullptr; }

GameObject* FieldValue::ReferencedObject() const {
    Object* target = Referenced();
    // The cast gives null for a null target as well as for an object, so an empty reference falls
    // through and is returned as null.
    if (auto* c = dynamic_cast<Component*>(target)) return &c->gameObject();
    return static_cast<GameObject*>(target);
}

// The empty check must come first, since decoding uses both the type and the address without
// testing them.
Expected<> FieldValue::SetText(std::string_view text, Engine& engine) const {
    if (!*this) return Fail("no such value");
    if (readOnly_) return Fail("it is read-only");
    return Stored(DecodeText(*type_, address_, text, engine));
}

bool FieldValue::SetReference(Object* target) const {
    // A null target skips refAccepts, so clearing works for any reference that can be written.
    if (!*this || readOnly_ || !type_->isReference() || (target && !type_->refAccepts(*target))) return false;
    type_->refSet(address_, target);
    // There is nothing to decode here, so a ready-made success is passed in to make Stored run the
    // property's setter.
    return Stored(Expected<>()).ok();
}

Expected<> FieldValue::SetJson(const json& value, ReferenceResolver& refs) const {
    if (!*this) return Fail("no such value");
    if (readOnly_) return Fail("it is read-only");
    return Stored(DecodeJson(*type_, address_, value, refs));
}

// An empty view gives JSON null, the same as an empty reference.
json FieldValue::ToJson(const ReferenceIds& ids) const { return *this ? EncodeJson(*type_, address_, ids) : json(); }

// A failed write never reaches the setter, so a half-decoded list changes only the view's copy and
// not the property. A plain field has no store_, as its write already went straight into the
// component. The copy is not read again afterwards, so a value the setter adjusts shows up only in
// a new view.
Expected<> FieldValue::Stored(Expected<> written) const {
    if (written && store_) store_(address_);
    return written;
}

// The null destination turns decoding into a check. References are still looked up through refs,
// so it must be able to resolve the ids in the data.
Expected<> FieldValue::CheckJson(const ValueType& type, const json& value, ReferenceResolver& refs) {
    return DecodeJson(type, nullptr, value, refs);
}

}  // namespace furrow
