/*
 * Defines the components that the scene tests place in their files and the journal in which they
 * record their hooks. SceneProbe holds each kind of field under test: a number, text, references
 * and a list of references.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/objects/Component.h"

#include <string>
#include <vector>

namespace furrow::test {

// Life-cycle lines of one Engine, "<object>.<hook>".
struct SceneJournal {
    std::vector<std::string> lines;
};

class SceneMarker : public Component {
    FURROW_COMPONENT(SceneMarker)
public:
    float weight = 0;
    Color tint = Color::white();
};

class SceneProbe : public Component {
    FURROW_COMPONENT(SceneProbe)
public:
    int level = 0;
    Ref<GameObject> other;
    Ref<SceneMarker> marker;
    std::vector<Ref<GameObject>> items;
    // While this is empty, Update and LateUpdate add no lines unless some other code has a load
    // pending.
    std::string loadOnUpdate;  // requests this scene in its first Update

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { Note("OnDisable"); }

private:
    void Note(const std::string& what);
};

inline std::string SceneFixtures() { return FURROW_SOURCE_DIR "/tests/fixtures/scenes"; }

}  // namespace furrow::test
