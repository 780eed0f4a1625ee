/*
 * Records the driven machine's run, one pose per running frame, and compares it with the level's
 * stored best. Start reads the best time and track; each late update first settles a win, then
 * records the frame, then moves the ghost. The frame count of the current run is also the index
 * into the best track, so recording has to come before the ghost is placed. Finish runs once and
 * writes the time, the medal and the track.
 */
#include "driving/BestRun.h"

#include "core/LevelRecords.h"
#include "driving/VehicleCameraController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/objects/CachedFind.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/models/ModelRenderer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "session/GamePlayHandlerNew.h"
#include "session/LevelSetup.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace furrow {

namespace {

std::string Seconds(float seconds) {
    char buffer[32];
    // One decimal is kept, so 83.47 reads "83.5 s".
    std::snprintf(buffer, sizeof buffer, "%.1f s", double(seconds));
    return buffer;
}

std::string Capitalised(std::string text) {
    // The cast matters: toupper is undefined for a negative char, which a non-ASCII letter may be.
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Only the heading of the rotation is kept, so a recorded pose has no pitch or roll.
GhostPose PoseOf(const Transform& transform) {
    const Vector3 p = transform.position();
    return {p.x, p.y, p.z, transform.eulerAngles().y};
}

// A copy of every shown part of `from` under `to`: shapes, colours (made
// translucent) and local transforms only, no behaviour and no colliders.
void CopyLook(const Transform& from, GameObject& to, Engine& engine) {
    if (const MeshRenderer* look = from.gameObject().GetComponent<MeshRenderer>()) {
        MeshRenderer& copy = *to.AddComponent<MeshRenderer>();
        copy.SetShape(look->shape());
        Color color = look->color();
        // A part with alpha 0 stays invisible; any other alpha, say 1, becomes kGhostAlpha, 0.35.
        color.a = look->color().a <= 0 ? 0 : BestRun::kGhostAlpha;
        copy.SetColor(color);
    }
    if (const ModelRenderer* model = from.gameObject().GetComponent<ModelRenderer>()) {
        ModelRenderer& copy = *to.AddComponent<ModelRenderer>();
        copy.SetModel(model->model());
        Color color = model->color();
        color.a = BestRun::kGhostAlpha;
        copy.SetColor(color);
    }
    for (std::size_t i = 0; i < from.childCount(); ++i) {
        const Transform& child = *from.GetChild(i);
        // An inactive child is left out with everything below it. The look is therefore that of
        // the moment of copying.
        if (!child.gameObject().activeInHierarchy()) continue;
        GameObject& part = engine.CreateObject(child.gameObject().name(), &to.transform());
        // Local values under an equally nested parent give the same arrangement; the root's own
        // pose and scale are left to BuildGhost and MoveGhost.
        part.transform().SetLocalPosition(child.localPosition());
        part.transform().SetLocalRotation(child.localRotation());
        part.transform().SetLocalScale(child.localScale());
        CopyLook(child, part, engine);
    }
}

}  // namespace

GameObject* BestRun::Machine() const {
    // A machine set in the scene wins over the camera's choice. Otherwise the first active camera
    // decides, even when it has no current vehicle, and the result is then null.
    if (GameObject* set = machine.get()) return set;
    // Asked every frame: the cameras are found again only when the scene changes.
    for (const VehicleCameraController* camera : engine().Service<CachedFind<VehicleCameraController>>().Get(engine()))
        if (camera->gameObject().activeInHierarchy()) return camera->CurrentVehicle.get();
    return nullptr;
}

// The clock of the record runs while the countdown could: the objective read,
// no outcome yet, the game not paused.
bool BestRun::Running() const {
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    // A frame whose time step is 0 is not recorded, so a pause adds neither poses nor seconds.
    if (session == nullptr || session->ended() || engine().time().deltaTime <= 0) return false;
    const GameObject* objective = session->ObjectiveDialogue.get();
    // A session with no objective dialogue counts as one whose objective has been read.
    return objective == nullptr || !objective->activeInHierarchy();
}

void BestRun::Start() {
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    if (session == nullptr) {
        log().Info("BestRun: no level session; no records kept");
        // Without a session there is no level number to look records up by, so the component
        // switches itself off.
        SetEnabled(false);
        return;
    }
    // Set first: the best time and LoadBest both look up by this level.
    run_.level = session->currentLevel;
    bestSeconds_ = LevelRecords::BestTime(engine().prefs(), run_.level);
    LoadBest();
}

void BestRun::LoadBest() {
    const std::string file = LevelRecords::GhostFile(engine(), run_.level);
    std::error_code ec;
    // With no track file the best time still stands; there is simply no ghost.
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    Expected<GhostTrack> track = GhostTrack::Load(file);
    // A readable track of another level is turned into an error here, so it takes the same refusal
    // path as an unreadable one.
    if (track && track->level != run_.level) track = Fail("it is the track of level " + std::to_string(track->level));
    if (!track) {
        // A record whose run cannot be shown is no record: the next finish sets one afresh.
        log().Warning("Records: the best run of level " + std::to_string(run_.level) + " is refused (" + file + ": " +
                      track.error() + ")");
        bestSeconds_.reset();
        return;
    }
    best_ = std::move(*track);
}

// Having a best run is not enough: the ghost must have been built and be active, or there is no
// pose.
std::optional<GhostPose> BestRun::ghostPose() const {
    const GameObject* ghost = ghost_.get();
    if (ghost == nullptr || !ghost->activeInHierarchy()) return std::nullopt;
    return PoseOf(ghost->transform());
}

float BestRun::ghostGap() const {
    const std::optional<GhostPose> pose = ghostPose();
    const GameObject* driven = Machine();
    if (!pose || driven == nullptr) return 0;
    // A straight-line distance, height included: a ghost 3 across and 4 ahead on level ground is 5
    // away.
    return (driven->transform().position() - Vector3{pose->x, pose->y, pose->z}).magnitude();
}

void BestRun::LateUpdate() {
    GameObject* driven = Machine();
    if (driven == nullptr) return;
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    // The win is checked outside Running, which is false once the session has ended. The flag
    // finished_ keeps later frames from awarding it again.
    if (session && session->isComp && !finished_) Finish();
    if (Running()) {
        if (!started_) {
            started_ = true;
            // Taken on the first running frame, before the run has used up time; the medal is
            // judged against this value.
            countdown_ = session->Timer;
        }
        // Poses are stored per frame without a time of their own, so playback follows frames, not
        // seconds.
        run_.poses.push_back(PoseOf(driven->transform()));
        seconds_ += double(engine().time().deltaTime);
        run_.seconds = float(seconds_);
    }
    MoveGhost(*driven);
}

void BestRun::MoveGhost(GameObject& driven) {
    if (!best_) return;
    // The setting is read every frame, so switching it during a run hides or shows the ghost at
    // once. Its frame goes on counting while it is hidden.
    if (!LevelRecords::GhostShown(engine())) {
        if (GameObject* ghost = ghost_.get()) ghost->SetActive(false);
        return;
    }
    // Built on first need, because the driven machine whose look it copies may not be known at the
    // start.
    if (ghost_.get() == nullptr) BuildGhost(driven);
    GameObject& ghost = *ghost_.get();
    ghost.SetActive(true);
    // Frame n of this run shows frame n of the best one; before the start its
    // first pose, after its end its last.
    const std::size_t frame = run_.poses.empty() ? 0 : run_.poses.size() - 1;
    // With 300 poses in the best run, frame 120 shows pose 120 and frame 450 shows pose 299.
    const GhostPose& pose = best_->poses[std::min(frame, best_->poses.size() - 1)];
    ghost.transform().SetPositionAndRotation({pose.x, pose.y, pose.z}, Quaternion::Euler(0, pose.yaw, 0));
}

void BestRun::BuildGhost(GameObject& driven) {
    GameObject& ghost = engine().CreateObject("Ghost");
    // The ghost has no parent, so the machine's local scale is set on it directly; CopyLook leaves
    // the root's scale alone.
    ghost.transform().SetLocalScale(driven.transform().localScale());
    CopyLook(driven.transform(), ghost, engine());
    ghost_ = Ref<GameObject>(&ghost);
}

void BestRun::Finish() {
    // Set before the helper check, so a run with the helper is settled once as well.
    finished_ = true;
    const GamePlayHandlerNew& session = *GamePlayHandlerNew::instance(engine());
    const std::string level = "level " + std::to_string(run_.level);
    Text* label = medalText.get();
    // Returning here leaves medal_ at None and the stored best untouched.
    if (session.helperHired) {
        log().Info("Records: " + level + " was finished with the helper; no medal, no record");
        if (label) label->SetText("Finished with the helper: no medal");
        return;
    }
    const LevelSetup* setup = engine().FindObjectOfType<LevelSetup>();
    // A scene without a LevelSetup is judged by the default medal shares.
    medal_ = MedalFor(run_.seconds, countdown_, setup ? setup->medals() : MedalShares{});
    PreferenceStore& prefs = engine().prefs();
    // An equal time does not beat the record. With no best time the run counts as beaten, so the
    // branch below has a value in bestSeconds_ to print.
    const bool beaten = !bestSeconds_ || run_.seconds < *bestSeconds_;
    const std::string medal = MedalName(medal_);
    if (!beaten) {
        log().Info("Records: " + level + " in " + Seconds(run_.seconds) + ", " + medal + "; the best stays " +
                   Seconds(*bestSeconds_));
        if (label)
            label->SetText(Capitalised(medal) + " - " + Seconds(run_.seconds) + " (best " + Seconds(*bestSeconds_) +
                           ")");
        return;
    }
    // Time and medal are kept before the track is saved, so a failed save costs the ghost file and
    // not the record.
    LevelRecords::Keep(prefs, run_.level, run_.seconds, medal_);
    log().Info("Records: " + level + " new best " + Seconds(run_.seconds) + ", " + medal);
    if (label) label->SetText(Capitalised(medal) + " - " + Seconds(run_.seconds) + " - a new record!");
    const std::string file = LevelRecords::GhostFile(engine(), run_.level);
    // An empty path or a run without poses leaves no track to write.
    if (file.empty() || run_.poses.empty()) return;
    if (const Expected<> saved = run_.Save(file); !saved)
        log().Warning("Records: the best run of " + level + " is not kept: " + saved.error());
}

// ghostX and ghostZ read 0 while no ghost is shown; since 0 is also a real coordinate, ghostShown
// tells the two apart.
FURROW_REGISTER(BestRun, [](auto& t) {
    t.Field("machine", &BestRun::machine);
    t.Field("medalText", &BestRun::medalText);
    t.ReadOnly("runFrames", [](const BestRun& r) { return r.runFrames(); });
    t.ReadOnly("runSeconds", [](const BestRun& r) { return r.runSeconds(); });
    t.ReadOnly("medal", [](const BestRun& r) { return std::string(MedalName(r.medal())); });
    t.ReadOnly("hasGhost", [](const BestRun& r) { return r.hasGhost(); });
    t.ReadOnly("ghostShown", [](const BestRun& r) { return r.ghostPose().has_value(); });
    t.ReadOnly("ghostGap", [](const BestRun& r) { return r.ghostGap(); });
    t.ReadOnly("ghostX", [](const BestRun& r) { return r.ghostPose() ? r.ghostPose()->x : 0.0f; });
    t.ReadOnly("ghostZ", [](const BestRun& r) { return r.ghostPose() ? r.ghostPose()->z : 0.0f; });
});

}  // namespace furrow
