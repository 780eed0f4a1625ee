#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <string>

namespace furrow {

class PreferenceStore;

// Composite values kept as several plain preference entries: a bool as an int
// (1 or 0), colours and vectors one entry per component, a rotation as its
// Euler angles and a rectangle as a 4-vector. Holds no state; nothing is
// flushed. A read without a default uses false / zero / the identity rotation.
class StorixPlus {
public:
    StorixPlus() = delete;

    static void SetBool(PreferenceStore& store, const std::string& key, bool value);
    static bool GetBool(const PreferenceStore& store, const std::string& key);
    // True exactly when the entry holds 1; a missing entry gives the default.
    static bool GetBool(const PreferenceStore& store, const std::string& key, bool defaultValue);

    static void SetColour(PreferenceStore& store, const std::string& key, Color value);
    static Color GetColour(const PreferenceStore& store, const std::string& key);
    static Color GetColour(const PreferenceStore& store, const std::string& key, Color defaultValue);

    static void SetColour32(PreferenceStore& store, const std::string& key, Color32 value);
    static Color32 GetColour32(const PreferenceStore& store, const std::string& key);
    // A stored component is cut to its low 8 bits.
    static Color32 GetColour32(const PreferenceStore& store, const std::string& key, Color32 defaultValue);

    static void SetVector2(PreferenceStore& store, const std::string& key, Vector2 value);
    static Vector2 GetVector2(const PreferenceStore& store, const std::string& key);
    static Vector2 GetVector2(const PreferenceStore& store, const std::string& key, Vector2 defaultValue);

    static void SetVector3(PreferenceStore& store, const std::string& key, Vector3 value);
    static Vector3 GetVector3(const PreferenceStore& store, const std::string& key);
    static Vector3 GetVector3(const PreferenceStore& store, const std::string& key, Vector3 defaultValue);

    static void SetVector4(PreferenceStore& store, const std::string& key, Vector4 value);
    static Vector4 GetVector4(const PreferenceStore& store, const std::string& key);
    static Vector4 GetVector4(const PreferenceStore& store, const std::string& key, Vector4 defaultValue);

    static void SetQuaternion(PreferenceStore& store, const std::string& key, Quaternion value);
    static Quaternion GetQuaternion(const PreferenceStore& store, const std::string& key);
    static Quaternion GetQuaternion(const PreferenceStore& store, const std::string& key, Quaternion defaultValue);

    static void SetRect(PreferenceStore& store, const std::string& key, Rect value);
    static Rect GetRect(const PreferenceStore& store, const std::string& key);
    static Rect GetRect(const PreferenceStore& store, const std::string& key, Rect defaultValue);
};

}  // namespace furrow
