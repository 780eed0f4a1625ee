/*
 * Saves and loads whole vectors as flat preference entries: one entry for the length, then a
 * per-element step for every index. Each public pair picks a Layout and hands a small setter or
 * getter to the shared Write and Read templates, so key building and length handling sit in one
 * place. Ints, floats and strings go straight to the store, while the other element types go
 * through StorixPlus, which puts its own prefix in front of the element key. No state is kept
 * between calls, and flushing is left to the caller.
 */
#include "core/StorixArray.h"

#include "core/PrefKeys.h"
#include "core/StorixPlus.h"
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>

namespace furrow {

namespace {

namespace K = PrefKeys::Storix;

// The key prefixes for one element type. The Set and Get of a pair must name the same Layout,
// otherwise Read looks under keys that Write did not use.
struct Layout {
    // Goes in front of the caller's key to name the entry that holds the element count.
    const char* length;
    // Goes in front of the caller's key and the index; for composite types this is only the inner
    // part of the final key.
    const char* element;
};

// These are compile-time pointers to constants, so they need no start-up order. Changing a prefix
// makes arrays already saved under the old one unreachable.
constexpr Layout kInt{K::IntLength, K::IntElement};
constexpr Layout kFloat{K::FloatLength, K::FloatElement};
constexpr Layout kString{K::StringLength, K::StringElement};
constexpr Layout kBool{K::BoolLength, K::BoolElement};
constexpr Layout kColour{K::ColourLength, K::ColourElement};
constexpr Layout kColour32{K::Colour32Length, K::Colour32Element};
constexpr Layout kVector2{K::Vector2Length, K::Vector2Element};
constexpr Layout kVector3{K::Vector3Length, K::Vector3Element};
constexpr Layout kVector4{K::Vector4Length, K::Vector4Element};
constexpr Layout kQuaternion{K::QuaternionLength, K::QuaternionElement};
constexpr Layout kRect{K::RectLength, K::RectElement};

// The key runs straight into the index: "Owned" and 2 give "...Owned2".
std::string ElementKey(const Layout& layout, const std::string& key, std::size_t index) {
    // The sum works because key is a std::string; with two bare char pointers side by side it
    // would not compile.
    return layout.element + key + std::to_string(index);
}

// Put is called as put(store, element key, value), which lets it be either a lambda or a
// StorixPlus setter. An empty vector writes length 0 and no elements, and so reads back just like
// a key that was never written.
template <class T, class Put>
void Write(PreferenceStore& store, const Layout& layout, const std::string& key, const std::vector<T>& values,
           Put put) {
    // The store takes 32-bit ints, hence the cast. Saving two values under "Owned" writes length
    // 2, then the elements "...Owned0" and "...Owned1".
    store.SetInt(layout.length + key, static_cast<int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) put(store, ElementKey(layout, key, i), values[i]);
}

// `missing` is what an element reads as when its entries are absent.
template <class T, class Take>
std::vector<T> Read(const PreferenceStore& store, const Layout& layout, const std::string& key, T missing, Take take) {
    // Kept in a variable because the loop below asks for the same entry again on each pass.
    const std::string lengthKey = layout.length + key;
    // A negative length (never written by the game) reads as an empty array.
    std::vector<T> values(static_cast<std::size_t>(std::max<int32_t>(store.GetInt(lengthKey), 0)), missing);
    // Both bounds must hold: the index stays inside the vector sized above and below the stored
    // length. Widening to int64_t keeps the second comparison signed. Slots start as `missing` and
    // are then overwritten by whatever take returns, so take's own fallback for an absent entry
    // has to be the same value. With a stored length of -1 the vector is empty and the body does
    // not run.
    for (std::size_t i = 0; i < values.size() && static_cast<int64_t>(i) < store.GetInt(lengthKey); ++i)
        values[i] = take(store, ElementKey(layout, key, i));
    return values;
}

}  // namespace

void StorixArray::SetIntArray(PreferenceStore& store, const std::string& key, const std::vector<int32_t>& values) {
    // Each element is a single int entry under the element key, with no StorixPlus prefix.
    Write(store, kInt, key, values, [](PreferenceStore& s, const std::string& e, int32_t v) { s.SetInt(e, v); });
}

std::vector<int32_t> StorixArray::GetIntArray(const PreferenceStore& store, const std::string& key) {
    return Read<int32_t>(store, kInt, key, 0,
                         [](const PreferenceStore& s, const std::string& e) { return s.GetInt(e); });
}

void StorixArray::SetFloatArray(PreferenceStore& store, const std::string& key, const std::vector<float>& values) {
    Write(store, kFloat, key, values, [](PreferenceStore& s, const std::string& e, float v) { s.SetFloat(e, v); });
}

std::vector<float> StorixArray::GetFloatArray(const PreferenceStore& store, const std::string& key) {
    return Read<float>(store, kFloat, key, 0.0f,
                       [](const PreferenceStore& s, const std::string& e) { return s.GetFloat(e); });
}

void StorixArray::SetStringArray(PreferenceStore& store, const std::string& key,
                                 const std::vector<std::string>& values) {
    // The lambda takes the string by reference, so no extra copy is made on the way to the store.
    Write(store, kString, key, values,
          [](PreferenceStore& s, const std::string& e, const std::string& v) { s.SetString(e, v); });
}

std::vector<std::string> StorixArray::GetStringArray(const PreferenceStore& store, const std::string& key) {
    // T is spelled out because a bare {} gives the compiler nothing to deduce it from; the same
    // holds for the vector, Color32 and Rect readers.
    return Read<std::string>(store, kString, key, {},
                             [](const PreferenceStore& s, const std::string& e) { return s.GetString(e); });
}

void StorixArray::SetBoolArray(PreferenceStore& store, const std::string& key, const std::vector<bool>& values) {
    // Elements pass through StorixPlus, so the full key is its bool prefix, then the element
    // prefix, the key and the index. Reading an element with a plain GetInt on the element key
    // would miss it.
    Write(store, kBool, key, values,
          [](PreferenceStore& s, const std::string& e, bool v) { StorixPlus::SetBool(s, e, v); });
}

std::vector<bool> StorixArray::GetBoolArray(const PreferenceStore& store, const std::string& key) {
    return Read<bool>(store, kBool, key, false,
                      [](const PreferenceStore& s, const std::string& e) { return StorixPlus::GetBool(s, e); });
}

void StorixArray::SetColourArray(PreferenceStore& store, const std::string& key, const std::vector<Color>& values) {
    // The setter can be passed by address because it has one overload. The getters have two, with
    // and without a default, so the readers wrap them in lambdas.
    Write(store, kColour, key, values, &StorixPlus::SetColour);
}

std::vector<Color> StorixArray::GetColourArray(const PreferenceStore& store, const std::string& key) {
    // Color::clear() is also what GetColour falls back to, so `missing` and take agree.
    return Read<Color>(store, kColour, key, Color::clear(),
                       [](const PreferenceStore& s, const std::string& e) { return StorixPlus::GetColour(s, e); });
}

void StorixArray::SetColour32Array(PreferenceStore& store, const std::string& key, const std::vector<Color32>& values) {
    Write(store, kColour32, key, values, &StorixPlus::SetColour32);
}

std::vector<Color32> StorixArray::GetColour32Array(const PreferenceStore& store, const std::string& key) {
    return Read<Color32>(store, kColour32, key, {},
                         [](const PreferenceStore& s, const std::string& e) { return StorixPlus::GetColour32(s, e); });
}

void StorixArray::SetVector2Array(PreferenceStore& store, const std::string& key, const std::vector<Vector2>& values) {
    Write(store, kVector2, key, values, &StorixPlus::SetVector2);
}

std::vector<Vector2> StorixArray::GetVector2Array(const PreferenceStore& store, const std::string& key) {
    return Read<Vector2>(store, kVector2, key, {},
                         [](const PreferenceStore& s, const std::string& e) { return StorixPlus::GetVector2(s, e); });
}

void StorixArray::SetVector3Array(PreferenceStore& store, const std::string& key, const std::vector<Vector3>& values) {
    // Each element takes three float entries, so an array of two vectors fills seven entries: one
    // length and two times three components.
    Write(store, kVector3, key, values, &StorixPlus::SetVector3);
}

std::vector<Vector3> StorixArray::GetVector3Array(const PreferenceStore& store, const std::string& key) {
    return Read<Vector3>(store, kVector3, key, {},
                         [](const PreferenceStore& s, const std::string& e) { return StorixPlus::GetVector3(s, e); });
}

void StorixArray::SetVector4Array(PreferenceStore& store, const std::string& key, const std::vector<Vector4>& values) {
    Write(store, kVector4, key, values, &StorixPlus::SetVector4);
}

std::vector<Vector4> StorixArray::GetVector4Array(const PreferenceStore& store, const std::string& key) {
    return Read<Vector4>(store, kVector4, key, {},
                         [](const PreferenceStore& s, const std::string& e) { return StorixPlus::GetVector4(s, e); });
}

void StorixArray::SetQuaternionArray(PreferenceStore& store, const std::string& key,
                                     const std::vector<Quaternion>& values) {
    // Elements are stored as Euler angles, so a reader gets rotations rebuilt from angles and not
    // the original four components.
    Write(store, kQuaternion, key, values, &StorixPlus::SetQuaternion);
}

std::vector<Quaternion> StorixArray::GetQuaternionArray(const PreferenceStore& store, const std::string& key) {
    // The filler is the identity rotation, matching GetQuaternion's own fallback.
    return Read<Quaternion>(
        store, kQuaternion, key, Quaternion::identity(),
        [](const PreferenceStore& s, const std::string& e) { return StorixPlus::GetQuaternion(s, e); });
}

void StorixArray::SetRectArray(PreferenceStore& store, const std::string& key, const std::vector<Rect>& values) {
    Write(store, kRect, key, values, &StorixPlus::SetRect);
}

std::vector<Rect> StorixArray::GetRectArray(const PreferenceStore& store, const std::string& key) {
    return Read<Rect>(store, kRect, key, {},
                      [](const PreferenceStore& s, const std::string& e) { return StorixPlus::GetRect(s, e); });
}

}  // namespace furrow
