/*
 * Splits composite values into plain int and float preference entries and puts them together again
 * on reading. Every entry key is built from a type prefix, the caller's key and, except for bools,
 * a component suffix, so a setter and its getter must use the same parts. Rotations and rectangles
 * have no component code of their own: they are converted and passed to the Vector3 and Vector4
 * pairs under an extra sub key. Getters without a default call the overload that takes one, which
 * does the actual reading.
 */
#include "core/StorixPlus.h"

#include "core/PrefKeys.h"
#include "platform/prefs/PreferenceStore.h"

#include <cstdint>

namespace furrow {

namespace {

namespace K = PrefKeys::Storix;

// Bool entries hold 1 or 0; this value, never written, marks a missing one.
constexpr int32_t kMissingBool = 2;

// The suffix comes last, after any index StorixArray has already added: element 2 of "Tint" ends
// in "Tint2" and then the component suffix.
std::string Entry(const char* prefix, const std::string& key, const char* suffix) { return prefix + key + suffix; }

// The default belongs to this one component, so a value with only some entries stored comes back
// as a mix of stored and default components.
float ReadFloat(const PreferenceStore& s, const char* prefix, const std::string& key, const char* suffix, float d) {
    return s.GetFloat(Entry(prefix, key, suffix), d);
}

// The byte default widens to int for the call and the result is narrowed again, modulo 256: a
// stored 300 reads as 44 and a stored -1 as 255.
std::uint8_t ReadByte(const PreferenceStore& s, const std::string& key, const char* suffix, std::uint8_t d) {
    return static_cast<std::uint8_t>(s.GetInt(Entry(K::PlusColour32, key, suffix), d));
}

}  // namespace

void StorixPlus::SetBool(PreferenceStore& store, const std::string& key, bool value) {
    store.SetInt(K::PlusBool + key, value ? 1 : 0);
}

bool StorixPlus::GetBool(const PreferenceStore& store, const std::string& key) { return GetBool(store, key, false); }

bool StorixPlus::GetBool(const PreferenceStore& store, const std::string& key, bool defaultValue) {
    // With a default of true, a missing entry comes back as the marker and gives true, a stored 0
    // gives false, and a stray 5 also gives false.
    const int32_t stored = store.GetInt(K::PlusBool + key, kMissingBool);
    return stored == kMissingBool ? defaultValue : stored == 1;
}

// Components are stored as given, with no clamping, so values above 1 are kept.
void StorixPlus::SetColour(PreferenceStore& store, const std::string& key, Color value) {
    store.SetFloat(Entry(K::PlusColour, key, K::SuffixR), value.r);
    store.SetFloat(Entry(K::PlusColour, key, K::SuffixG), value.g);
    store.SetFloat(Entry(K::PlusColour, key, K::SuffixB), value.b);
    store.SetFloat(Entry(K::PlusColour, key, K::SuffixA), value.a);
}

Color StorixPlus::GetColour(const PreferenceStore& store, const std::string& key) {
    // StorixArray fills its colour arrays with this same value; change both together.
    return GetColour(store, key, Color::clear());
}

Color StorixPlus::GetColour(const PreferenceStore& store, const std::string& key, Color d) {
    return {
        ReadFloat(store, K::PlusColour, key, K::SuffixR, d.r), ReadFloat(store, K::PlusColour, key, K::SuffixG, d.g),
        ReadFloat(store, K::PlusColour, key, K::SuffixB, d.b), ReadFloat(store, K::PlusColour, key, K::SuffixA, d.a)};
}

void StorixPlus::SetColour32(PreferenceStore& store, const std::string& key, Color32 value) {
    // Each byte is widened to a whole int entry, so one colour takes four entries.
    store.SetInt(Entry(K::PlusColour32, key, K::SuffixR), value.r);
    store.SetInt(Entry(K::PlusColour32, key, K::SuffixG), value.g);
    store.SetInt(Entry(K::PlusColour32, key, K::SuffixB), value.b);
    store.SetInt(Entry(K::PlusColour32, key, K::SuffixA), value.a);
}

Color32 StorixPlus::GetColour32(const PreferenceStore& store, const std::string& key) {
    return GetColour32(store, key, Color32{});
}

Color32 StorixPlus::GetColour32(const PreferenceStore& store, const std::string& key, Color32 d) {
    return {ReadByte(store, key, K::SuffixR, d.r), ReadByte(store, key, K::SuffixG, d.g),
            ReadByte(store, key, K::SuffixB, d.b), ReadByte(store, key, K::SuffixA, d.a)};
}

void StorixPlus::SetVector2(PreferenceStore& store, const std::string& key, Vector2 value) {
    store.SetFloat(Entry(K::PlusVector2, key, K::SuffixX), value.x);
    store.SetFloat(Entry(K::PlusVector2, key, K::SuffixY), value.y);
}

Vector2 StorixPlus::GetVector2(const PreferenceStore& store, const std::string& key) {
    return GetVector2(store, key, Vector2{});
}

Vector2 StorixPlus::GetVector2(const PreferenceStore& store, const std::string& key, Vector2 d) {
    return {ReadFloat(store, K::PlusVector2, key, K::SuffixX, d.x),
            ReadFloat(store, K::PlusVector2, key, K::SuffixY, d.y)};
}

void StorixPlus::SetVector3(PreferenceStore& store, const std::string& key, Vector3 value) {
    store.SetFloat(Entry(K::PlusVector3, key, K::SuffixX), value.x);
    store.SetFloat(Entry(K::PlusVector3, key, K::SuffixY), value.y);
    store.SetFloat(Entry(K::PlusVector3, key, K::SuffixZ), value.z);
}

Vector3 StorixPlus::GetVector3(const PreferenceStore& store, const std::string& key) {
    return GetVector3(store, key, Vector3{});
}

Vector3 StorixPlus::GetVector3(const PreferenceStore& store, const std::string& key, Vector3 d) {
    return {ReadFloat(store, K::PlusVector3, key, K::SuffixX, d.x),
            ReadFloat(store, K::PlusVector3, key, K::SuffixY, d.y),
            ReadFloat(store, K::PlusVector3, key, K::SuffixZ, d.z)};
}

void StorixPlus::SetVector4(PreferenceStore& store, const std::string& key, Vector4 value) {
    store.SetFloat(Entry(K::PlusVector4, key, K::SuffixX), value.x);
    store.SetFloat(Entry(K::PlusVector4, key, K::SuffixY), value.y);
    store.SetFloat(Entry(K::PlusVector4, key, K::SuffixZ), value.z);
    store.SetFloat(Entry(K::PlusVector4, key, K::SuffixW), value.w);
}

Vector4 StorixPlus::GetVector4(const PreferenceStore& store, const std::string& key) {
    return GetVector4(store, key, Vector4{});
}

Vector4 StorixPlus::GetVector4(const PreferenceStore& store, const std::string& key, Vector4 d) {
    return {
        ReadFloat(store, K::PlusVector4, key, K::SuffixX, d.x), ReadFloat(store, K::PlusVector4, key, K::SuffixY, d.y),
        ReadFloat(store, K::PlusVector4, key, K::SuffixZ, d.z), ReadFloat(store, K::PlusVector4, key, K::SuffixW, d.w)};
}

void StorixPlus::SetQuaternion(PreferenceStore& store, const std::string& key, Quaternion value) {
    // The sub key sits inside the vector prefix: the final key is the Vector3 prefix, the
    // quaternion sub key, the caller's key and the axis suffix. Only three angles are stored, not
    // the four components.
    SetVector3(store, K::QuaternionSubKey + key, value.eulerAngles());
}

Quaternion StorixPlus::GetQuaternion(const PreferenceStore& store, const std::string& key) {
    return GetQuaternion(store, key, Quaternion::identity());
}

Quaternion StorixPlus::GetQuaternion(const PreferenceStore& store, const std::string& key, Quaternion d) {
    // The default makes the same trip through Euler angles as a stored value, so each angle can
    // fall back on its own and even a wholly missing rotation returns a rebuilt default.
    return Quaternion::Euler(GetVector3(store, K::QuaternionSubKey + key, d.eulerAngles()));
}

void StorixPlus::SetRect(PreferenceStore& store, const std::string& key, Rect value) {
    // Width goes into z and height into w, and GetRect relies on that order. A rectangle at 10, 20
    // sized 300 by 50 stores 300 under the Z suffix and 50 under the W suffix.
    SetVector4(store, K::RectSubKey + key, {value.x, value.y, value.width, value.height});
}

Rect StorixPlus::GetRect(const PreferenceStore& store, const std::string& key) { return GetRect(store, key, Rect{}); }

Rect StorixPlus::GetRect(const PreferenceStore& store, const std::string& key, Rect d) {
    const Vector4 v = GetVector4(store, K::RectSubKey + key, {d.x, d.y, d.width, d.height});
    // Undoes the mapping in SetRect: z is the width and w the height.
    return {v.x, v.y, v.z, v.w};
}

}  // namespace furrow
