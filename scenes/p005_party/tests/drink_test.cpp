// The drink cup and its sources: filling under a machine, mixing, draining, the saved drink and
// its colour text, the level surface, and the drink stand's machines.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "scenes/p005_party/drink.h"
#include "scenes/p005_party/tests/party_fixture.h"
#include "state/sandbox_extensions.h"

namespace {

using namespace party_test;
using Cup = CustomActionAfterContactDrinkMachine;
using engine::Color;

// The two bodies differ by 0.6 in red and 0.4 in green, far more than the 0.02 that Near allows,
// so a half-blended colour can be told from both ends of a blend.
constexpr Color kCola{0.4f, 0.2f, 0.1f, 1.0f};
constexpr Color kColaTop{0.8f, 0.7f, 0.6f, 1.0f};
constexpr Color kJuice{1.0f, 0.6f, 0.0f, 1.0f};
constexpr Color kJuiceTop{1.0f, 1.0f, 0.8f, 1.0f};

// One stand with three machines is built for each test, while the tests make their own cups. An
// index i names the same machine in spouts, DrinkMechines and DrinkMechinesPar, so the three lists
// must grow together.
class DrinkTest : public PartyFixture {
 protected:
  DrinkTest() {
    liquidMat = Mat("Liquid", {{"_Angle", 0.0f}});
    standObj = MakeObject("Stand", {5, 0}, {2, 0.5f}, {{"_path", "Contents/P005Party/Prefabs/Obj_P005_DrinkStand.prefab"}});
    GameObject::Create("Sounds", standObj->transform());
    stand = standObj->gameObject()->AddComponent<DrinkMachineManager>();
    stand->m_slot = standObj->mainSlot();
    // The third machine pairs the cola body with the juice top, so no two machines share both
    // colours.
    for (auto [name, body, top] : {std::tuple{"DrinkMechine01", kCola, kColaTop}, std::tuple{"DrinkMechine02", kJuice, kJuiceTop},
                                   std::tuple{"DrinkMechine03", kCola, kJuiceTop}}) {
      GameObject* machine = GameObject::Create(name, standObj->transform());
      auto* data = machine->AddComponent<DrinkData>();
      data->currentcolor = body;
      data->sufacecolor = top;
      data->TopSaturate = 0.3f;
      // The cup touches a slot on this child, while DrinkData sits on the machine above it. The
      // cup therefore has to get from the slot to the machine, which the first test checks through
      // sandobj().
      GameObject* spout = GameObject::Create("Spout", machine->transform());
      spout->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
      spouts.push_back(spout);
      stand->DrinkMechines.emplace_back(machine);
      stand->DrinkMechinesPar.emplace_back(Effect("Pour", machine->transform()));
    }
    host.Step();
  }

  // Tests that read the cup's material step the host once after this call, because the cup makes
  // its own copy of liquidMat only later.
  SandboxObject* MakeCup(const std::string& name, const std::string& variety = "LiquidCup") {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, world->transform(),
                                   {{"_variety", variety}, {"_path", "Contents/P005Party/Prefabs/" + name + ".prefab"}});
    auto* liquid = GameObject::Create("Liquid", obj->transform())->AddComponent<engine::SpriteRenderer>();
    liquid->SetSharedMaterial(liquidMat);
    NewSlot(obj, "Main", {0, 0, 0}, {0.5f, 0.8f}, {{"_isMain", true}});
    auto* cup = obj->gameObject()->AddComponent<Cup>();
    cup->sp = liquid;
    // The blend takes half as long as the fill, so a test can see the colours finished while the
    // level is still rising.
    cup->addtime = 2.0f;
    cup->ColorMixtime = 1.0f;
    cup->startSoundEventName = "P005Party_pour";
    cup->stopSoundEventName = "P005Party_pour_Stop";
    cup->BottlesVariety = {"Bottle"};
    // Activated last, so the sprite, times, sound names and bottle list are already set when the
    // cup goes live.
    Activate(obj);
    return obj;
  }
  static Cup* CupOf(SandboxObject* obj) { return obj->GetComponent<Cup>(); }
  // The slot of machine i's spout as a receiver: a slot on the stand object below the machine.
  SandboxSlot* Spout(int i) {
    // The slot is added on the first call and found again on later ones, so entering and ending a
    // contact pass the same receiver.
    SandboxSlot* slot = spouts[i]->GetComponent<SandboxSlot>();
    if (slot == nullptr) {
      slot = spouts[i]->AddComponent<SandboxSlot>();
      Configure(slot, standObj->gameObject(), {{"_slotTag", static_cast<int>(Tag::Contact)}});
    }
    return slot;
  }
  // The numbering runs against the reading order: _Color1 is the body, from currentcolor, and
  // _Color0 the surface, from sufacecolor.
  static Color Body(SandboxObject* cup) { return CupOf(cup)->Mat()->GetColor("_Color1"); }
  static Color Top(SandboxObject* cup) { return CupOf(cup)->Mat()->GetColor("_Color0"); }
  // Each channel is compared by itself, alpha included, and a gap equal to eps already counts as
  // different.
  static bool Near(const Color& a, const Color& b, float eps = 0.02f) {
    return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps &&
           std::fabs(a.a - b.a) < eps;
  }
  bool Pouring(int i) const { return stand->DrinkMechinesPar[i]->isPlaying(); }

  engine::Material* liquidMat;
  SandboxObject* standObj;
  DrinkMachineManager* stand;
  std::vector<GameObject*> spouts;
};

TEST_F(DrinkTest, AnEmptyCupUnderAMachineTakesItsDrinkAtOnceAndFillsInItsTime) {
  SandboxObject* cup = MakeCup("Cup01");
  host.Step();
  EXPECT_FLOAT_EQ(CupOf(cup)->liquidprogress(), 0.0f);
  EXPECT_EQ(Body(cup), Color(0, 0, 0, 0)) << "nothing saved: empty and clear";
  EXPECT_NE(CupOf(cup)->Mat(), liquidMat) << "the cup's own material";

  int notEmpty = 0;
  // Added before the contact, because the event is raised inside EnterCustomActionContact: the
  // count is read below without a frame in between.
  CupOf(cup)->onNotEmpty.Add([&] { ++notEmpty; });
  CupOf(cup)->EnterCustomActionContact(Spout(0), cup, nullptr);
  EXPECT_EQ(CupOf(cup)->sandobj(), stand->DrinkMechines[0]->transform());
  EXPECT_EQ(Body(cup), kCola);
  EXPECT_EQ(Top(cup), kColaTop);
  EXPECT_FLOAT_EQ(CupOf(cup)->Mat()->GetFloat("_TopSaturate"), 0.3f);
  EXPECT_EQ(sounds.Count("P005Party_pour"), 1);
  EXPECT_EQ(notEmpty, 1);
  EXPECT_TRUE(Pouring(0));
  ASSERT_EQ(Interacts().size(), 1u);
  // Interacts() drops the leading "interact" entry, so index 2 here is entry 3 of the raw
  // analytics line. Under a machine it holds the cup and index 3 the source.
  EXPECT_EQ(Interacts()[0][2], cup->path());
  EXPECT_EQ(Interacts()[0][3], "DrinkMechine01") << "the machine's name, not its content path";

  host.StepSeconds(1.0f);
  // One second of the 2 s addtime is half the time, so the level should be the ease's value at
  // 0.5, which need not be 0.5 itself. The 0.03 leaves room for whole frames.
  const float halfway = CupOf(cup)->liquidprogress();
  EXPECT_NEAR(halfway, engine::EvaluateEase(engine::kDefaultTweenEase, 0.5f, 0, 0), 0.03f)
      << "the default ease of the tween facility";
  EXPECT_EQ(sounds.Count("P005Party_pour_Stop"), 0);
  CupOf(cup)->EndCustomActionContact(Spout(0), cup, nullptr);
  EXPECT_EQ(sounds.Count("P005Party_pour_Stop"), 1);
  EXPECT_FALSE(Pouring(0));
  EXPECT_EQ(CupOf(cup)->sandobj(), nullptr);
  // This brings the total to 2.5 s, past the 2 s the fill needed, so an unchanged level shows that
  // the fill was really stopped and not just slow.
  host.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(CupOf(cup)->liquidprogress(), halfway) << "taken away, the level stays";
  float saved = -1.0f;
  // The key reads as the main slot's name, the component's type and the value's name joined
  // together. Serialize() is not called here, so the cup must have written the entry itself, and
  // the -1 above cannot pass for a level.
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(cup->objectSerializeInfo(), "Main_CustomActionAfterContactDrinkMachineCurrent_Progress", saved));
  EXPECT_FLOAT_EQ(saved, halfway);
}

TEST_F(DrinkTest, AHalfFullCupUnderAnotherMachineFillsAndBlendsAndAFullOneStopsItsSoundOnce) {
  SandboxObject* cup = MakeCup("Cup01");
  host.Step();
  // Level and colours are written straight into the material, which gives an exact start without
  // pouring and raises no event.
  CupOf(cup)->Mat()->SetFloat("_Progress", 0.5f);
  CupOf(cup)->Mat()->SetColor("_Color1", kCola);
  CupOf(cup)->Mat()->SetColor("_Color0", kColaTop);

  CupOf(cup)->EnterCustomActionContact(Spout(1), cup, nullptr);
  EXPECT_EQ(Body(cup), kCola) << "a drink already there mixes";
  // At 0.5 s the 1 s blend is halfway and matches neither drink; at 1.1 s it is over.
  host.StepSeconds(0.5f);
  EXPECT_FALSE(Near(Body(cup), kCola));
  EXPECT_FALSE(Near(Body(cup), kJuice));
  host.StepSeconds(0.6f);
  EXPECT_TRUE(Near(Body(cup), kJuice)) << "blended in ColorMixtime";
  EXPECT_TRUE(Near(Top(cup), kJuiceTop));
  // The fill takes the whole addtime even from a half-full cup. Were the 2 s cut to the missing
  // half, the level would already be 1 at this point, 1.1 s in.
  EXPECT_LT(CupOf(cup)->liquidprogress(), 1.0f);
  EXPECT_EQ(sounds.Count("P005Party_pour_Stop"), 0);
  host.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(CupOf(cup)->liquidprogress(), 1.0f) << "full in addtime";
  // 2.2 s have passed and the contact has not ended, so the stop sound comes from the level being
  // full. The spare 0.2 s covers the few frames this check may lag.
  EXPECT_EQ(sounds.Count("P005Party_pour_Stop"), 1) << "at the full level, within five frames";
  host.StepSeconds(0.5f);
  EXPECT_EQ(sounds.Count("P005Party_pour_Stop"), 1) << "once";
  CupOf(cup)->EndCustomActionContact(Spout(1), cup, nullptr);

  // Full under a machine: no start sound, but the colours still blend.
  sounds.played.clear();
  // The cup now holds juice at level 1, so a blend back to cola can only come from this contact.
  CupOf(cup)->EnterCustomActionContact(Spout(0), cup, nullptr);
  EXPECT_EQ(sounds.Count("P005Party_pour"), 0);
  host.StepSeconds(1.1f);
  EXPECT_TRUE(Near(Body(cup), kCola));
}

TEST_F(DrinkTest, DrainingRaisesEmptyOnCompletionOrOnAKillNearEmpty) {
  SandboxObject* cup = MakeCup("Cup01");
  host.Step();
  int empty = 0, notEmpty = 0;
  CupOf(cup)->onEmpty.Add([&] { ++empty; });
  CupOf(cup)->onNotEmpty.Add([&] { ++notEmpty; });
  CupOf(cup)->Mat()->SetFloat("_Progress", 1.0f);

  // The third argument names the tween, which is how Tweens::Kill finds it below. The target lies
  // under zero, so the level passes empty before the tween completes.
  CupOf(cup)->ChangeMatData("_Progress", -0.05f, "drinker", 1.0f);
  host.StepSeconds(1.2f);
  EXPECT_EQ(empty, 1) << "on completion, once";

  struct Case {
    float from;
    int empties;
  };
  // The limit for counting as empty lies between the two starts: a drain killed at about 0.04
  // raises the event, one killed at about 0.3 does not.
  for (const Case& c : {Case{0.04f, 1}, Case{0.3f, 0}}) {
    // The listener from above is still attached, so the count starts again for each case.
    empty = 0;
    CupOf(cup)->Mat()->SetFloat("_Progress", c.from);
    CupOf(cup)->ChangeMatData("_Progress", -0.05f, "drinker", 10.0f);
    // One frame of a 10 s drain barely moves the level, so the kill finds it close to c.from.
    host.Step();
    engine::Tweens::Kill("drinker");
    EXPECT_EQ(empty, c.empties) << "killed from " << c.from;
  }
  EXPECT_EQ(notEmpty, 0);
  // The level is still about 0.3 here, so the event follows from a rise being asked for, not from
  // the cup having been empty.
  CupOf(cup)->ChangeMatData("_Progress", 0.5f, "filler", 1.0f);
  EXPECT_EQ(notEmpty, 1) << "at once";
}

TEST_F(DrinkTest, ACoveredCupNeverFillsAndACupStaysInAnAshBin) {
  SandboxObject* covered = MakeCup("Covered", "LiquidCupCovered");
  host.Step();
  CupOf(covered)->EnterCustomActionContact(Spout(0), covered, nullptr);
  // Longer than the 2 s addtime, so a fill that had started would show in the level.
  host.StepSeconds(2.5f);
  EXPECT_FLOAT_EQ(CupOf(covered)->liquidprogress(), 0.0f);
  EXPECT_EQ(sounds.Count("P005Party_pour"), 0);

  SandboxObject* cup = MakeCup("Cup01");
  SandboxObject* bin = MakeObject("Bin", {10, 0}, {2, 2}, {{"_variety", "P003Ashbin"}});
  // Begin has already started the contact, so finding it still Started afterwards means the cup's
  // handler did not end it.
  SandboxBehaviour* contact = Begin(BehaviourType::Contact, bin->mainSlot(), cup);
  CupOf(cup)->StartCustomActionContact(bin->mainSlot(), cup, contact);
  EXPECT_EQ(contact->status(), BehaviourStatus::Started);
}

TEST_F(DrinkTest, ABottleHeldOverTheCupPoursItsDrink) {
  SandboxObject* cup = MakeCup("Cup01");
  SandboxObject* bottle = MakeObject("Bottle01", {0, 1}, {0.3f, 0.8f}, {{"_variety", "Bottle"}});
  auto* data = bottle->gameObject()->AddComponent<DrinkData>();
  data->currentcolor = kJuice;
  data->sufacecolor = kJuiceTop;
  host.Step();
  // The roles are swapped compared with a machine: the cup's own slot receives and the bottle is
  // the object brought to it. The bottle counts as a source because its variety is in
  // BottlesVariety.
  CupOf(cup)->EnterCustomActionContact(cup->mainSlot(), bottle, nullptr);
  EXPECT_EQ(Body(cup), kJuice);
  ASSERT_EQ(Interacts().size(), 1u);
  EXPECT_EQ(Interacts()[0][2], bottle->path());
  EXPECT_EQ(Interacts()[0][3], cup->path());
  host.StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(CupOf(cup)->liquidprogress(), 1.0f);
}

TEST_F(DrinkTest, TheDrinkIsSavedAsInvariantTextAndRestored) {
  SandboxObject* cup = MakeCup("Cup01");
  host.Step();
  CupOf(cup)->Mat()->SetColor("_Color1", Color(1, 1, 1, 1));
  CupOf(cup)->Mat()->SetColor("_Color0", Color(0.5f, 0.25f, 1, 1));
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // Copied into a string, since the next setlocale call may overwrite the buffer that `before`
  // points to.
  const std::string kept = before ? before : "C";
  // French is tried only when German is not installed. A failed setlocale changes nothing, so
  // without either the test still runs, but in the current locale.
  const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  CupOf(cup)->Serialize();
  // Put back before the first ASSERT, because a failing one leaves the test and the comma locale
  // would stay set for the tests after it.
  std::setlocale(LC_NUMERIC, kept.c_str());
  std::string text;
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(cup->objectSerializeInfo(), "Main_CustomActionAfterContactDrinkMachineCurrent_Color1", text));
  EXPECT_EQ(text, "1,1,1,1") << (comma ? "with a comma-decimal locale" : "no comma-decimal locale installed");
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(cup->objectSerializeInfo(), "Main_CustomActionAfterContactDrinkMachineCurrent_Color0", text));
  // White has no decimals and reads the same in every locale. Only this colour would show a comma:
  // 0.5 would become 0,5 and split into two numbers.
  EXPECT_EQ(text, "0.5,0.25,1,1");

  // A second cup restored from a record: the level and colours show once its material is made.
  SandboxObject* again = NewObject("Cup02", {0, 0, 0}, world->transform(), {{"_variety", "LiquidCup"}});
  auto* liquid = GameObject::Create("Liquid", again->transform())->AddComponent<engine::SpriteRenderer>();
  liquid->SetSharedMaterial(liquidMat);
  NewSlot(again, "Main", {0, 0, 0}, {0.5f, 0.8f}, {{"_isMain", true}});
  auto* cup2 = again->gameObject()->AddComponent<Cup>();
  cup2->sp = liquid;
  Activate(again);
  auto& record = again->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, "Main_CustomActionAfterContactDrinkMachineCurrent_Progress", 0.6f);
  Sandbox::Extensions::UpdateExtraData(record, "Main_CustomActionAfterContactDrinkMachineCurrent_Color1", std::string("0.5,0.25,1,1"));
  // Semicolons do not separate channels, so this text cannot yield four numbers. The good entries
  // beside it must still be restored.
  Sandbox::Extensions::UpdateExtraData(record, "Main_CustomActionAfterContactDrinkMachineCurrent_Color0", std::string("0.5;0.25"));
  // Called before the first frame, when the material is not made yet, so the cup has to hold the
  // values until the step below.
  cup2->Deserialize();
  host.Step();
  EXPECT_FLOAT_EQ(cup2->liquidprogress(), 0.6f);
  EXPECT_EQ(cup2->Mat()->GetColor("_Color1"), Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(cup2->Mat()->GetColor("_Color0"), Color(0, 0, 0, 0)) << "a bad text leaves the colour";
  EXPECT_TRUE(log.Contains("not four numbers"));
}

TEST(DrinkColourText, OnlyFourNumbersRead) {
  struct Case {
    const char* text;
    bool reads;
  };
  // Too few, too many, a word, nothing at all and an empty field are refused. "1,,1,1" has four
  // fields, but the empty one is not taken as 0.
  for (const Case& c : {Case{"0.5,0.25,1,1", true}, Case{"1,1,1", false}, Case{"1,1,1,1,1", false},
                        Case{"1,x,1,1", false}, Case{"", false}, Case{"1,,1,1", false}})
    EXPECT_EQ(Cup::ParseColorText(c.text).has_value(), c.reads) << c.text;
  // 0.1 and 0.3 have no exact binary form, so the text must be the short one, not something like
  // 0.100000001; whole channels carry no decimal point.
  EXPECT_EQ(Cup::ColorText(Color(0.1f, 0, 1, 0.3f)), "0.1,0,1,0.3");
}

TEST_F(DrinkTest, TheSurfaceStaysLevelAsTheCupTilts) {
  struct Case {
    float z;
    float angle;
  };
  // A tilt up to 180 is negated, and a larger one counts as a turn the other way: 330 is -30,
  // giving 30. Exactly 180 still belongs to the first side and gives -180.
  for (const Case& c : {Case{30, -30}, Case{330, 30}, Case{0, 0}, Case{180, -180}, Case{-90, 90}})
    EXPECT_NEAR(Cup::SurfaceAngle(c.z), c.angle, 1e-3f) << c.z;

  SandboxObject* cup = MakeCup("Cup01");
  host.Step();
  cup->transform()->SetLocalEulerAngles({0, 0, 30});
  host.Step(5);
  EXPECT_NEAR(CupOf(cup)->Mat()->GetFloat("_Angle"), -30.0f, 1e-3f) << "within five frames";
}

TEST_F(DrinkTest, TapsCycleTheMachinesAndTheShownOneIsKept) {
  EXPECT_EQ(stand->currentIndex(), 0);
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    standObj->mainSlot()->onClick().InvokeWithEventData(nullptr);
    shown.push_back(stand->currentIndex());
    // Exactly one machine is active after each tap.
    for (int m = 0; m < 3; ++m) EXPECT_EQ(stand->DrinkMechines[m]->ActiveSelf(), m == stand->currentIndex());
  }
  // With three machines the third tap wraps from 2 back to 0.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(sounds.Count("P007Magic_change"), 3);
  EXPECT_EQ(Spawns(DrinkMachineManager::kSwitchEffect), 3);
  EXPECT_FLOAT_EQ(spawned.back().instance->transform()->LocalPosition().y, 0.5f);

  // A fourth tap moves to index 1, which differs from both the starting index and the -1 below, so
  // the saved value must come from this tap.
  standObj->mainSlot()->onClick().InvokeWithEventData(nullptr);
  int32_t saved = -1;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(standObj->objectSerializeInfo(), "Body_DrinkMachineManager", saved));
  EXPECT_EQ(saved, 1);

  // The pouring effect follows the shown machine.
  stand->PlayDrinkMachinePar(true);
  EXPECT_TRUE(Pouring(1));
  EXPECT_FALSE(Pouring(0));
  stand->PlayDrinkMachinePar(false);

  Sandbox::Extensions::UpdateExtraData(standObj->objectSerializeInfo(), "Body_DrinkMachineManager", int32_t{2});
  stand->Deserialize();
  EXPECT_EQ(stand->currentIndex(), 2);
  EXPECT_TRUE(stand->DrinkMechines[2]->ActiveSelf());
  EXPECT_FALSE(stand->DrinkMechines[1]->ActiveSelf());

  // A saved index no machine has is logged and the shown machine stays.
  for (int32_t bad : {3, -1}) {
    // The valid indexes are 0 to 2, so 3 is just past the last machine and -1 just before the
    // first.
    Sandbox::Extensions::UpdateExtraData(standObj->objectSerializeInfo(), "Body_DrinkMachineManager", bad);
    stand->Deserialize();
    EXPECT_EQ(stand->currentIndex(), 2) << bad;
    EXPECT_TRUE(stand->DrinkMechines[2]->ActiveSelf()) << bad;
  }
  EXPECT_TRUE(log.Contains("is not one of its machines"));
}

// Built on PartyFixture because DrinkTest's constructor adds three machines. With an empty list
// there is no count to wrap the index around, so Switch() has to stop before stepping it.
TEST_F(PartyFixture, AStandWithoutMachinesDoesNotSwitch) {
  SandboxObject* standObj = MakeObject("Stand", {0, 0});
  GameObject::Create("Sounds", standObj->transform());
  auto* stand = standObj->gameObject()->AddComponent<DrinkMachineManager>();
  stand->Switch();
  EXPECT_EQ(stand->currentIndex(), 0);
  EXPECT_TRUE(log.Contains("lists no machines"));
}

}  // namespace
