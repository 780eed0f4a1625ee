#pragma once

#include "platform/engine/core/MissingReference.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/graphics/ParticleKind.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/ui/Text.h"

#include <string>
#include <vector>

namespace furrow {

class GameObject;
class GamePlayHandlerNew;

// Base of the field tasks: counting the work items of a tag, the progress in
// whole percent, its text, the coins paid per item and the calls into the
// level session. Each task registers the counts under its own field names.
class FieldTask : public Component {
public:
    static constexpr int kCoinsPerItem = 2;

    float total = 0;    // items at the first count
    float current = 0;  // progress in whole percent, held in a float
    Ref<Text> TaskProgress;

    // Active items with the task's tag at the latest count, the item then met
    // included. Only the count is kept: a copy of the list would cost the
    // field's size on every item met.
    int latestCount() const { return latestCount_; }
    // The items of the tag standing now: the latest count's, less the item
    // then met (scripts read this list; the task itself keeps only counts).
    std::vector<Ref<GameObject>> Standing(const std::string& itemTag) const;

    // Whole percent of a field of `total` items that `hidden` items make,
    // truncated toward zero in float arithmetic; 100 for a field that had no
    // items at its first count, rather than a division by zero.
    static float PercentOf(float hidden, float total);
    // A whole number in its shortest decimal text: 37 gives "37".
    static std::string WholeNumberText(float value);

protected:
    FieldTask() = default;

    void FirstCount(const std::string& itemTag);
    // What flies up where an item is worked: chaff, soil, spray mist.
    virtual ParticleKind WorkParticles() const { return ParticleKind::Chaff; }
    // Counts the active items with the tag while `item` still stands, then
    // hides it in a puff of the work's particles; returns the count.
    int CountAndHide(GameObject& item, const std::string& itemTag);
    void ShowProgress(float percent);
    // Coins sparkle where the last item was worked.
    void PayForItem();
    void CompleteLevel();
    void RerunMission();
    // The task button shows whether its task runs (its next tap then stops it).
    static void ShowSwitchedOn(const Ref<GameObject>& taskButton, bool on);
    // At the first showing: a flag shared across levels may already be on, so
    // the task runs before any tap; its button is then shown, on, to stop it.
    void OfferRunningTask(const Ref<GameObject>& taskButton, bool running, const char* field);

private:
    GamePlayHandlerNew* Session(const char* step);

    int latestCount_ = 0;
    Vector3 workedAt_;
};

}  // namespace furrow
