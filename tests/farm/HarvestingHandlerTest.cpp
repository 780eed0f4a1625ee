/*
 * Plays a harvesting level against HarvestingHandler without input or a loaded scene. The fixture
 * builds the machine, arm, heap and tractor and hands them to the handler; StartWith then lays the
 * crops and runs one frame. From there contacts arrive through Touch, the button's work is called
 * directly, and time passes through RunSeconds. Results are read back from the scene objects, the
 * session and the log, so the handler's wiring is tested together with its arithmetic.
 */
#include "FarmTestScene.h"
#include "farm/HarvestingHandler.h"
#include "farm/MoveAndRotate.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/Rigidbody.h"

#include <memory>

namespace furrow::test {
namespace {

// The harvester (header animator, reel two levels down, unloading arm, grain
// heap and effect, unloading spot), a tractor pulling a trailer, and a level
// session whose mission 1 is hidden until the session re-runs its missions.
class Harvesting : public FarmTestScene {
protected:
    Harvesting() {
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "harvester";
        // The raise test reads this same "Up" parameter back through GetBool. It starts false so
        // that the change shows.
        controller->parameters = {{"Up", false}};
        engine.Service<AnimationLibrary>().AddController(controller);

        machine = &engine.CreateObject("Harvester");
        machine->AddComponent<BoxCollider>()->SetTrigger(true);
        GameObject& body = engine.CreateObject("Body", &machine->transform());
        reel = engine.CreateObject("Reel", &body.transform()).AddComponent<MoveAndRotate>();
        reel->rotateDegreesPerSecond = {90, 0, 0};
        // The reel starts switched off, so finding it enabled later proves that Start_Harvester
        // reached it below the body.
        reel->SetEnabled(false);
        harvester = machine->AddComponent<HarvestingHandler>();
        harvester->LifterAnimator = body.AddComponent<Animator>();
        harvester->LifterAnimator->SetController("harvester");
        arm = engine.CreateObject("Arm").AddComponent<Animator>();
        arm->SetEnabled(false);
        harvester->Arm = &arm->gameObject();
        heap = &engine.CreateObject("Wheat");
        // At 0.5 on each axis the squared length is 0.75, which leaves the heap room to grow
        // before it passes three.
        heap->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        harvester->wheat = heap;
        harvester->wheatParticle = &engine.CreateObject("WheatFlow");
        GameObject& spot = engine.CreateObject("UnloadSpot");
        spot.transform().SetPosition({20, 0, 5});
        harvester->TempPos = &spot;
        harvester->HarvestingButton = button = &engine.CreateObject("HarvestButton");
        button->SetActive(false);
        harvester->TaskProgress = progress = engine.CreateObject("Progress").AddComponent<Text>();

        tractor = &engine.CreateObject("Tractor");
        tractorBody = tractor->AddComponent<Rigidbody>();
        // The trailer hangs under the tractor, so the handler has to get from the touched trailer
        // to its parent to hold both bodies and move the pair.
        GameObject& trailerObject = Item("Trailer", &tractor->transform(), "Trailer");
        trailerObject.transform().SetLocalPosition({0, 0, -4});
        trailer = &trailerObject;
        trailerBody = trailerObject.AddComponent<Rigidbody>();

        mission = &engine.CreateObject("Mission1");
        mission->SetActive(false);
        session->Missions = {&engine.CreateObject("Mission0"), mission};
    }
    // Call this before any Touch: the frame runs with the crops already in place, so the handler
    // has had a turn with them before the first contact.
    void StartWith(int crops) {
        field = Field("Crop", crops);
        Frames(1);
    }

    // The engine creates these objects; the fixture only points at them.
    GameObject *machine = nullptr, *heap = nullptr, *button = nullptr, *tractor = nullptr, *trailer = nullptr,
               *mission = nullptr;
    MoveAndRotate* reel = nullptr;
    Animator* arm = nullptr;
    HarvestingHandler* harvester = nullptr;
    Text* progress = nullptr;
    Rigidbody *tractorBody = nullptr, *trailerBody = nullptr;
    std::vector<GameObject*> field;
};

// Each of the 50 crops is worth 2%, and the label counts those cut before the current one: the 1st
// shows 0% and the 49th shows 48 * 2 = 96%. The last breaks the pattern and shows 100% rather than
// 98%.
TEST_F(Harvesting, FiftyCropsCountDownToTheLastWhichCompletesTheLevel) {
    StartWith(50);
    harvester->Start_Harvester();
    std::vector<std::string> shown;
    for (int k = 1; k <= 50; ++k) {
        Touch(*machine, *field[std::size_t(k - 1)]);
        shown.push_back(progress->text());
        // Checked after each crop, so completing the level one crop early fails as surely as not
        // completing it.
        EXPECT_EQ(session->isComp, k == 50) << "crop " << k;
    }
    EXPECT_EQ(shown[0], "0%");
    EXPECT_EQ(shown[48], "96%");
    EXPECT_EQ(shown[49], "100%");
    EXPECT_EQ(Coins(), 100);
    std::vector<std::string> counts, expected;
    for (const std::string& line : LogLines())
        if (line.starts_with("Crops Available :")) counts.push_back(line);
    // The countdown ends at 1: the expected list has no line for zero, and the comparison also
    // catches a repeated or reordered line.
    for (int n = 50; n >= 1; --n) expected.push_back("Crops Available :" + std::to_string(n));
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(LogCount("finished"), 1);
}

TEST_F(Harvesting, TheButtonRaisesTheHeaderAndSpinsTheReelUntilStopped) {
    StartWith(5);
    // The gate only offers the button. Harvesting waits for Start_Harvester, which is why the crop
    // touched next stays standing.
    Touch(*machine, Item("Crop Gate"));
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(Logged("its crop gate"));
    Touch(*machine, *field[0]);
    EXPECT_TRUE(field[0]->activeSelf());  // not harvesting yet

    harvester->Start_Harvester();
    harvester->Start_Harvester();  // twice: both runs set the same flags
    EXPECT_TRUE(harvester->LifterAnimator->GetBool("Up"));
    EXPECT_TRUE(reel->enabled());
    RunSeconds(1);
    // At 90 degrees per second the reel turns about 90 in this second; 80 leaves slack for frame
    // steps.
    EXPECT_GT(Quaternion::Angle(reel->transform().localRotation(), Quaternion::identity()), 80.f);

    harvester->Stop_Harvester();
    EXPECT_FALSE(harvester->harvesting());
    EXPECT_FALSE(harvester->LifterAnimator->GetBool("Up"));
    EXPECT_FALSE(reel->enabled());
    const Quaternion stopped = reel->transform().localRotation();
    RunSeconds(1);
    EXPECT_EQ(Quaternion::Angle(reel->transform().localRotation(), stopped), 0.f);
}

// The release waits 8 s of game time, however long the heap takes: at half
// speed that is 16 s of real time, and nothing moves while paused.
TEST_F(Harvesting, ATrailerHoldsItsTractorAtTheUnloadingSpotForEightSecondsOfGameTime) {
    StartWith(5);
    Touch(*machine, *trailer);  // not harvesting: unloads all the same
    EXPECT_TRUE(tractorBody->isKinematic());
    EXPECT_TRUE(trailerBody->isKinematic());
    EXPECT_TRUE(arm->enabled());
    EXPECT_EQ(tractor->transform().position(), (Vector3{20, 0, 5}));

    engine.SetTimeScale(0.5f);
    // 15.9 s at half speed is 7.95 s of game time, just short of the release. The 20 paused
    // seconds add nothing, and the last 0.2 s brings the total to 8.05 s.
    RunSeconds(15.9);
    engine.SetTimeScale(0);
    RunSeconds(20);
    EXPECT_TRUE(tractorBody->isKinematic());
    EXPECT_FALSE(mission->activeSelf());
    engine.SetTimeScale(0.5f);
    RunSeconds(0.2);
    EXPECT_FALSE(tractorBody->isKinematic());
    EXPECT_FALSE(trailerBody->isKinematic());
    EXPECT_FALSE(arm->enabled());
    EXPECT_FALSE(harvester->wheatParticle->activeSelf());
    // The mission was inactive until now, so seeing it active shows that the release also made the
    // session re-run its missions.
    EXPECT_TRUE(mission->activeSelf());
}

TEST_F(Harvesting, TheHeapGrowsATenthPerSecondUntilItsSquaredLengthPassesThree) {
    StartWith(5);
    Touch(*machine, *trailer);
    RunSeconds(2);
    // Growth starts at the touch: 0.5 + 2 * 0.1 = 0.7.
    EXPECT_NEAR(heap->transform().localScale().x, 0.7f, 0.01f);
    EXPECT_TRUE(harvester->heapGrowing());
    RunSeconds(4);
    EXPECT_FALSE(harvester->heapGrowing());
    const Vector3 full = heap->transform().localScale();
    // Three equal axes pass a squared length of three when each passes 1, about 5 s after the
    // start. The heap stops on the step that crosses the limit, so it ends slightly above 1 and
    // not exactly on it.
    EXPECT_GT(full.x, 1.f);
    EXPECT_LT(full.x, 1.01f);
    RunSeconds(1);
    EXPECT_EQ(heap->transform().localScale(), full);
}

}  // namespace
}  // namespace furrow::test
