/*
 * Keeps the counts and progress shared by the field tasks and carries their results to the label,
 * the particles and the level session. FirstCount fixes the total that later percentages divide
 * by, so it has to run before an item is met. CountAndHide then records where the item stood, and
 * PayForItem uses that place, so paying comes after hiding.
 */
#include "farm/FieldTask.h"

#include "farm/FarmField.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/ParticleBursts.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/GamePlayHandlerNew.h"

#include <charconv>
#include <cmath>

namespace furrow {

namespace {

// Particles in the puff of an item worked, and in the sparkle of its pay.
constexpr int kWorkParticles = 6;
constexpr int kSparkles = 5;

}  // namespace

float FieldTask::PercentOf(float hidden, float total) {
    if (total == 0) return 100;
    const float share = hidden / total;
    // Two items of three give 66.67, cut to 66.
    return std::trunc(share * 100.0f);
}

std::string FieldTask::WholeNumberText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the text's end comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::vector<Ref<GameObject>> FieldTask::Standing(const std::string& itemTag) const {
    const std::vector<GameObject*>& items = engine().FindGameObjectsWithTag(itemTag);
    return std::vector<Ref<GameObject>>(items.begin(), items.end());
}

void FieldTask::FirstCount(const std::string& itemTag) {
    latestCount_ = int(engine().CountWithTag(itemTag));
    current = 0;
    total = float(latestCount_);
}

int FieldTask::CountAndHide(GameObject& item, const std::string& itemTag) {
    // Counted before the item is hidden, so the last one standing yields 1, not 0.
    latestCount_ = int(engine().CountWithTag(itemTag));
    workedAt_ = item.transform().position();
    engine().Service<ParticleBursts>().Add(WorkParticles(), workedAt_, kWorkParticles);
    item.SetActive(false);
    // A laid-out field shows where it was worked.
    if (const GameObject* field = item.parent())
        if (FarmField* layout = field->GetComponent<FarmField>()) layout->Worked(item);
    return latestCount_;
}

void FieldTask::ShowProgress(float percent) {
    if (Text* label = TaskProgress.get()) label->SetText(WholeNumberText(percent) + "%");
    else ReportMissing(*this, "TaskProgress", "the progress is not shown");
}

void FieldTask::PayForItem() {
    GamePlayHandlerNew* session = Session("pay for the item");
    // Without a session there are neither coins nor a sparkle.
    if (!session) return;
    session->AddCoins(kCoinsPerItem);
    engine().Service<ParticleBursts>().Add(ParticleKind::Sparkle, workedAt_ + Vector3{0, 1.2f, 0}, kSparkles);
}

void FieldTask::CompleteLevel() {
    if (GamePlayHandlerNew* session = Session("complete the level")) session->ShowGameComplete();
}

void FieldTask::RerunMission() {
    if (GamePlayHandlerNew* session = Session("re-run the mission")) session->HandlMission();
}

void FieldTask::ShowSwitchedOn(const Ref<GameObject>& taskButton, bool on) {
    if (GameObject* object = taskButton.get())
        if (Button* button = object->GetComponent<Button>()) button->SetToggled(on);
}

void FieldTask::OfferRunningTask(const Ref<GameObject>& taskButton, bool running, const char* field) {
    ShowSwitchedOn(taskButton, running);
    // When the task is not running, the button's visibility is left as it was.
    if (running) SetShown(*this, taskButton, true, field);
}

// Looks the session up at each call and returns null when there is none; step ends the logged
// sentence, as in "no level session to pay for the item".
GamePlayHandlerNew* FieldTask::Session(const char* step) {
    GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    if (session == nullptr) log().Info(std::string(TypeName()) + ": no level session to " + step);
    return session;
}

}  // namespace furrow
