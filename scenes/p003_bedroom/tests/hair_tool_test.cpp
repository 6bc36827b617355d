// The hair tools: a styling tool held over an adult doll's hair for half a second restyles her
// once (curlers off first), the towels and the village's dryer dry a wrapped style, the brush only
// wiggles, and a tool let go over the doll falls while over the ash bin it is left to the bin.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/asset_store.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "scenes/p003_bedroom/custum_action_after_drag_hair_tool.h"
#include "scenes/p003_bedroom/tests/bedroom_fixture.h"

namespace bedroom_test {
namespace {

using Tool = CustumActionAfterDragHairTool;

// The fixture builds tools whose children are found by index: under the main slot, child 0 is
// "Looks" (idle, then working) and child 1 is "Sprite" (pictures A and B). Working and FirstSprite
// rely on that order, so a new child must be added after these. Hover calls the enter handler
// directly with a null behaviour, and the tests step the host to let the half second pass.
class HairToolTest : public BedroomFixture {
 protected:
  // A tool with its main slot "Body", whose first child holds the idle and the working look.
  SandboxObject* MakeTool(const std::string& name, const std::string& variety = "HairTool") {
    SandboxObject* tool = NewObject(name, {3, 0, 0}, world->transform(),
                                    {{"_path", "Contents/P003BedRoom/" + name + ".prefab"}, {"_variety", variety}});
    SandboxSlot* main = NewSlot(tool, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    GameObject* looks = GameObject::Create("Looks", main->transform());
    GameObject::Create("Idle", looks->transform());
    // Starts hidden, so a tool that has touched nothing counts as idle.
    GameObject::Create("Working", looks->transform())->SetActive(false);
    GameObject* sprite = GameObject::Create("Sprite", main->transform());
    for (const char* look : {"A", "B"}) {
      auto* r = GameObject::Create(look, sprite->transform())->AddComponent<engine::SpriteRenderer>();
      auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
      auto* s = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
      // The two pictures are told apart by name only, which is what FirstSprite returns.
      s->SetName(look);
      r->SetSprite(s);
    }
    // Added before Activate, so the component is already in place when the tool goes live.
    tool->gameObject()->AddComponent<Tool>();
    Activate(tool);
    return tool;
  }
  static Tool* Of(SandboxObject* tool) { return tool->GetComponent<Tool>(); }
  // True only for a complete switch: the working look on and the idle look off. Both on or both
  // off counts as not working.
  static bool Working(SandboxObject* tool) {
    engine::Transform* looks = tool->mainSlot()->transform()->GetChild(0);
    return looks->GetChild(1)->gameObject()->ActiveSelf() && !looks->GetChild(0)->gameObject()->ActiveSelf();
  }
  static std::string FirstSprite(SandboxObject* tool) {
    engine::Transform* sprite = tool->mainSlot()->transform()->GetChild(1);
    return sprite->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite()->Name();
  }
  // Counts style changes in the journal. Colour lines start with "hair " too and are left out, so
  // "hair 46 saved" counts and "hair colour 3" does not.
  int Restyles() const {
    int n = 0;
    for (const std::string& line : Journal()) n += line.rfind("hair ", 0) == 0 && line.find("colour") == std::string::npos;
    return n;
  }
  void Hover(SandboxObject* tool, const Doll& doll) { Of(tool)->EnterCustomActionContact(doll.hair, tool, nullptr); }
};

TEST_F(HairToolTest, EachStylingToolGivesItsStyleAfterHalfASecondOnceWithSoundParticleAndColour) {
  struct Case {
    const char* tool;
    int style;
  };
  // The bedroom's and the village's tools with the same last number give the same style, so 003
  // gives 46 on both pages.
  for (const Case& c : {Case{"HairTool_P003_003", 46}, Case{"HairTool_P003_004", 61}, Case{"HairTool_P003_005", 47},
                        Case{"HairTool_P102_003", 46}, Case{"HairTool_P102_004", 61}, Case{"HairTool_P102_005", 47}}) {
    SCOPED_TRACE(c.tool);
    Journal().clear();
    sounds.played.clear();
    particles.clear();
    analytics.clear();
    // A fresh doll and tool for each case, since the style and the once-only state of the previous
    // pair would carry over.
    Doll doll = MakeDoll();
    SandboxObject* tool = MakeTool(c.tool);
    Hover(tool, doll);
    // The two steps straddle the half second: nothing at 0.45 s, the style at 0.55 s.
    host.StepSeconds(0.45f);
    EXPECT_EQ(Restyles(), 0) << "not yet";
    host.StepSeconds(0.1f);
    // Order matters here: the style comes first and the colour is put back after it. The 3 is the
    // fake deployers' starting colour, and a missing " saved" means canSerialize was false.
    EXPECT_EQ(Journal(), (Lines{"hair " + std::to_string(c.style) + " saved", "hair colour 3"}))
        << "the style saved, the colour re-applied unsaved";
    // The tool stays over the hair for another second with no new enter, which would be time for
    // two more restyles if the wait repeated.
    host.StepSeconds(1.0f);
    EXPECT_EQ(Restyles(), 1) << "once";
    EXPECT_EQ(sounds.played, (Lines{"Particle_DressUp@Sounds"}));
    // Fatal on failure, because particles[0] is read next.
    ASSERT_EQ(Made(Tool::kHairDyeParticle), 1);
    EXPECT_EQ(particles[0].parent, "Npc_Adult001");
    if (GameObject* dye = particles[0].instance.Get()) {
      // The doll stands at the origin and her "Hair" anchor is 1.4 above it, so the particle's
      // world height must be 1.4.
      EXPECT_NEAR(dye->transform()->Position().y, 1.4f, 1e-4f) << "at the doll's hair";
    }
    EXPECT_EQ(Events("interact"), (std::vector<Lines>{{"None", "2", tool->path(), doll.obj->path()}}));
    // Destroyed at once, so the next case does not run beside the old tool and doll.
    engine::Object::DestroyImmediate(tool->gameObject());
    engine::Object::DestroyImmediate(doll.obj->gameObject());
  }
}

TEST_F(HairToolTest, AShortHoverOrADragEndingFirstGivesNoStyleAndANewEnterRestartsTheWait) {
  Doll doll = MakeDoll();
  SandboxObject* tool = MakeTool("HairTool_P003_003");
  Hover(tool, doll);
  host.StepSeconds(0.4f);
  Of(tool)->EndCustomActionDrag(nullptr, tool, nullptr);
  // With the 0.4 s before it this is well past the half second, so the wait must have been
  // cancelled by the drag's end and not merely held up.
  host.StepSeconds(1.0f);
  EXPECT_EQ(Restyles(), 0) << "the drag ended first";

  Hover(tool, doll);
  host.StepSeconds(0.3f);
  // A second enter without a leave between. At 0.6 s in all the first wait would be over, but only
  // 0.3 s have passed since this enter, so nothing may happen yet; 0.25 s more makes 0.55 s and
  // one restyle.
  Hover(tool, doll);
  host.StepSeconds(0.3f);
  EXPECT_EQ(Restyles(), 0) << "the second enter waits its own half second";
  host.StepSeconds(0.25f);
  EXPECT_EQ(Restyles(), 1);
}

TEST_F(HairToolTest, AToolOverAnythingButAnAdultsHairDoesNothing) {
  // The two refusals differ: here the slot is the hair slot but the doll's variety is not "Adult",
  // while below the doll is an adult but the slot is her main one.
  Doll child = MakeDoll("Npc_Kid001", {0, 0}, "Kid");
  SandboxObject* tool = MakeTool("HairTool_P003_004");
  Of(tool)->EnterCustomActionContact(child.hair, tool, nullptr);
  Doll adult = MakeDoll("Npc_Adult002", {5, 0});
  SandboxSlot* main = adult.obj->mainSlot();
  Of(tool)->EnterCustomActionContact(main, tool, nullptr);
  // Twice the usual wait, so a style that was only late would show as well.
  host.StepSeconds(1.0f);
  EXPECT_EQ(Restyles(), 0);
  EXPECT_FALSE(Working(tool));
  EXPECT_TRUE(Events("interact").empty());
}

TEST_F(HairToolTest, TheWorkingLookShowsWhileOverTheHairAndTheIdleLookAfter) {
  Doll doll = MakeDoll();
  SandboxObject* tool = MakeTool("HairTool_P003_003");
  // No frame is stepped in this test: the look must change inside the enter and end calls
  // themselves, ahead of the half-second wait for the style.
  Hover(tool, doll);
  EXPECT_TRUE(Working(tool));
  Of(tool)->EndCustomActionContact(doll.hair, tool, nullptr);
  EXPECT_FALSE(Working(tool));
}

TEST_F(HairToolTest, TowelsAndTheVillageDryerDryAWrappedStyleOnly) {
  struct Case {
    const char* tool;
    int style;
    bool waterRuns;
    int result;  // 0: no change and no report
  };
  // A dried style is the wrapped one with its sign turned, 98 to -98 and 96 to -96. The last three
  // rows change one condition each: a style that is not wrapped (50), running water, and the
  // bedroom's dryer in place of the village's.
  for (const Case& c : {Case{"Obj_P154_Towel001", 98, false, -98}, Case{"Obj_P154_Towel002", 96, false, -96},
                        Case{"HairTool_P102_007", 98, false, -98}, Case{"Obj_P154_Towel001", 50, false, 0},
                        Case{"Obj_P154_Towel001", 98, true, 0}, Case{"HairTool_P003_007", 98, false, 0}}) {
    SCOPED_TRACE(std::string(c.tool) + " on " + std::to_string(c.style) + (c.waterRuns ? " under water" : ""));
    Journal().clear();
    analytics.clear();
    Doll doll = MakeDoll();
    // Set on the field and not through ChangeHair, so the journal stays empty until the tool acts.
    doll.deployers->style = c.style;
    SandboxObject* chair = Thing("Obj_P154_ShampooChair", "ShampooChair", {0, -1});
    SandboxSlot* seat = MakeSlot(chair, "HumanContainer", Tag::Seat, {0, 0}, {1, 1});
    // The chair's water is told by its "On" child, the one thing that differs between the dry and
    // the running case; "Off" stays active in both.
    GameObject* water = GameObject::Create("Water", chair->transform());
    GameObject::Create("Off", water->transform());
    GameObject::Create("On", water->transform())->SetActive(c.waterRuns);
    // The doll has to sit in the chair, since that is how her hair is tied to this chair's water.
    Hold(seat, doll.obj);
    SandboxObject* tool = MakeTool(c.tool);
    Hover(tool, doll);
    host.StepSeconds(0.6f);
    if (c.result == 0) {
      EXPECT_EQ(Restyles(), 0);
      // A refused tool must not be reported either, so analytics stays empty along with the
      // journal.
      EXPECT_TRUE(Events("interact").empty());
    } else {
      EXPECT_EQ(doll.deployers->style, c.result);
      EXPECT_EQ(Events("interact").size(), 1u);
    }
    // The doll sits in the chair's seat: it goes before the chair, which would take it along.
    engine::Object::DestroyImmediate(tool->gameObject());
    engine::Object::DestroyImmediate(doll.obj->gameObject());
    engine::Object::DestroyImmediate(chair->gameObject());
  }
}

TEST_F(HairToolTest, CurlersComeOffBesideTheDollAndTheHairLayersShowAgain) {
  Doll doll = MakeDoll("Npc_Adult001", {1, 0});
  // Placed where the doll's curlers slot is: she stands at x = 1 and the slot is 1.2 above her.
  SandboxObject* curlers = Thing("Obj_P003_HairRoll", "HairRoll", {1, 1.2f});
  GameObject* common = GameObject::Create("Common", curlers->transform());
  // Hidden first, so that finding it active later shows the removal turned it on.
  common->SetActive(false);
  Hold(doll.curlers, curlers);
  SandboxObject* tool = MakeTool("HairTool_P003_005");
  Hover(tool, doll);
  host.StepSeconds(0.6f);

  // The fixture makes all three hair layers inactive, so each one found active was switched on by
  // the removal.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(doll.layers->transform()->GetChild(i)->gameObject()->ActiveSelf());
  EXPECT_FALSE(doll.curlers->transform()->GetChild(0)->gameObject()->ActiveSelf()) << "the roll slot's Sprite";
  EXPECT_TRUE(common->ActiveSelf());
  EXPECT_TRUE(doll.curlers->objects().empty()) << "taken off";
  // Back under the world, so the curlers no longer move with the doll or go when she is destroyed.
  EXPECT_EQ(curlers->transform()->Parent(), world->transform());
  EXPECT_NEAR(curlers->transform()->Position().x, 1.0f, 1e-4f) << "beside the doll";
  // Taking the curlers off does not use up the hover: the same one still gives the tool's style.
  EXPECT_EQ(doll.deployers->style, 47);
}

TEST_F(HairToolTest, TheBrushWigglesFromAFifthOfASecondAfterTheDragStartUntilItsEnd) {
  Doll doll = MakeDoll();
  SandboxObject* brush = MakeTool("HairTool_P003_001", "Brush");
  brush->configs().drag.dragAngle = 20.0f;
  auto angle = [brush] {
    // Local angles are read as 0 to 360, so a tilt just below zero would come back as a large
    // number; 357 becomes -3 here, which keeps low and high comparable.
    float z = brush->transform()->LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  };
  brush->transform()->SetLocalEulerAngles({0, 0, 20});  // as the drag holds it
  Of(brush)->StartCustomActionDrag(nullptr, brush, nullptr);
  // Twelve frames of 1/64 s end just short of the 0.2 s delay, so the angle must still be the
  // drag's 20.
  host.Step(12);  // 0.1875 s
  EXPECT_NEAR(angle(), 20.0f, 1e-3f) << "still before the wiggle";
  // A second of frames after the first swing: between A - 3 and A + 6, and both reached.
  host.StepSeconds(0.15f);
  // Both start outside the swing, low above it and high below it, so the first sample replaces
  // them.
  float low = 90.0f, high = -90.0f;
  for (int i = 0; i < 64; ++i) {
    host.Step();
    low = std::min(low, angle());
    high = std::max(high, angle());
  }
  // With a drag angle of 20 the swing runs from 20 - 3 = 17 to 20 + 6 = 26. The half degree of
  // tolerance is there because frames need not fall exactly on the turning points.
  EXPECT_NEAR(low, 17.0f, 0.5f) << "A - 3";
  EXPECT_NEAR(high, 26.0f, 0.5f) << "A + 6";

  // Hovering over the hair as well, so that the last two checks show the brush giving neither a
  // style nor a working look there.
  Hover(brush, doll);
  Of(brush)->EndCustomActionDrag(nullptr, brush, nullptr);
  const float stopped = angle();
  host.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(angle(), stopped) << "the wiggle stops with the drag";
  EXPECT_EQ(Restyles(), 0) << "the brush styles nothing";
  EXPECT_FALSE(Working(brush));
}

TEST_F(HairToolTest, EachDryerLoopsItsOwnAnimationWhileDraggedAndStopsAtTheDragsEnd) {
  struct Case {
    const char* tool;
    const char* animation;
  };
  for (const Case& c : {Case{"HairTool_P003_007", "aniStart"}, Case{"HairTool_P102_007", "aniDrag"}}) {
    SandboxObject* dryer = MakeTool(c.tool);
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    // Both animations exist on both dryers, so the name check below shows which one the tool chose
    // and not merely which one was available.
    data->animations = {{"aniStart", 0.5f}, {"aniDrag", 0.5f}};
    auto* skeleton = GameObject::Create("Skeleton", dryer->mainSlot()->transform())->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = data;
    skeleton->Initialize(false);

    Of(dryer)->StartCustomActionDrag(nullptr, dryer, nullptr);
    // More than two lengths of a 0.5 s animation. The track time keeps growing across loops, so a
    // value above 1.0 shows it did not stop after one pass.
    host.StepSeconds(1.2f);
    engine::TrackEntry* playing = skeleton->GetCurrent(0);
    ASSERT_NE(playing, nullptr) << c.tool;
    EXPECT_EQ(playing->animationName(), c.animation) << c.tool;
    EXPECT_TRUE(playing->loop()) << c.tool;
    EXPECT_GT(playing->trackTime(), 1.0f) << c.tool << " goes on past its length";
    Of(dryer)->EndCustomActionDrag(nullptr, dryer, nullptr);
    host.Step();
    // Fetched again, since the entry held from before need not be the current one after the drag
    // ends. No entry, or an entry with no animation, both count as stopped.
    playing = skeleton->GetCurrent(0);
    EXPECT_TRUE(playing == nullptr || playing->animation() == nullptr) << c.tool << " stops with the drag";
    engine::Object::DestroyImmediate(dryer->gameObject());
  }
}

TEST_F(HairToolTest, ACurlingToolsAnimatorRunsOnlyWhileItIsOverTheHair) {
  Doll doll = MakeDoll();
  SandboxObject* curler = MakeTool("HairTool_P003_005");
  engine::Transform* looks = curler->mainSlot()->transform()->GetChild(0);
  auto* animator = looks->gameObject()->AddComponent<engine::Animator>();
  // Off at the start, so the hover has to be what turns it on.
  animator->SetEnabled(false);
  Hover(curler, doll);
  EXPECT_TRUE(animator->Enabled()) << "curling over her hair";
  // Stands in for the pose a running animator leaves behind. Switching the animator off would not
  // undo it, so the end of the contact has to put the look's rotation back to zero.
  looks->GetChild(0)->SetLocalEulerAngles({0, 0, 30});
  Of(curler)->EndCustomActionContact(doll.hair, curler, nullptr);
  EXPECT_FALSE(animator->Enabled()) << "taken off her hair";
  EXPECT_NEAR(looks->GetChild(0)->LocalEulerAngles().z, 0.0f, 1e-4f) << "its looks stand straight again";
}

TEST_F(HairToolTest, TheVillagesCombsSwapTheirTwoPicturesWhileDragged) {
  SandboxObject* comb = MakeTool("HairTool_P102_003");
  // The counterpart with the same last number: it gets the same drag but must keep picture A, so
  // the swap belongs to the village's comb alone.
  SandboxObject* bedroomComb = MakeTool("HairTool_P003_003");
  Of(comb)->StartCustomActionDrag(nullptr, comb, nullptr);
  Of(bedroomComb)->StartCustomActionDrag(nullptr, bedroomComb, nullptr);
  EXPECT_EQ(FirstSprite(comb), "B");
  EXPECT_EQ(FirstSprite(bedroomComb), "A");
  Of(comb)->EndCustomActionDrag(nullptr, comb, nullptr);
  EXPECT_EQ(FirstSprite(comb), "A");
}

TEST_F(HairToolTest, LetGoOverTheDollTheToolFallsOverTheBinTheBinTakesIt) {
  Doll doll = MakeDoll();
  SandboxObject* bin = Thing("Obj_P003_Ashbin", "P003Ashbin", {4, 0});
  for (SandboxSlot* receiver : {doll.hair, bin->mainSlot()}) {
    SCOPED_TRACE(receiver->sandboxObject()->Name());
    SandboxObject* tool = MakeTool("HairTool_P003_004");
    // A real contact behaviour this time, where the other tests pass null, because the result is
    // read from its status.
    auto* contact = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, receiver, tool);
    ASSERT_NE(contact, nullptr);
    contact->Start();
    // Enter comes before the let-go, as in a real drag, so over the doll's hair the working look
    // is on and the let-go has to take it off.
    Of(tool)->EnterCustomActionContact(receiver, tool, contact);
    Of(tool)->StartCustomActionContact(receiver, tool, contact);
    // One check for both receivers: the contact must have ended over the doll's hair, and must not
    // have ended over the bin, which still needs it to go on.
    EXPECT_EQ(contact->status() == Sandbox::BehaviourStatus::Ended, receiver == doll.hair);
    EXPECT_FALSE(Working(tool)) << "no working look left behind";
  }
}

}  // namespace
}  // namespace bedroom_test
