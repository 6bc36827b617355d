// The hair machines: their lists and how the arrows walk them, the preview and the card, and a run
// with a seated doll or an empty seat.

#include "scenes/hair_machines/tests/hair_machine_fixture.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"

namespace hair_machines_test {
namespace {

// ---- lists and steps -------------------------------------------------------------------------

TEST_F(HairMachineTest, TheOrdinaryListSkipsTheNumbersNoMachineOffers) {
  const std::vector<int>& list = HairMachineCore::faIndexSlots();
  // The numbers 1 to 118 less the twenty below make 98. With the order and both ends checked as
  // well, a style added or dropped by mistake shows up here.
  EXPECT_EQ(list.size(), 98u);
  for (int never : {38, 46, 47, 61, 73, 76, 78, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 96, 98})
    EXPECT_EQ(std::count(list.begin(), list.end(), never), 0) << never;
  EXPECT_EQ(list.front(), 1);
  EXPECT_EQ(list.back(), 118);
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  // All eight are among the numbers the ordinary list leaves out, so no style is offered by both
  // lists.
  EXPECT_EQ(HairMachineCore::spFaIndexSlots(), (std::vector<int>{83, 84, 85, 86, 87, 88, 89, 90}));
}

TEST_F(HairMachineTest, TwoPlainMachinesOfAPageStartAtOppositeEndsAndTheLeftArrowMovesThemOppositeWays) {
  Machine first = MakeMachine("Obj_HairMachineP102", "P102");
  Machine second = MakeMachine("Obj_HairMachine2P102", "P102", 3.0f);
  EXPECT_EQ(first.deployer()->hairIndex(), 118) << "the page's first machine walks its list backward";
  EXPECT_EQ(second.deployer()->hairIndex(), 1);
  // The same arrow on both: the first machine, walking backward, steps from 118 to 1, and the
  // second from 1 to 118.
  first.left->onClick().Invoke();
  second.left->onClick().Invoke();
  EXPECT_EQ(first.deployer()->hairIndex(), 1) << "forward past the last position wraps to the first";
  EXPECT_EQ(second.deployer()->hairIndex(), 118) << "back from the first position wraps to the last";
  second.right->onClick().Invoke();
  EXPECT_EQ(second.deployer()->hairIndex(), 1);
  EXPECT_TRUE(log.Contains("[HairMachine] hairIndex : 1"));
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "Common_Button"), 3);
  // The last press was on the second machine, so the last report carries the path MakeMachine gave
  // that one.
  EXPECT_EQ(analytics.back(), (Lines{"interact", "P102", "1", "Objects/Obj_HairMachine2P102.prefab"}));
}

TEST_F(HairMachineTest, AFullWalkShowsEveryOrdinaryStyleOnceAndTheCardWrapsBothWays) {
  // Made only to be the page's first machine, which takes the backward walk. The one under test
  // then starts at style 1 and its right arrow goes forward.
  MakeMachine("Obj_HairMachineP102", "P102");
  Machine m = MakeMachine("Obj_HairMachine2P102", "P102", 3.0f);
  std::vector<int> shown;
  // As many presses as there are styles: the walk goes from 2 up to 118 and its last step wraps to
  // 1. Sorted, the styles seen must equal the list, so none was skipped or shown twice.
  for (int i = 0; i < 98; ++i) {
    m.right->onClick().Invoke();
    shown.push_back(m.deployer()->hairIndex());
  }
  EXPECT_EQ(shown.back(), 1);
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, HairMachineCore::faIndexSlots());

  // An arrow moves the card along with the style. From card 5 the right arrow wraps to 0, and the
  // left one goes back to 5.
  m.deployer()->SetIconBgIndex(5);
  m.right->onClick().Invoke();
  EXPECT_EQ(m.deployer()->IconBgIndex(), 0);
  m.left->onClick().Invoke();
  EXPECT_EQ(m.deployer()->IconBgIndex(), 5);
}

TEST_F(HairMachineTest, ACardIsOneToFiveAtCreation) {
  // The card is drawn at random, so several machines are made. Card 0 is not among the starting
  // cards, though the arrows do reach it.
  for (int i = 0; i < 12; ++i) {
    Machine m = MakeMachine("Obj_HairMachine" + std::to_string(i), "P102", static_cast<float>(i) * 2);
    EXPECT_GE(m.deployer()->IconBgIndex(), 1);
    EXPECT_LE(m.deployer()->IconBgIndex(), 5);
  }
}

TEST_F(HairMachineTest, TheSalonsSpecialMachineStepsThroughTheVariantsOfEachStyle) {
  ClothManager::instance()->IsNextHairMachineReverseIndex = false;
  struct Case {
    const char* arrows;  // l and r pressed from the start
    int hair, variant;
  };
  // Style 83 has four variants, so the fourth left press moves on to 84. A right press from the
  // start wraps to the last variant of the last style, 90 with variant 3, and one from 84 goes
  // back to 83 with variant 4, not 1.
  const Case cases[] = {{"", 83, 1},      {"l", 83, 2},    {"ll", 83, 3},   {"lll", 83, 4}, {"llll", 84, 1},
                        {"r", 90, 3},     {"rr", 90, 2},   {"llllr", 83, 4}};
  for (const Case& c : cases) {
    // A new machine for each case, as the presses are counted from the starting style.
    Machine m = MakeMachine("Obj_HairMachineSp", "P154Sp");
    for (const char* a = c.arrows; *a; ++a) (*a == 'l' ? m.left : m.right)->onClick().Invoke();
    EXPECT_EQ(m.salon()->hairIndex(), c.hair) << c.arrows;
    EXPECT_EQ(m.salon()->HairSpIndex(), c.variant) << c.arrows;
    GameObject::DestroyImmediate(m.obj->gameObject());
  }
  EXPECT_FALSE(ClothManager::instance()->IsNextHairMachineReverseIndex) << "the salon's machines leave the flag alone";
  EXPECT_TRUE(analytics.empty()) << "the salon's arrows send nothing";
}

TEST_F(HairMachineTest, TheSalonsOrdinaryMachineStepsForwardWithTheLeftArrow) {
  Machine m = MakeMachine("Obj_HairMachine", "P154");
  EXPECT_EQ(m.deployer()->hairIndex(), 1);
  m.left->onClick().Invoke();
  EXPECT_EQ(m.deployer()->hairIndex(), 2);
  // From style 2 the first press returns to 1 and the second wraps to 118.
  m.right->onClick().Invoke();
  m.right->onClick().Invoke();
  EXPECT_EQ(m.deployer()->hairIndex(), 118);
}

// ---- preview and card ------------------------------------------------------------------------

TEST_F(HairMachineTest, ThePreviewShowsTheChosenHairMovedByItsSheetsOffsetOnce) {
  ClothManager::instance()->IsNextHairMachineReverseIndex = false;
  Sheet(HairSheet(1, "faD"), "cloth001_faD", {20, 10});
  // The offset has the opposite sign and another size, so a leftover of the first sheet's offset
  // would show in the position after the change.
  Sheet(HairSheet(2, "faD"), "cloth002_faD", {-40, 0});
  Machine m = MakeMachine("Obj_HairMachineP102", "P102");
  EXPECT_TRUE(Asked("Spines/Npc/images/hair/faD/cloth001_faD.dyn"));
  engine::Transform* faD = m.hair->Find("faD");
  // The hair's x scale is 0.5: an offset of 20 pixels moves the child 0.1.
  EXPECT_NEAR(faD->Position().x, 0.1f, 1e-5f);
  EXPECT_NEAR(faD->Position().y, 0.05f, 1e-5f);
  EXPECT_EQ(m.preview("faD")->sprite()->texture()->Name(), "cloth001_faD");
  // Loads the same picture again. If the offset were simply added once more, the child would stand
  // at 0.2.
  m.deployer()->LoadHairIcon();
  EXPECT_NEAR(faD->Position().x, 0.1f, 1e-5f) << "a refresh takes the old offset back first";
  m.right->onClick().Invoke();
  // Counted from the child's resting place: -40 pixels at half scale are -0.2. On top of the old
  // offset it would be -0.1.
  EXPECT_NEAR(faD->Position().x, -0.2f, 1e-5f);
  EXPECT_NEAR(faD->Position().y, 0.0f, 1e-5f);
  EXPECT_EQ(m.preview("faD")->sprite()->texture()->Name(), "cloth002_faD");
  // No sheet was made for this slot, so its picture cannot be found.
  engine::Transform* faH = m.hair->Find("faH");
  EXPECT_EQ(m.preview("faH")->sprite()->texture(), alpha0) << "a slot without its picture shows the transparent one";
  EXPECT_EQ(faH->Position(), m.hair->Position()) << "and stays where it was";
}

TEST_F(HairMachineTest, TheCardComesFromTheMachinesOwnSetOfSix) {
  ClothManager::instance()->IsNextHairMachineReverseIndex = false;
  struct Case {
    const char* name;
    const char* subvariety;
    const char* sheet;  // for card 2
  };
  // Cards count from 0 and files from 1, so card 2 is file 003 or hp03. The P003 machine has its
  // own folder but uses the same file names as P102.
  const Case cases[] = {{"Obj_HairMachineP102", "P102", "Spines/Hairdressing/images/P102/Obj_P102_Hair003.dyn"},
                        {"Obj_HairMachineP003", "", "Spines/Hairdressing/images/P003/Obj_P102_Hair003.dyn"},
                        {"Obj_HairMachine", "P154", "Spines/Hairdressing/images/P154/hp03.dyn"}};
  for (const Case& c : cases) {
    Machine m = MakeMachine(std::string(c.name) + "(Clone)", c.subvariety);
    EXPECT_EQ(m.obj->gameObject()->Name(), c.name) << "the generator cuts the clone mark";
    m.deployer()->SetIconBgIndex(2);
    // Emptied after the start, which may have asked for pictures already, so that only the load
    // below counts.
    asked.clear();
    m.deployer()->LoadHairIcon();
    EXPECT_TRUE(Asked(c.sheet)) << c.name;
    GameObject::DestroyImmediate(m.obj->gameObject());
  }
}

// ---- the run ---------------------------------------------------------------------------------

class HairMachineRunTest : public HairMachineTest {
 protected:
  // Plain machines made first in these tests start at style 1 and go forward with the right arrow,
  // so the presses can be counted from there.
  HairMachineRunTest() { ClothManager::instance()->IsNextHairMachineReverseIndex = false; }
  // The lowest local y the machine reaches in a run.
  float LowestDuringRun(const Machine& m) {
    // Watches 120 frames of a sixtieth of a second, two seconds in all, which outlasts a run. The
    // run is over when this returns, so callers can check the rest height straight away.
    float lowest = m.obj->transform()->LocalPosition().y;
    for (int frame = 0; frame < 120; ++frame) {
      host.Step(1, 1.0f / 60.0f);
      lowest = std::min(lowest, m.obj->transform()->LocalPosition().y);
    }
    return lowest;
  }
};

TEST_F(HairMachineRunTest, AChildDollBringsTheMachineFurtherDownThanAnAdult) {
  for (int npc : {12, 13}) {
    // The first machine is still standing in the second round, so the child's machine is placed
    // four units aside.
    Machine m = MakeMachine("Obj_HairMachineP102", "P102", npc == 12 ? 0.0f : 4.0f);
    SeatDoll(m, npc, 7);
    m.execute->onClick().Invoke();
    // The adult's run ends at the height of "EndPos"; the child's goes 0.35 below it.
    EXPECT_NEAR(LowestDuringRun(m), npc == 12 ? -1.0f : -1.35f, 1e-4f) << npc;
    EXPECT_NEAR(m.obj->transform()->LocalPosition().y, 0.0f, 1e-5f) << "back at rest";
    EXPECT_TRUE(m.deployer()->canExecute());
  }
}

TEST_F(HairMachineRunTest, TheDollIsLockedWithItsColliderOffUntilTheMachineIsBackUp) {
  Machine m = MakeMachine("Obj_HairMachineP102", "P102");
  Doll d = SeatDoll(m, 12, 7);
  // The collider of the doll's main slot, taken before the run while it is still on, to be watched
  // through the whole run.
  auto* collider = d.obj->mainSlot()->gameObject()->GetComponent<engine::Collider2D>();
  m.execute->onClick().Invoke();
  EXPECT_FALSE(m.deployer()->canExecute());
  EXPECT_FALSE(collider->Enabled());
  EXPECT_TRUE(d.obj->interactiveLockers().AnyPresent());
  host.StepSeconds(0.5f);
  EXPECT_FALSE(collider->Enabled()) << "still rising";
  RunToEnd();
  EXPECT_TRUE(collider->Enabled());
  EXPECT_FALSE(d.obj->interactiveLockers().AnyPresent());
  EXPECT_TRUE(m.deployer()->canExecute());
}

TEST_F(HairMachineRunTest, ARunGivesTheHairTakesOffRollerAndHeadWearAndReportsTheDressUp) {
  Machine m = MakeMachine("Obj_HairMachineP102", "P102");
  // Eleven steps from style 1 lead to style 12, which differs from the 7 the doll will wear, so
  // the run has a hair to change.
  for (int i = 0; i < 11; ++i) m.right->onClick().Invoke();
  ASSERT_EQ(m.deployer()->hairIndex(), 12);
  // A floor under the stool only, so that what is taken off must fall at the seat's parent.
  SandboxObject* floor = NewObject("Floor", {0, -3, 0}, world->transform(), {{"_variety", "Ground"}});
  // Room for nine objects, so the roller and the hat can both land on it.
  NewSlot(floor, "Body", {0, 0, 0}, {0.3f, 0.3f}, {{"_isMain", true}, {"_slotTag", 90}, {"_slotType", 2}, {"_maxObjectCount", 9}});
  Activate(floor);
  Doll d = SeatDoll(m, 12, 7);
  SandboxObject* roller = MakeObject("Roller", {0, 0}, {0.1f, 0.1f});
  SandboxObject* hat = MakeObject("Hat", {0, 0}, {0.1f, 0.1f});
  Hold(d.hairroll, roller);
  Hold(d.headWear, hat);
  // Worn at half size, to see that taking the roller off brings its scale back to 1.
  roller->transform()->SetLocalScale({0.5f, 0.5f, 1});
  // Cleared once everything is set up, so that the first and last entries below belong to the run.
  analytics.clear();
  sounds.played.clear();
  m.execute->onClick().Invoke();
  // Sent on the press itself, before any time passes, with the doll's path after the machine's.
  EXPECT_EQ(analytics.front(), (Lines{"interact", "P102", "1", "Objects/Obj_HairMachineP102.prefab", "Contents/P102Snow/Prefabs/Npc/Npc012.prefab"}));
  RunToEnd();
  EXPECT_EQ(d.cloth()->calls, (Lines{"ChangeHair 12 saved"}));
  EXPECT_EQ(analytics.back(), (Lines{"dressup", "Npc012", "1", "hairdressing_012"}));
  EXPECT_EQ(Lines(sounds.played.begin(), sounds.played.begin() + 2), (Lines{"P102Ice_Hair", "Particle_DressUp"}));
  for (SandboxObject* worn : {roller, hat}) {
    EXPECT_TRUE(d.hairroll->objects().empty() && d.headWear->objects().empty());
    EXPECT_EQ(worn->transform()->LocalScale(), Vector3(1, 1, 1));
  }
  EXPECT_EQ(roller->belongSlot(), floor->mainSlot()) << "both fell onto the floor under the stool";
  EXPECT_EQ(hat->belongSlot(), floor->mainSlot());
  EXPECT_FALSE(log.Contains("Cast target behaviour is null"));
}

TEST_F(HairMachineRunTest, ARunOnTheSameHairStillTakesOffTheRollerButChangesNothingElse) {
  Machine m = MakeMachine("Obj_HairMachineP102", "P102");
  // The doll already wears style 1, the one the machine starts with.
  Doll d = SeatDoll(m, 12, 1);
  SandboxObject* roller = MakeObject("Roller", {0, 0}, {0.1f, 0.1f});
  Hold(d.hairroll, roller);
  sounds.played.clear();
  analytics.clear();
  PullBy(m, {0, -5});
  RunToEnd();
  EXPECT_TRUE(d.hairroll->objects().empty());
  EXPECT_TRUE(d.cloth()->calls.empty());
  // Only the machine's own sound; the "Particle_DressUp" of a real change is missing.
  EXPECT_EQ(sounds.played, Lines{"P102Ice_Hair"});
  EXPECT_EQ(analytics.size(), 1u) << "no dressup";
}

TEST_F(HairMachineRunTest, AnEmptySeatRunsAShortCycleWithItsOwnSound) {
  Machine m = MakeMachine("Obj_HairMachineP102", "P102");
  analytics.clear();
  m.execute->onClick().Invoke();
  EXPECT_EQ(sounds.played.back(), "P102Ice_Hair_02");
  EXPECT_EQ(analytics, (std::vector<Lines>{{"interact", "P102", "1", "Objects/Obj_HairMachineP102.prefab"}}));
  // With no doll to measure, the machine goes down as far as it does for an adult.
  EXPECT_NEAR(LowestDuringRun(m), -1.0f, 1e-4f);
  RunToEnd();
  EXPECT_TRUE(m.deployer()->canExecute());
}

TEST_F(HairMachineRunTest, OnlyADownwardPullStartsARunAndNoneDuringARun) {
  Machine m = MakeMachine("Obj_HairMachineP102", "P102");
  // Upward and sideways, neither of which has a downward part.
  for (Vector2 delta : {Vector2(0, 4), Vector2(6, 0)}) {
    PullBy(m, delta);
    EXPECT_TRUE(m.deployer()->canExecute()) << delta.x << "," << delta.y;
  }
  // A predicate that answers true makes the machine itself draggable, and then even a downward
  // pull must not start a run.
  m.obj->dragPredicate = [] { return true; };
  PullBy(m, {0, -4});
  EXPECT_TRUE(m.deployer()->canExecute()) << "not while the machine itself may be dragged";
  m.obj->dragPredicate = nullptr;
  PullBy(m, {0, -4});
  EXPECT_FALSE(m.deployer()->canExecute());
  // The run that has just started played its own sound, so the list is emptied before the pull and
  // the presses that must stay silent.
  sounds.played.clear();
  PullBy(m, {0, -4});
  m.execute->onClick().Invoke();
  m.left->onClick().Invoke();
  EXPECT_TRUE(sounds.played.empty()) << "a second run and the arrows wait";
  RunToEnd();
  EXPECT_TRUE(m.deployer()->canExecute());
}

TEST_F(HairMachineRunTest, ADollTakenAwayDuringARunIsSkippedAndTheMachineStillComesBack) {
  Machine m = MakeMachine("Obj_HairMachineP102", "P102");
  // Style 2 against the doll's 7, so a hair change is due when the doll disappears.
  m.right->onClick().Invoke();
  Doll d = SeatDoll(m, 12, 7);
  m.execute->onClick().Invoke();
  // The run is under way but has not yet come to the hair change, and the doll is destroyed
  // outright rather than lifted off its seat.
  host.StepSeconds(0.1f);
  GameObject::DestroyImmediate(d.obj->gameObject());
  RunToEnd();
  EXPECT_TRUE(log.Contains("the doll left before the hair change"));
  EXPECT_TRUE(m.deployer()->canExecute());
  EXPECT_NEAR(m.obj->transform()->LocalPosition().y, 0.0f, 1e-5f);
}

TEST_F(HairMachineRunTest, TheSalonsSpecialMachineChangesTheHairOnlyForANewStyleOrVariant) {
  Machine m = MakeMachine("Obj_HairMachineSp", "P154Sp");
  Doll d = SeatDoll(m, 12, 83);
  // Together with style 83 this is exactly what the special machine offers at its start. SeatDoll
  // sets only the style, so the variant is set here.
  d.cloth()->SetHairSpIndex(1);
  analytics.clear();
  m.execute->onClick().Invoke();
  RunToEnd();
  EXPECT_TRUE(d.cloth()->calls.empty()) << "the same style and variant";
  EXPECT_TRUE(analytics.empty()) << "the salon's runs with a doll send no interact";
  // Moves on to variant 2 of the same style, so the variant alone makes the difference.
  m.left->onClick().Invoke();
  m.execute->onClick().Invoke();
  RunToEnd();
  // The style is given again before the variant, although it has not changed. The recording
  // ChangeHair sets the variant back to 0, so only this order leaves 2 on the doll.
  EXPECT_EQ(d.cloth()->calls, (Lines{"ChangeHair 83 saved", "ChangeSpHair 83 2 saved"}));
  EXPECT_EQ(analytics, (std::vector<Lines>{{"dressup", "Npc012", "1", "hairdressing_083"}}));
}

TEST_F(HairMachineRunTest, TheSalonsOrdinaryMachineGivesTheFirstVariantToo) {
  Machine m = MakeMachine("Obj_HairMachine", "P154");
  // One step forward, from style 1 to 2. This machine's left arrow goes forward, unlike that of a
  // plain machine starting at 1.
  m.left->onClick().Invoke();
  Doll d = SeatDoll(m, 13, 7);
  m.execute->onClick().Invoke();
  RunToEnd();
  // Ordinary styles are not stepped by variant, yet the second call still comes, with variant 1.
  EXPECT_EQ(d.cloth()->calls, (Lines{"ChangeHair 2 saved", "ChangeSpHair 2 1 saved"}));
}

}  // namespace
}  // namespace hair_machines_test
