#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

class PreferenceStore;

// Whole arrays in the preference store: one entry for the length and one or
// more per element (the layout is in PrefKeys::Storix). A write never flushes
// and never deletes, so a shorter array leaves the surplus element entries of
// a longer one behind, unread. A key that was never written reads as an empty
// array; a length larger than the elements stored gives default elements.
class StorixArray {
public:
    StorixArray() = delete;

    static void SetIntArray(PreferenceStore& store, const std::string& key, const std::vector<int32_t>& values);
    static std::vector<int32_t> GetIntArray(const PreferenceStore& store, const std::string& key);
    static void SetFloatArray(PreferenceStore& store, const std::string& key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(const PreferenceStore& store, const std::string& key);
    static void SetStringArray(PreferenceStore& store, const std::string& key, const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(const PreferenceStore& store, const std::string& key);
    static void SetBoolArray(PreferenceStore& store, const std::string& key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(const PreferenceStore& store, const std::string& key);
    static void SetColourArray(PreferenceStore& store, const std::string& key, const std::vector<Color>& values);
    static std::vector<Color> GetColourArray(const PreferenceStore& store, const std::string& key);
    static void SetColour32Array(PreferenceStore& store, const std::string& key, const std::vector<Color32>& values);
    static std::vector<Color32> GetColour32Array(const PreferenceStore& store, const std::string& key);
    static void SetVector2Array(PreferenceStore& store, const std::string& key, const std::vector<Vector2>& values);
    static std::vector<Vector2> GetVector2Array(const PreferenceStore& store, const std::string& key);
    static void SetVector3Array(PreferenceStore& store, const std::string& key, const std::vector<Vector3>& values);
    static std::vector<Vector3> GetVector3Array(const PreferenceStore& store, const std::string& key);
    static void SetVector4Array(PreferenceStore& store, const std::string& key, const std::vector<Vector4>& values);
    static std::vector<Vector4> GetVector4Array(const PreferenceStore& store, const std::string& key);
    static void SetQuaternionArray(PreferenceStore& store, const std::string& key,
                                   const std::vector<Quaternion>& values);
    static std::vector<Quaternion> GetQuaternionArray(const PreferenceStore& store, const std::string& key);
    static void SetRectArray(PreferenceStore& store, const std::string& key, const std::vector<Rect>& values);
    static std::vector<Rect> GetRectArray(const PreferenceStore& store, const std::string& key);
};

}  // namespace furrow
