// The looks of a solid food: chocolate and the grill, the grilling by odd frames, the saved look
// and the fall off slots that ask for it.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "scenes/shared/tests/food_fixture.h"
#include "state/sandbox_extensions.h"

namespace {

using namespace food_test;

// Checks a solid food's look from its creation to its saved record. The fixture's start-up
// attaches the look and the fall, and Food builds the object they attach to. State changes pull
// materials through the fixture's asset access, which logs each load, so tests can swap a material
// in `assets` before the change and count loads after it. Grilling needs the BBQ state first and
// SetBeginBBQ second; Grill then takes a frame number and a time step, so most of it can be tested
// without running frames.
class FoodLookTest : public FoodFixture {};

// Food adds neither component itself, so finding them shows that the start-up attached them when
// the object went live.
TEST_F(FoodLookTest, ASolidFoodGetsItsLookOnTheMainSlotAndItsFallOnTheObject) {
  SandboxObject* sausage = Food("Food_P005_Sausage01");
  ASSERT_NE(Look(sausage), nullptr);
  EXPECT_EQ(Look(sausage)->sandobj(), sausage);
  EXPECT_EQ(Look(sausage)->sp(), sausage->GetComponentInChildren<engine::SpriteRenderer>());
  EXPECT_NE(sausage->GetComponent<CustomActionFoodFall>(), nullptr);
  EXPECT_EQ(Look(sausage)->CurrentState(), FoodState::normal);

  // The juice is a giver like the sausage, but marked liquid.
  SandboxObject* juice = NewObject("Juice", {0, 0, 0}, world->transform(),
                                   {{"_configs", {{"feed", {{"isGiver", true}, {"isLiquid", true}}}}}});
  NewSlot(juice, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
  Activate(juice);
  EXPECT_EQ(juice->mainSlot()->GetComponent<ChangeFoodState>(), nullptr) << "a drink has no food look";
}

// Each row makes a new food, applies its steps in order with no frame between, and compares the
// state, the drawn material and the number of loads.
TEST_F(FoodLookTest, EachStateChangeLoadsItsLookOrRefusesIt) {
  struct Case {
    const char* what;
    const char* name;
    const char* variety;
    bool canEat;
    std::vector<FoodState> steps;
    FoodState state;
    // Equal to `state` in every row: after a change, accepted or refused, LastState has caught up
    // with the current state.
    FoodState last;
    const char* material;  // the drawn material's name afterwards
    int overcookLoads;
  };
  // The rows show the rules of change: a food that cannot be eaten refuses both looks, a repeated
  // BBQ loads nothing new, chocolate can be grilled but a grilled food cannot be coated, and going
  // back to normal makes the next BBQ load again. "Banana" has no chocolate among the assets and
  // gets the common one.
  const std::vector<Case> cases = {
      {"cannot be eaten", "Cake", "Food", false, {FoodState::BBQ, FoodState::Chocolate}, FoodState::normal,
       FoodState::normal, "", 0},
      {"grilled", "Sausage", "Food", true, {FoodState::BBQ}, FoodState::BBQ, FoodState::BBQ, "Unlit_Overcooked", 1},
      {"grilled twice", "Sausage", "Food", true, {FoodState::BBQ, FoodState::BBQ}, FoodState::BBQ, FoodState::BBQ,
       "Unlit_Overcooked", 1},
      {"grilled then coated", "Sausage", "Food", true, {FoodState::BBQ, FoodState::Chocolate}, FoodState::BBQ,
       FoodState::BBQ, "Unlit_Overcooked", 1},
      {"coated", "Banana", "Food", true, {FoodState::Chocolate}, FoodState::Chocolate, FoodState::Chocolate,
       "Food_P005_ManFoodCommon", 0},
      {"coated then grilled", "Banana", "Food", true, {FoodState::Chocolate, FoodState::BBQ}, FoodState::BBQ,
       FoodState::BBQ, "Unlit_Overcooked", 1},
      {"its own chocolate", "Food_P005_ManFood001", "Food", true, {FoodState::Chocolate}, FoodState::Chocolate,
       FoodState::Chocolate, "Food_P005_ManFood001", 0},
      {"grilled, set normal, grilled again", "Sausage", "Food", true, {FoodState::BBQ, FoodState::normal, FoodState::BBQ},
       FoodState::BBQ, FoodState::BBQ, "Unlit_Overcooked", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list grows with every load in the fixture, so it is emptied for each row.
    loads.clear();
    SandboxObject* food = Food(c.name, c.variety, "", c.canEat);
    for (FoodState s : c.steps) Look(food)->SetCurrentState(s);
    EXPECT_EQ(Look(food)->CurrentState(), c.state);
    EXPECT_EQ(Look(food)->LastState(), c.last);
    engine::Material* drawn = Drawn(food);
    // Only the start of the name is compared, since the renderer draws its own copy, whose name
    // may carry a suffix. A renderer without a material counts as an empty name.
    EXPECT_EQ(drawn ? drawn->Name().substr(0, std::string(c.material).size()) : std::string(), c.material);
    EXPECT_EQ(Loads(ChangeFoodState::kOverCookMaterial), c.overcookLoads);
    engine::Object::DestroyImmediate(food->gameObject());
  }
}

TEST_F(FoodLookTest, GrillingReadsTheLooksStartAndAShortPathFallsBackToTheCommonChocolate) {
  SandboxObject* sausage = Food("Sausage");
  Look(sausage)->SetCurrentState(FoodState::BBQ);
  // The numbering is shifted by one: Progress1 belongs to the shader's _Progress0, and Progress2
  // to _Progress1. The 0.1 is the start value the fixture gave the material.
  EXPECT_FLOAT_EQ(Look(sausage)->Progress1(), 0.1f) << "read back from the look's own material";
  EXPECT_FLOAT_EQ(Look(sausage)->Progress2(), 0.0f);
  // Grilling writes to this copy, so one food's progress does not show on others that load the
  // same asset.
  EXPECT_NE(Drawn(sausage), assets[ChangeFoodState::kOverCookMaterial]) << "the renderer's own copy";

  // This path has too few folders to work out a chocolate of its own, so the common one is used
  // and the log says why.
  SandboxObject* skewer = Food("Skewer01", "Skewer", "Food/Skewer.prefab");
  Look(skewer)->SetCurrentState(FoodState::Chocolate);
  EXPECT_EQ(Look(skewer)->path(), ChangeFoodState::kCommonChocolateMaterial);
  EXPECT_TRUE(log.Contains("too short")) << "logged";

  // The object's name differs from the material's, so the match must come from the file name in
  // the content path.
  SandboxObject* own = Food("Skewer02", "Skewer", "Contents/P005Party/Prefabs/Food_P005_ManFood001.prefab");
  Look(own)->SetCurrentState(FoodState::Chocolate);
  EXPECT_EQ(Look(own)->path(), kOwnChocolate);
}

// The float sum of `delta` / 1.5 taken until it reaches 1.
int CountedFramesPerPhase(float delta) {
  float p = 0.0f;
  int n = 0;
  while (p < 1.0f) {
    // Adds up in floats as grilling does, because the count depends on rounding: 0.1 / 1.5 is
    // about 0.0667, and fifteen of them may end just under 1 and need a sixteenth.
    p += delta / ChangeFoodState::kPhaseSeconds;
    ++n;
  }
  return n;
}

TEST_F(FoodLookTest, GrillingCountsOddFramesBrownsThenBurnsAndEndsAsBadFood) {
  // Replaced before the state change that loads it, so both phases start at 0 and the counted
  // number of frames fits.
  assets[ChangeFoodState::kOverCookMaterial] = Mat("Unlit_Overcooked", {{"_Progress0", 0.0f}, {"_Progress1", 0.0f}});
  SandboxObject* sausage = Food("Sausage");
  ChangeFoodState* look = Look(sausage);
  look->SetCurrentState(FoodState::BBQ);
  // Frame 1 is odd, so the missing BeginBBQ is the one thing holding it back.
  look->Grill(1, 0.1f);
  EXPECT_FLOAT_EQ(look->Progress1(), 0.0f) << "nothing before BeginBBQ";
  look->SetBeginBBQ(true);
  look->Grill(2, 0.1f);
  EXPECT_FLOAT_EQ(look->Progress1(), 0.0f) << "an even frame changes nothing";

  const int phase = CountedFramesPerPhase(0.1f);
  EXPECT_GE(phase, 15);
  EXPECT_LE(phase, 16);
  int64_t frame = 1;
  // Stepping the number by two keeps each call on an odd frame, so every call counts.
  for (int i = 0; i < phase; ++i, frame += 2) look->Grill(frame, 0.1f);
  EXPECT_GE(look->Progress1(), 1.0f);
  EXPECT_FLOAT_EQ(look->Progress2(), 0.0f) << "browning first";
  EXPECT_FLOAT_EQ(Drawn(sausage)->GetFloat("_Progress0"), look->Progress1());
  // One frame short of the full phase; the single call after it takes Progress2 over 1.
  for (int i = 0; i < phase - 1; ++i, frame += 2) look->Grill(frame, 0.1f);
  EXPECT_LT(look->Progress2(), 1.0f);
  look->Grill(frame, 0.1f);
  frame += 2;
  EXPECT_GE(look->Progress2(), 1.0f);
  EXPECT_FLOAT_EQ(Drawn(sausage)->GetFloat("_Progress1"), look->Progress2());
  EXPECT_TRUE(look->BeginBBQ());
  EXPECT_FALSE(sausage->configs().feed.isBadFood);
  // Reaching 1 does not end the grilling yet. The next odd frame finds both phases full, stops it
  // and marks the food bad, so the whole run takes 2 * phase + 1 counted frames, 31 for a phase of
  // 15.
  look->Grill(frame, 0.1f);
  EXPECT_FALSE(look->BeginBBQ());
  EXPECT_TRUE(sausage->configs().feed.isBadFood) << "burnt during play";
  // Burning during play leaves the food a giver; restoring a burnt food from its record takes that
  // away.
  EXPECT_TRUE(sausage->configs().feed.isGiver) << "and still a giver";
}

TEST_F(FoodLookTest, TheFrameLoopGrillsOnlyOnOddFrames) {
  assets[ChangeFoodState::kOverCookMaterial] = Mat("Unlit_Overcooked", {{"_Progress0", 0.0f}, {"_Progress1", 0.0f}});
  SandboxObject* sausage = Food("Sausage");
  Look(sausage)->SetCurrentState(FoodState::BBQ);
  Look(sausage)->SetBeginBBQ(true);
  int odd = 0;
  for (int i = 0; i < 10; ++i) {
    host.Step(1, 0.1f);
    // Parity is read from the engine's own frame number, as the test does not know where the count
    // starts. Five odd frames of ten give 5 * 0.1 / 1.5, about 0.333.
    odd += engine::Time::FrameCount() % 2 != 0;
  }
  EXPECT_NEAR(Look(sausage)->Progress1(), odd * 0.1f / 1.5f, 1e-4f);
}

TEST_F(FoodLookTest, TheLookIsSavedUnderTheMainSlotAndRestored) {
  SandboxObject* sausage = Food("Sausage");
  Look(sausage)->Serialize();
  int32_t state = -1;
  // The key begins with the name of the slot that carries the look, here "Main".
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(sausage->objectSerializeInfo(), "Main_ChangeFoodStateFoodState", state));
  EXPECT_EQ(state, 0);
  float p = -1.0f;
  EXPECT_FALSE(Sandbox::Extensions::GetExtraData(sausage->objectSerializeInfo(), "Main_ChangeFoodStateFoodStatePro1", p))
      << "progress only for a grilled food";

  Look(sausage)->SetCurrentState(FoodState::BBQ);
  Look(sausage)->Serialize();
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(sausage->objectSerializeInfo(), "Main_ChangeFoodStateFoodStatePro1", p));
  EXPECT_FLOAT_EQ(p, 0.1f);

  // A burnt food restored: its look and progress, and no giver any more.
  SandboxObject* burnt = Food("Burnt");
  auto& record = burnt->objectSerializeInfo();
  // 2 is the stored value of BBQ, as the check after Deserialize shows; normal is stored as 0.
  Sandbox::Extensions::UpdateExtraData(record, "Main_ChangeFoodStateFoodState", int32_t{2});
  Sandbox::Extensions::UpdateExtraData(record, "Main_ChangeFoodStateFoodStatePro1", 1.0f);
  Sandbox::Extensions::UpdateExtraData(record, "Main_ChangeFoodStateFoodStatePro2", 1.0f);
  Look(burnt)->Deserialize();
  EXPECT_EQ(Look(burnt)->CurrentState(), FoodState::BBQ);
  EXPECT_FLOAT_EQ(Drawn(burnt)->GetFloat("_Progress1"), 1.0f);
  // Both progress values are 1, so the food counts as burnt and is restored as no giver.
  EXPECT_FALSE(burnt->configs().feed.isGiver);
  EXPECT_FALSE(Look(burnt)->BeginBBQ()) << "grilling waits for the plate";

  // Without progress entries the freshly loaded look's values stay.
  SandboxObject* bare = Food("Bare");
  // Only the state is recorded, so progress stays at the 0.1 read from the loaded material; that
  // is not burnt, and the food remains a giver.
  Sandbox::Extensions::UpdateExtraData(bare->objectSerializeInfo(), "Main_ChangeFoodStateFoodState", int32_t{2});
  Look(bare)->Deserialize();
  EXPECT_FLOAT_EQ(Look(bare)->Progress1(), 0.1f);
  EXPECT_FLOAT_EQ(Drawn(bare)->GetFloat("_Progress0"), 0.1f);
  EXPECT_TRUE(bare->configs().feed.isGiver);
}

TEST_F(FoodLookTest, AFoodTouchingAnAutoFallSlotFallsAtOnce) {
  MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
  Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
  Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  // The table keeps its default contact settings, with which a food falls; the tray differs by
  // autoFall being off.
  SandboxObject* table = MakeObject("Table", {0, 0}, {2, 2});
  SandboxObject* tray = MakeObject("Tray", {3, 0}, {2, 2});
  tray->mainSlot()->configs().contact.autoFall = false;
  SandboxObject* sausage = Food("Sausage");
  auto* fall = sausage->GetComponent<CustomActionFoodFall>();

  SandboxBehaviour* contact = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, table->mainSlot(), sausage);
  contact->Start();
  Take();
  fall->StartCustomActionContact(table->mainSlot(), sausage, contact);
  // The order matters: the contact ends before the ground behaviour is entered and started.
  EXPECT_EQ(Take(), (Lines{"Contact.end", "Ground.enter", "Ground.start"}));

  SandboxBehaviour* stays = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, tray->mainSlot(), sausage);
  stays->Start();
  Take();
  fall->StartCustomActionContact(tray->mainSlot(), sausage, stays);
  // An empty journal together with a contact still in Started shows that the callback left the
  // food where it was.
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(stays->status(), BehaviourStatus::Started);
}

}  // namespace
