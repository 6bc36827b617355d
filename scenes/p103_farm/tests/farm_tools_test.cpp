// The farm's hand tools: the watering pot, the digging tools, the scissors, the insecticide and
// the magic bottle on pits, plants and insects; their working sound and what they report.

#include "scenes/p103_farm/custom_action_after_drag_planting_tool.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

using Runtime::P103::CustomActionAfterDragPlantingTool;
using Runtime::P103::PlatingTool;

// Hears the end of a hold on the adult it sits on.
class HoldProbe : public engine::Behaviour, public Sandbox::ICustomActionHold {
 public:
  void EnterCustomActionHold(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  void StartCustomActionHold(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  // Writes slot and object as one string, such as "HandR:" followed by the insect's name, so a
  // single comparison shows which hand let go and of what. Names are stored instead of pointers
  // because the held object may be destroyed right afterwards.
  void EndCustomActionHold(SandboxSlot* slot, SandboxObject* held, SandboxBehaviour*) override {
    ends.push_back(slot->Name() + ":" + held->Name());
  }
  std::vector<std::string> ends;
};

// Calls the tool's contact callbacks directly instead of moving the tool over a receiver, so a
// test decides on which frame a contact starts or ends. Time then advances through host.Step.
class ToolTest : public FarmFixture {
 protected:
  // Returns a tool that is already being dragged: the object gets its main slot, then the
  // component and its settings, then activation, one step and the start of the drag.
  CustomActionAfterDragPlantingTool* MakeTool(PlatingTool kind, const std::string& stopKey = "Tool_Stop") {
    SandboxObject* obj = NewObject("Tool", {5, 5, 0}, world->transform(),
                                   {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_Tool.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    auto* tool = obj->gameObject()->AddComponent<CustomActionAfterDragPlantingTool>();
    tool->tool = kind;
    tool->soundKey = "Tool_Work";
    tool->soundStopKey = stopKey;
    // The kind and both sound keys are in place before activation, so whatever the component reads
    // as it wakes is already set.
    Activate(obj);
    host.Step();
    tool->StartCustomActionDrag(nullptr, obj, nullptr);
    return tool;
  }
  static SandboxObject* ObjectOf(CustomActionAfterDragPlantingTool* tool) { return tool->GetComponent<SandboxObject>(); }
  static void Enter(CustomActionAfterDragPlantingTool* tool, SandboxSlot* receiver) {
    tool->EnterCustomActionContact(receiver, ObjectOf(tool), nullptr);
  }
  static void Leave(CustomActionAfterDragPlantingTool* tool, SandboxSlot* receiver) {
    tool->EndCustomActionContact(receiver, ObjectOf(tool), nullptr);
  }
  // Goes through the pit's current plant, so it may be called only while seed() is not null. After
  // a plant has been dug out or harvested there is no slot to find.
  static SandboxSlot* PlantSlot(PitController* pit) { return pit->seed()->FindSlot("SwitchContainer"); }
  using FarmFixture::ObjectOf;
};

TEST_F(ToolTest, TheWateringPotHeldOnASownPlantGrowsItOneStepEveryOneAndAHalfSeconds) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  Sow(pit);
  auto* pot = MakeTool(PlatingTool::WateringPot);
  // Drops what was reported while sowing and picking up the pot, so the one entry expected below
  // comes from the contact.
  analytics.clear();
  Enter(pot, PlantSlot(pit));
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0], (Lines{"interact", "P103", "2", "Contents/P103Planting/Prefabs/Object/Obj_P103_Tool.prefab",
                                 PitController::SeedPath(1)}));
  // The two steps straddle the threshold. 96 frames make 1.5 s, so one frame is 1/64 s: 95 frames
  // are about 1.48 s and leave the plant at 1, and the next frame raises it to 2.
  host.Step(95, kFrame);
  EXPECT_EQ(pit->seedState(), 1);
  host.Step(1, kFrame);
  EXPECT_EQ(pit->seedState(), 2);
  // Another 192 frames are 3 s, which is two more steps, 2 to 4, without entering again. One
  // contact keeps repeating its work.
  host.Step(96 * 2, kFrame);
  EXPECT_EQ(pit->seedState(), 4) << "4.5 s grow it three steps";

  PitController* other = MakePit("Pit_2", {3, 0});
  Sow(other);
  Enter(pot, PlantSlot(other));
  // Both halves are 64 frames, 1 s, so either wrong way of counting would show. If parked time
  // counted, 64 + 64 = 128 would pass 96 before the pot returns; if the count resumed, it would
  // pass 96 after. Only 64 + 32 frames in one unbroken contact reach it.
  host.Step(64, kFrame);
  Leave(pot, PlantSlot(other));
  host.Step(64, kFrame);
  EXPECT_EQ(other->seedState(), 1) << "a parked receiver does not count";
  Enter(pot, PlantSlot(other));
  host.Step(64, kFrame);
  EXPECT_EQ(other->seedState(), 1) << "coming back restarts the count";
  host.Step(32, kFrame);
  EXPECT_EQ(other->seedState(), 2);
}

TEST_F(ToolTest, TheShovelDigsAnUntouchedPitAndKeepsThrowingSoilWhileItStays) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  auto* shovel = MakeTool(PlatingTool::Shovel);
  // An untouched pit has no plant, so the contact goes to the pit's own main slot.
  Enter(shovel, pit->mainSlot.Get());
  EXPECT_TRUE(pit->soilParLoopState);
  EXPECT_EQ(ParticleCount(PitController::kSeedParticle), 1);
  // Digging takes the same 96 frames as watering, whereas the first soil particle is already there
  // on contact.
  host.Step(95, kFrame);
  EXPECT_EQ(pit->pitState(), 0);
  host.Step(1, kFrame);
  EXPECT_EQ(pit->pitState(), 1);
  EXPECT_EQ(Look(pit), "Hole");
  host.StepSeconds(1.1f);
  EXPECT_GE(ParticleCount(PitController::kSeedParticle), 4) << "one soil particle after the other";
  Leave(shovel, pit->mainSlot.Get());
  EXPECT_FALSE(pit->soilParLoopState);
  // The baseline is taken 0.6 s after the contact ends, so a throw already under way at that
  // moment cannot upset the comparison over the next 2 s.
  host.StepSeconds(0.6f);
  const int thrown = ParticleCount(PitController::kSeedParticle);
  host.StepSeconds(2.0f);
  EXPECT_EQ(ParticleCount(PitController::kSeedParticle), thrown) << "the soil stops with the contact";
}

TEST_F(ToolTest, OnARipePlantTheShovelShakesOutEveryFruitAndOnAnUnripeOneItRemovesThePlant) {
  PitController* ripe = MakePit("Pit_1", {0, 0});
  Ripen(ripe);
  // The fruit is collected before digging because the list is reached through a plant that is
  // about to go. A Ref turns false once its object is destroyed, so the check below can tell fruit
  // that survived from fruit that went with the plant.
  std::vector<engine::Ref<SandboxObject>> fruit;
  for (SandboxObject* f : ripe->harvests()) fruit.emplace_back(f);
  auto* shovel = MakeTool(PlatingTool::Shovel);
  Enter(shovel, PlantSlot(ripe));
  EXPECT_EQ(ParticleCount(PitController::kScissorsPickParticle), 1);
  // Clears the sounds of the setup. A seeding sound heard while the pit was prepared would
  // otherwise be taken for one made by the digging.
  sounds.played.clear();
  host.Step(96, kFrame);
  EXPECT_EQ(ripe->seed(), nullptr);
  EXPECT_EQ(ripe->pitState(), 0);
  EXPECT_FALSE(Played(PitController::kSeedingSound)) << "a ripe plant goes without the seeding sound";
  ASSERT_EQ(fruit.size(), 3u);
  for (const engine::Ref<SandboxObject>& f : fruit) {
    ASSERT_TRUE(f);
    EXPECT_EQ(f->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
    EXPECT_TRUE(f->mainSlot()->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(f->transform()->IsChildOf(ObjectOf(ripe)->transform())) << "the fruit left the plant";
  }

  PitController* young = MakePit("Pit_2", {3, 0});
  Sow(young);
  // One watering takes the plant from state 1 to 2, so it has grown but is not ripe.
  Water(young, 1);
  EndParticles();
  Enter(shovel, PlantSlot(young));
  sounds.played.clear();
  host.Step(96, kFrame);
  EXPECT_EQ(young->seed(), nullptr);
  EXPECT_TRUE(Played(PitController::kSeedingSound)) << "an unripe plant goes with the seeding sound";
}

TEST_F(ToolTest, TheScissorsHarvestARipePlantAndTheFertilizerDoesNothing) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  Ripen(pit);
  auto* fertilizer = MakeTool(PlatingTool::Fertilizer);
  analytics.clear();
  Enter(fertilizer, PlantSlot(pit));
  Enter(fertilizer, pit->mainSlot.Get());
  // 3 s is twice the working time of the other tools, so a result that merely came late would show
  // up here.
  host.StepSeconds(3.0f);
  // The fertilizer takes on no receiver at all, as opposed to accepting the contact and then
  // having no effect.
  EXPECT_EQ(fertilizer->receiverCount(), 0u);
  EXPECT_TRUE(analytics.empty());
  EXPECT_EQ(pit->harvests().size(), 3u);

  auto* scissors = MakeTool(PlatingTool::Scissors);
  // Works on the same pit, which also shows that the fertilizer left the plant ready for harvest.
  Enter(scissors, PlantSlot(pit));
  host.Step(96, kFrame);
  EXPECT_EQ(pit->seed(), nullptr);
  EXPECT_EQ(pit->harvestState(), 0.0f);
}

TEST_F(ToolTest, TheInsecticideSparesACookedInsectAndEndsAnAdultsHoldOnTheOneItKills) {
  SandboxObject* adult = MakeObject("Mia", {-4, 0}, {1, 3}, {{"_variety", "Adult"}}, world->transform());
  auto* hold = adult->gameObject()->AddComponent<HoldProbe>();
  SandboxSlot* hand = MakeSlot(adult, "HandR", Tag::None, {0.5f, 0.5f}, {0.3f, 0.3f});
  // Creates an insect from the loaded prefab and cooks it, if asked, before the spray comes near.
  auto make = [&](bool cooked) {
    GameObject* go = engine::Object::Instantiate(static_cast<GameObject*>(content[PitController::InsectPath(1)]),
                                                 world->transform());
    auto* insect = go->GetComponent<SandboxObject>();
    if (cooked) insect->GetComponent<Runtime::P103::Cooked>()->Cooking();
    return insect;
  };
  SandboxObject* cooked = make(true);
  Hold(hand, cooked);
  auto* spray = MakeTool(PlatingTool::Insecticide);
  Enter(spray, cooked->mainSlot());
  // 2 s is longer than the 1.5 s a kill takes, so the cooked insect is spared and not just still
  // waiting.
  host.StepSeconds(2.0f);
  EXPECT_EQ(spray->receiverCount(), 0u);
  EXPECT_EQ(cooked->belongSlot(), hand);

  // Empties the hand first, so that the raw insect is the one object the hold can end on.
  hand->RemoveObject(cooked, world->transform());
  engine::Ref<SandboxObject> raw = make(false);
  // The name is copied while the insect exists, since it is needed after the kill.
  const std::string rawName = raw->Name();
  Hold(hand, raw.Get());
  Enter(spray, raw->mainSlot());
  host.Step(96, kFrame);
  EXPECT_TRUE(Played(CustomActionAfterDragPlantingTool::kInsectDieSound));
  EXPECT_EQ(hold->ends, (std::vector<std::string>{"HandR:" + rawName}));
  // Accepts a removed entry as well as one left behind that no longer points to an object.
  EXPECT_TRUE(hand->objects().empty() || !hand->objects()[0]);
  // One more step gives a deferred destruction time to finish before the reference is tested.
  host.Step();
  EXPECT_FALSE(raw) << "the killed insect is gone";
}

TEST_F(ToolTest, TheMagicBottleSparklesAGrownPlantOnceAndFollowsItsPicture) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  Sow(pit);
  auto* bottle = MakeTool(PlatingTool::MagicBottle);
  Enter(bottle, PlantSlot(pit));
  EXPECT_EQ(pit->magicPar(), nullptr) << "a sown plant is not sparkled";
  Water(pit, 1);
  Enter(bottle, PlantSlot(pit));
  // Entering twice without leaving must add neither a second particle nor a second receiver.
  Enter(bottle, PlantSlot(pit));
  EXPECT_EQ(ParticleCount(PitController::kMagicParticle), 1);
  EXPECT_EQ(bottle->receiverCount(), 1u);
  host.StepSeconds(3.0f);
  EXPECT_EQ(pit->seedState(), 2) << "the bottle only sparkles";
  Leave(bottle, PlantSlot(pit));
  EXPECT_EQ(bottle->receiverCount(), 0u);
}

TEST_F(ToolTest, TheWorkingSoundPlaysOnlyForAToolThatCanStopIt) {
  struct Case {
    const char* stopKey;
    std::vector<std::string> sounds;
  };
  // With the first key the work sound starts on contact and the stop sound follows when the tool
  // leaves; the second case expects neither of them.
  for (const Case& c : {Case{"Tool_Stop", {"Tool_Work", "Tool_Stop"}}, Case{"", {}}}) {
    PitController* pit = MakePit("Pit_1", {0, 0});
    Sow(pit);
    auto* pot = MakeTool(PlatingTool::WateringPot, c.stopKey);
    sounds.played.clear();
    Enter(pot, PlantSlot(pit));
    // Ten frames are about 0.16 s, far below the 96 that a growth step needs.
    host.Step(10, kFrame);
    Leave(pot, PlantSlot(pit));
    host.Step(10, kFrame);
    std::vector<std::string> toolSounds;
    // Keeps just the tool's own two keys, so sounds from the pit or the plant cannot disturb the
    // comparison.
    for (const std::string& s : sounds.played)
      if (s.rfind("Tool_", 0) == 0) toolSounds.push_back(s);
    EXPECT_EQ(toolSounds, c.sounds) << c.stopKey;
    EXPECT_FALSE(pot->isPlayingSound());
    // Both are removed at once because the next case builds another Pit_1 in the same place.
    engine::Object::DestroyImmediate(ObjectOf(pit)->gameObject());
    engine::Object::DestroyImmediate(pot->gameObject());
  }
}

}  // namespace
}  // namespace farm_test
