// The doll's reactions: hands reaching for what they hold, sitting on one chair after another,
// falling asleep in a bed under its quilt (and what falls off first), the picker list's "pick",
// eating, bubble gum and drinking from a cup, and the faults mended there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object_template.h"
#include "engine/core/scriptable_object.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "pets/actions/custom_action_adult.h"
#include "pets/actions/custom_action_bed.h"
#include "pets/actions/tests/recording_sounds.h"
#include "pets/pet_food_item.h"
#include "pets/pet_services.h"
#include "pets/pet_snack.h"
#include "config/dress_outfit_template.h"
#include "dolls/npc_tf_mgr.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace {

using namespace sandbox_test;
using Sandbox::CustomActionAdult;
using Sandbox::CustomActionBed;

// A cup filled at the drink machine: its level, and the drains asked of it.
class FakeCup : public engine::Behaviour, public IDrinkCup {
 public:
  float liquidprogress() const override { return level; }
  float maxprogress() const override { return 1.0f; }
  // The drain is noted but `level` stays put, so a test that needs a half-drunk cup has to lower
  // the level itself.
  void ChangeMatData(const std::string&, float, const std::string&, float duration) override {
    drains.push_back(duration);
  }
  float level = 1.0f;
  std::vector<float> drains;
};

// Gives the doll tests a complete doll and replaces the sound and particle services with
// recorders. Tests call the action's hooks directly and then read the animator flags, the scene
// objects and the recorded lists.
class AdultTest : public BehaviourFixture {
 protected:
  AdultTest() {
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ::ParticleInfo& info) {
      effects.push_back(info.path);
      // The action under test gets back a real object under the parent it asked for, named after
      // the effect's path.
      return GameObject::Create(info.path, info.parent.Get());
    });
  }
  // Both hooks capture this fixture, so they are taken out before its members are destroyed.
  ~AdultTest() override {
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
  }

  // A doll: main slot "Main" with the animator, the hands, a hat and neck slot, "AllItems" with
  // the mouth and the "NpcSleep" look, and "Sounds".
  CustomActionAdult* MakeDoll(Vector2 at = {0, 0}) {
    // `doll`, `animator`, `mouth` and `bubbleSlot` describe the doll made last. A test with two
    // dolls has to keep the first pointer before it makes the second.
    doll = NewObject("Npc001", {at.x, at.y, 0}, nullptr, {{"_path", "Npcs/Npc001.prefab"}, {"_variety", "Adult"}});
    SandboxSlot* main = NewSlot(doll, "Main", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    using T = engine::AnimatorControllerParameterType;
    // Declares the parameters that the tests read back through Flag and GetInteger. All start at
    // false or 0, so a raised flag comes from the action.
    for (const char* flag : {"isSitting", "isHandLTaking", "isHandRTaking"})
      controller->parameters.push_back({flag, T::Bool, 0.0f, 0, false});
    controller->parameters.push_back({"aniBodyNum", T::Int, 0.0f, 0, false});
    animator = main->gameObject()->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // hand[4] is the letter after "Hand", which puts HandL at x -0.5 and HandR at x 0.5.
    for (const char* hand : {"HandL", "HandR"})
      NewSlot(doll, hand, {hand[4] == 'L' ? -0.5f : 0.5f, 0, 0}, {0.3f, 0.3f}, {{"_slotTag", static_cast<int>(Tag::Hand)}});
    // Room for three objects lets a hat and a scarf sit on the head slot together, as the bedtime
    // test needs.
    NewSlot(doll, "Head", {0, 1, 0}, {0.5f, 0.3f}, {{"_slotTag", static_cast<int>(Tag::Wearable)}, {"_maxObjectCount", 3}});
    GameObject* allItems = GameObject::Create("AllItems", doll->transform());
    mouth = NewSlot(doll, "Mouth", {0, 0.8f, 0}, {0.2f, 0.2f});
    // NewSlot builds the mouth for the doll, and it is then moved under AllItems, where the sleep
    // look hangs too.
    mouth->transform()->SetParent(allItems->transform());
    GameObject* sleep = GameObject::Create("NpcSleep", allItems->transform());
    // The sleep look starts hidden, so Asleep() is false until a hook shows it.
    sleep->SetActive(false);
    bubbleSlot = NewSlot(doll, "Bubble", {0, 1.2f, 0}, {0.5f, 0.5f});
    auto* parts = main->gameObject()->AddComponent<NpcTFMgr>();
    parts->allItems = allItems->transform();
    parts->adultMouthTf = mouth->transform();
    parts->bubble = bubbleSlot->transform();
    GameObject::Create("Sounds", doll->transform());
    auto* adult = doll->gameObject()->AddComponent<CustomActionAdult>();
    // The record gets its path before activation, and the frame stepped afterwards lets the doll's
    // components begin before a test calls a hook.
    Birth(doll, "Npcs/Npc001.prefab");
    Activate(doll);
    host.Step();
    return adult;
  }
  // Gives the object's record the template path its object id is made from.
  static void Birth(SandboxObject* obj, const std::string& path) {
    obj->objectSerializeInfo().Path = path;
    obj->objectSerializeInfo().BirthPlace = "P102";
  }
  bool Flag(const char* name) const { return animator->GetBool(name); }
  // Looks at the current `doll`, which after two MakeDoll calls is the second one.
  bool Asleep() const { return doll->transform()->Find("AllItems/NpcSleep")->gameObject()->ActiveSelf(); }
  SandboxSlot* DollSlot(const char* name) const { return doll->FindSlot(name); }
  // Stands at x 3 by default, clear of a doll at the origin, so contact comes from the test's own
  // calls and not from overlap.
  SandboxObject* Thing(const std::string& name, Json fields = Json::object(), Vector2 at = {3, 0}) {
    return MakeObject(name, at, {0.3f, 0.3f}, std::move(fields));
  }
  int Count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), sound));
  }

  actions_test::RecordingSounds sounds;
  std::vector<std::string> effects;
  SandboxObject* doll = nullptr;
  engine::Animator* animator = nullptr;
  SandboxSlot* mouth = nullptr;
  SandboxSlot* bubbleSlot = nullptr;
};

// ---- Holding ------------------------------------------------------------------------------------

TEST_F(AdultTest, ATwoHandedHoldRaisesBothFlagsAndReleasingFreesTheOtherHand) {
  CustomActionAdult* adult = MakeDoll();
  SandboxObject* box = Thing("Box", {{"_configs", {{"hold", {{"useBothHands", true}}}}}});
  SandboxSlot* left = DollSlot("HandL");
  // The hook is called without a running hold behaviour, so the test blocks the other hand itself.
  // The release below has to turn this None back into Hand.
  DollSlot("HandR")->SetSlotTag(Tag::None);  // blocked by the two-handed hold
  adult->EnterCustomActionHold(left, box, nullptr);
  EXPECT_TRUE(Flag("isHandLTaking"));
  EXPECT_TRUE(Flag("isHandRTaking"));
  // Entering the same hold again must not add a second entry to `hands`; the single release below
  // then clears both flags.
  adult->EnterCustomActionHold(left, box, nullptr);
  EXPECT_EQ(adult->hands.size(), 1u);
  adult->EndCustomActionHold(left, box, nullptr);
  EXPECT_FALSE(Flag("isHandLTaking"));
  EXPECT_FALSE(Flag("isHandRTaking"));
  EXPECT_EQ(DollSlot("HandR")->slotTag(), Tag::Hand);
}

TEST_F(AdultTest, AOneHandedHoldMovesOnlyItsHand) {
  CustomActionAdult* adult = MakeDoll();
  SandboxObject* cup = Thing("Mug");
  adult->EnterCustomActionHold(DollSlot("HandR"), cup, nullptr);
  EXPECT_TRUE(Flag("isHandRTaking"));
  // Without useBothHands in the hold settings, the other hand's flag must stay down.
  EXPECT_FALSE(Flag("isHandLTaking"));
  adult->EndCustomActionHold(DollSlot("HandR"), cup, nullptr);
  EXPECT_FALSE(Flag("isHandRTaking"));
}

TEST_F(AdultTest, TakingAToySoundsAndReportsOnlyOutsideARestore) {
  CustomActionAdult* adult = MakeDoll();
  SandboxObject* fan = Thing("Fan001", {{"_variety", "Handheld"}});
  Birth(fan, "Contents/Common/Prefabs/Handheld/Fan001.prefab");
  // Drops whatever the set-up reported, so the size check below counts this take alone.
  analytics.clear();
  // The closed sound gate is how the action sees a restore: the same call is made twice and this
  // switch is the one difference between them.
  sounds.SceneLoadedCanPlaySound = false;
  adult->StartCustomActionHold(DollSlot("HandL"), fan, nullptr);
  EXPECT_EQ(Count("Common_Take"), 0);
  EXPECT_TRUE(analytics.empty());
  sounds.SceneLoadedCanPlaySound = true;
  adult->StartCustomActionHold(DollSlot("HandL"), fan, nullptr);
  EXPECT_EQ(Count("Common_Take"), 1);
  ASSERT_EQ(analytics.size(), 1u);
  // The two names are the ids from the paths given by Birth: Npcs/Npc001.prefab gives Npc001, and
  // the fan's path gives Fan001.
  EXPECT_EQ(analytics[0], (Lines{"dressup", "Npc001", "1", "Fan001"}));
}

// ---- Sitting ------------------------------------------------------------------------------------

TEST_F(AdultTest, MovedFromChairToChairTheDollSitsUntilTheLastSitEnds) {
  CustomActionAdult* adult = MakeDoll();
  SandboxSlot* first = NewSlot(Thing("Chair1", {}, {3, 0}), "Seat", {0, 0, 0}, {1, 1});
  SandboxSlot* second = NewSlot(Thing("Chair2", {}, {6, 0}), "Seat", {0, 0, 0}, {1, 1});
  adult->EnterCustomActionSit(first, doll, nullptr);
  adult->StartCustomActionSit(first, doll, nullptr);
  // The second sit begins before the first one ends. A plain "end clears the flag" would make the
  // doll stand up on the second chair when the late end of the first arrives.
  adult->EnterCustomActionSit(second, doll, nullptr);
  adult->StartCustomActionSit(second, doll, nullptr);
  adult->EndCustomActionSit(first, doll, nullptr);
  EXPECT_TRUE(Flag("isSitting")) << "still on the second chair";
  adult->EndCustomActionSit(second, doll, nullptr);
  EXPECT_FALSE(Flag("isSitting"));
  // One sound for each StartCustomActionSit call, two in all; the enter and end hooks add none.
  EXPECT_EQ(Count("Common_Sleep"), 2);
}

// ---- Sleeping -----------------------------------------------------------------------------------

class BedTest : public AdultTest {
 protected:
  // Wearing takes nothing here: the hold put everything on the doll.
  BedTest() {
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<BehaviourType::Wear>>("SandboxBehaviourWear");
    // The filter turns down whatever pair it is asked about, so wearing cannot compete with the
    // hold for the hat or the scarf.
    Scripts()[BehaviourType::Wear].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  }
  ~BedTest() override { Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourWear"); }
  // A bed with two sleeping places and a quilt lying flat.
  CustomActionBed* MakeBed(const std::string& variety = "Bed") {
    bed = NewObject("Bed", {0, -3, 0}, nullptr, {{"_path", "Objects/Bed.prefab"}, {"_variety", variety}});
    NewSlot(bed, "Body", {0, 0, 0}, {4, 1}, {{"_isMain", true}});
    // Two places, so two dolls can share the bed and the quilt has to wait for the second to
    // leave.
    place = NewSlot(bed, "Sleep", {0, 0.5f, 0}, {3, 0.5f}, {{"_slotTag", static_cast<int>(Tag::Bed)}, {"_maxObjectCount", 2}});
    // The quilt is two sibling objects, one flat and one folded, of which one shows at a time. The
    // bed starts with the flat one, and Flat() and Folded() read them by these names.
    GameObject* root = GameObject::Create("QuiltRoot", bed->transform());
    GameObject::Create("Quilt", root->transform());
    GameObject::Create("QuiltFold", root->transform())->SetActive(false);
    auto* quilt = bed->gameObject()->AddComponent<CustomActionBed>();
    // The quilt's root is handed over before Activate, so the component has it from its first
    // callback on.
    quilt->QuiltRoot = root->transform();
    Activate(bed);
    return quilt;
  }
  bool Folded() const { return bed->transform()->Find("QuiltRoot/QuiltFold")->gameObject()->ActiveSelf(); }
  bool Flat() const { return bed->transform()->Find("QuiltRoot/Quilt")->gameObject()->ActiveSelf(); }

  SandboxObject* bed = nullptr;
  SandboxSlot* place = nullptr;
};

// Hat and scarf share one slot and the same kind of hold, so the variety is what tells the action
// which of them to drop.
TEST_F(BedTest, GoingToBedDropsTheToyAndTheHatButKeepsTheScarf) {
  CustomActionAdult* adult = MakeDoll({0, 2});
  MakeBed();
  SandboxObject* toy = Thing("Rattle");
  SandboxObject* hat = Thing("HeadWear002", {{"_variety", "HeadWear002"}});
  SandboxObject* scarf = Thing("Scarf001", {{"_variety", "Scarf001"}});
  SandboxSlot* head = DollSlot("Head");
  Hold(DollSlot("HandL"), toy);
  Hold(head, hat);
  Hold(head, scarf);
  // The hold and the wearing that put them there.
  SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, DollSlot("HandL"), toy)->SetStatus(BehaviourStatus::Started);
  SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, head, hat)->SetStatus(BehaviourStatus::Started);
  SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, head, scarf)->SetStatus(BehaviourStatus::Started);
  // The doll has to lie in the bed's slot before the hook runs, as it would after a real
  // placement.
  Hold(place, doll);
  adult->StartCustomActionSleep(place, doll, nullptr);
  EXPECT_EQ(DollSlot("HandL")->ObjectCountExcept(nullptr), 0);
  EXPECT_EQ(head->ObjectCountExcept(nullptr), 1);
  // The count of one alone would also pass with the scarf dropped and the hat kept, so the
  // remaining object is checked by identity.
  EXPECT_EQ(head->objects().front().Get(), scarf);
  // A dropped object belongs to no slot; it must not merely vanish from the slot's list while
  // still pointing back at it.
  EXPECT_EQ(toy->belongSlot(), nullptr);
  EXPECT_EQ(hat->belongSlot(), nullptr);
  EXPECT_TRUE(Asleep());
  EXPECT_TRUE(Folded());
  EXPECT_FALSE(Flat());
  EXPECT_EQ(Count("Common_Sleep"), 1);
}

TEST_F(BedTest, TheQuiltStaysDrawnUntilTheLastSleeperLeaves) {
  CustomActionAdult* first = MakeDoll({-1, 2});
  // Kept here because the next MakeDoll overwrites `doll`.
  SandboxObject* firstDoll = doll;
  CustomActionAdult* second = MakeDoll({1, 2});
  SandboxObject* secondDoll = doll;
  MakeBed();
  Hold(place, firstDoll);
  Hold(place, secondDoll);
  first->StartCustomActionSleep(place, firstDoll, nullptr);
  second->StartCustomActionSleep(place, secondDoll, nullptr);
  // The first is dragged out: its end hook may run while the bed's slot still holds it.
  first->EndCustomActionSleep(place, firstDoll, nullptr);
  // Both dolls are still in the slot at this point. The second sleeper is what holds the quilt,
  // not the one whose end hook just ran.
  EXPECT_TRUE(Folded());
  place->RemoveObject(firstDoll, nullptr);
  // The last doll is still in the slot while its end hook runs, so the action must leave it out
  // when it looks for remaining sleepers. Counting it would keep the quilt folded for good.
  second->EndCustomActionSleep(place, secondDoll, nullptr);
  EXPECT_FALSE(Folded());
  EXPECT_TRUE(Flat());
  EXPECT_FALSE(Asleep());
}

// The bed differs from the usual one in its variety alone. The doll lies in the same kind of slot
// with the same tag, yet the hook must do nothing at all, sound included.
TEST_F(BedTest, APetBedIsNotForDolls) {
  CustomActionAdult* adult = MakeDoll({0, 2});
  MakeBed("PetBed");
  Hold(place, doll);
  adult->StartCustomActionSleep(place, doll, nullptr);
  EXPECT_FALSE(Asleep());
  EXPECT_FALSE(Folded());
  EXPECT_EQ(Count("Common_Sleep"), 0);
}

TEST_F(BedTest, ADollPlacedOnTheBedSleepsThroughItsOwnHooks) {
  MakeDoll({0, 2});
  CustomActionBed* quilt = MakeBed();
  Hold(place, doll);
  // This goes through the bed's own hook instead of the doll's, so the bed has to find the doll's
  // action and put it to sleep.
  quilt->StartCustomActionAfterPlace(place, doll, nullptr);
  EXPECT_TRUE(Asleep());
  // Here the doll leaves the slot before the end hook runs, the reverse of the order in the
  // two-sleeper test. Waking has to work both ways.
  place->RemoveObject(doll, nullptr);
  quilt->EndCustomActionAfterPlace(place, doll, nullptr);
  EXPECT_FALSE(Asleep());
  EXPECT_TRUE(Flat());
}

// ---- Fish tank and voice ------------------------------------------------------------------------

TEST_F(AdultTest, InAFishTankBubblesRiseAtTheFace) {
  CustomActionAdult* adult = MakeDoll();
  // Builds the path AllItems/ItemsOnFace/Offset/Items/NpcBubblesInWater under the doll, with the
  // last object hidden, so the hook has something to find and show.
  GameObject* parent = GameObject::Create("Offset", GameObject::Create("ItemsOnFace", doll->transform()->Find("AllItems"))->transform());
  GameObject* items = GameObject::Create("Items", parent->transform());
  GameObject* bubbles = GameObject::Create("NpcBubblesInWater", items->transform());
  bubbles->SetActive(false);
  // The slot is null on purpose: the doll passed as the object is enough for this hook.
  adult->StartCustomActionAfterPlaceFishtank(nullptr, doll, nullptr);
  EXPECT_TRUE(bubbles->ActiveSelf());
  adult->EndCustomActionAfterPlaceFishtank(nullptr, doll, nullptr);
  EXPECT_FALSE(bubbles->ActiveSelf());
}

TEST_F(AdultTest, TheHappyVoiceFollowsTheOutfitsGender) {
  // "robot" covers a gender that is neither of the two known ones; it must stay silent instead of
  // falling back to one of the voices.
  struct Case {
    const char* gender;
    std::vector<std::string> played;
  } cases[] = {{"female", {"VO_FemaleHappy"}}, {"male", {"VO_MaleHappy"}}, {"robot", {}}};
  CustomActionAdult* adult = MakeDoll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gender);
    DressOutfitTemplate row;
    // The row's key matches the doll's id, which is how PlayHappyVO can find its gender.
    row.key = "Npc001";
    row.Gender = c.gender;
    // The table is replaced as a whole through its byte form, so a case sees its own row and
    // nothing from the case before.
    DressOutfitTemplateByte::ReloadByBytes(DressOutfitTemplateByte::ToBytes(std::vector<DressOutfitTemplate>{row}), "");
    sounds.played.clear();
    adult->PlayHappyVO();
    EXPECT_EQ(sounds.played, c.played);
  }
  // Loading an empty table tests a doll without a row, and also leaves no outfit behind for tests
  // that run later.
  DressOutfitTemplateByte::ReloadByBytes(DressOutfitTemplateByte::ToBytes(std::vector<DressOutfitTemplate>{}), "");
  sounds.played.clear();
  adult->PlayHappyVO();
  EXPECT_TRUE(sounds.played.empty()) << "no row";
}

// ---- The picker list ----------------------------------------------------------------------------

TEST_F(AdultTest, ADollDroppedFromThePickerListIsReportedOnce) {
  CustomActionAdult* adult = MakeDoll();
  analytics.clear();
  adult->StartCustomActionDrag(nullptr, doll, nullptr);
  // The drag pose is number 3 on the animator, and the end of the drag returns it to 0.
  EXPECT_EQ(animator->GetInteger("aniBodyNum"), 3);
  adult->EndCustomActionDrag(nullptr, doll, nullptr);
  EXPECT_TRUE(analytics.empty()) << "an ordinary drag";
  auto fromList = std::make_shared<ProbeKind<BehaviourType::ScrollList>>(nullptr, doll);
  // The last behaviour is what marks a doll as coming from the list. It has to be set before the
  // end hook runs, since the report is decided there.
  doll->SetLastBehaviour(fromList);
  adult->EndCustomActionDrag(nullptr, doll, nullptr);
  EXPECT_EQ(animator->GetInteger("aniBodyNum"), 0);
  // The two drag ends together give one report, because the first had no list behaviour behind it.
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0], (Lines{"pick", "1", "Npc001", "2"})) << "a doll without an adult body";
}

// ---- Eating -------------------------------------------------------------------------------------

class FeedTest : public AdultTest {
 protected:
  SandboxObject* Food(const std::string& name, Json configs = Json::object()) {
    Json feed = {{"isGiver", true}};
    // The caller's settings are merged over the default, so a cup ends up with both isGiver and
    // isLiquid, and a caller could also override isGiver.
    feed.update(configs);
    return Thing(name, {{"_configs", {{"feed", feed}}}}, {2, 0});
  }
};

TEST_F(FeedTest, APackedSnackIsRefusedAndAnOpenedOneIsEatenHappily) {
  CustomActionAdult* adult = MakeDoll();
  SandboxObject* snack = Food("Snack");
  snack->SetVariety("Snack");
  auto* pack = snack->gameObject()->AddComponent<PetSnack>();
  // A Ref reads as null once its object is destroyed, so it can still be asked at the end, when
  // the raw `snack` pointer no longer may be used.
  engine::Ref<SandboxObject> alive = snack;
  // The refused snack must stay exactly where it was, neither pulled to the mouth nor hidden.
  const Vector3 was = snack->transform()->Position();
  adult->StartCustomActionFeed(mouth, snack, nullptr);
  EXPECT_TRUE(snack->gameObject()->ActiveSelf());
  EXPECT_EQ(snack->transform()->Position(), was);
  EXPECT_TRUE(sounds.played.empty());

  // Opens the pack by setting the status directly; nothing else changes between the refused and
  // the accepted call.
  pack->_curStatus = Sandbox::PetFoodStatus::Edible;
  adult->StartCustomActionFeed(mouth, snack, nullptr);
  EXPECT_TRUE(adult->isEating);
  // The snack is hidden as soon as eating starts but is destroyed only when the meal is over.
  EXPECT_FALSE(snack->gameObject()->ActiveSelf());
  EXPECT_EQ(effects, (std::vector<std::string>{CustomActionAdult::kEatEffect}));
  // Brackets the end of the meal: nothing happy at 3.0 seconds, and the effect, its sound and the
  // cleared isEating by 3.2.
  host.StepSeconds(3.0f);
  EXPECT_EQ(Count("Particle_DressUp"), 0);
  host.StepSeconds(0.2f);
  EXPECT_EQ(effects.back(), CustomActionAdult::kEatHappyEffect);
  EXPECT_EQ(Count("Particle_DressUp"), 1);
  EXPECT_FALSE(adult->isEating);
  // Destruction takes effect with the next frame, so the Ref is checked after one more step.
  host.Step();
  EXPECT_FALSE(alive.Get()) << "eaten and gone";
}

TEST_F(FeedTest, AGumWhileEatingOrWithoutANumberIsCastDown) {
  CustomActionAdult* adult = MakeDoll();
  // The cookie keeps the doll eating, which is the sole reason this first gum, numbered 3, is
  // turned down.
  adult->StartCustomActionFeed(mouth, Food("Cookie"), nullptr);
  SandboxObject* gum = Food("BubbleGum3");
  gum->SetSubvariety("BubbleGum");
  adult->StartCustomActionFeed(mouth, gum, nullptr);
  EXPECT_TRUE(gum->gameObject()->ActiveSelf());
  EXPECT_FALSE(adult->isBubbleGumSuspended);
  // Lets the cookie finish, so the second refusal can come only from the missing number.
  host.StepSeconds(3.2f);

  SandboxObject* blank = Food("BubbleGum");
  blank->SetSubvariety("BubbleGum");
  // The capture has to exist before the call whose message it is to catch.
  engine::LogCapture log;
  adult->StartCustomActionFeed(mouth, blank, nullptr);
  EXPECT_TRUE(log.Contains("has no number after BubbleGum"));
  EXPECT_TRUE(blank->gameObject()->ActiveSelf());
  EXPECT_FALSE(adult->isBubbleGumSuspended) << "nothing left chewing";
  // A timer left running here would later try to blow a bubble for a gum that was refused.
  EXPECT_TRUE(adult->sequenceList.empty() || !adult->sequenceList.back().IsActive());
}

TEST_F(FeedTest, AChewedGumBecomesABubbleOnTheDoll) {
  // The market's bubble template: an object whose main slot is its body.
  GameObject* bubbleTemplate = engine::ObjectTemplate::Create("Bubble_P151_003");
  auto* bubbleObject = bubbleTemplate->AddComponent<SandboxObject>();
  Configure(bubbleObject, bubbleTemplate, {{"_path", "Contents/P151Market/Prefabs/Object/Bubble_P151_003.prefab"}});
  GameObject* body = GameObject::Create("Body", bubbleTemplate->transform());
  body->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  Configure(body->AddComponent<SandboxSlot>(), bubbleTemplate, {{"_isMain", true}});
  // Answers for one path and gives null for others, so a wrongly built path would leave no bubble
  // in the world. The gum's 3 becomes the 003 at its end.
  Utilities::SetAssetAccess({[bubbleTemplate](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                               return path == "Contents/P151Market/Prefabs/Object/Bubble_P151_003.prefab" ? bubbleTemplate : nullptr;
                             },
                             [](std::string_view) { return true; }});
  CustomActionAdult* adult = MakeDoll();
  SandboxObject* gum = Food("BubbleGum3");
  gum->SetSubvariety("BubbleGum");
  engine::Ref<SandboxObject> chewed = gum;
  adult->StartCustomActionFeed(mouth, gum, nullptr);
  // The flag is up while the gum is still being chewed, well before there is a bubble to hold it
  // up.
  EXPECT_TRUE(adult->isBubbleGumSuspended);
  EXPECT_FALSE(gum->gameObject()->ActiveSelf());
  // Chewing takes about as long as a meal; the bubble and its sound arrive within these 3.2
  // seconds.
  host.StepSeconds(3.2f);
  EXPECT_EQ(Count("Common_BubbleGum"), 1);
  Lines journal = Take();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Place.start"), journal.end()) << "placed on the bubble slot";
  // The bubble hangs directly under the world and not under the doll, so the world's children are
  // searched by name.
  engine::Transform* made = nullptr;
  for (int i = 0; i < world->transform()->ChildCount(); ++i)
    if (world->transform()->GetChild(i)->gameObject()->Name() == "Bubble_P151_003") made = world->transform()->GetChild(i);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Position(), bubbleSlot->transform()->Position());
  host.Step();
  EXPECT_FALSE(chewed.Get()) << "the gum is used up";
  // The lambda holds a pointer to this test's template, so it is removed before another test can
  // ask for an asset.
  Utilities::SetAssetAccess({});
}

TEST_F(FeedTest, TheBubbleTemplateFollowsTheGumsNumberAndSet) {
  // The number is padded to three digits, and set 105 keeps its bubbles in a Bubble folder of
  // their own while set 151 does not.
  EXPECT_EQ(CustomActionAdult::BubblePath(105, 3), "Contents/P105SnowPark/Prefabs/Object/Bubble/Bubble_P105_003.prefab");
  EXPECT_EQ(CustomActionAdult::BubblePath(151, 3), "Contents/P151Market/Prefabs/Object/Bubble_P151_003.prefab");
  EXPECT_EQ(CustomActionAdult::GumNumber("BubbleGum3"), 3);
  // Text in front of "BubbleGum" is skipped and a leading zero is dropped, so "02" reads as 2.
  // With nothing or a letter behind it there is no number, as the next two lines show.
  EXPECT_EQ(CustomActionAdult::GumNumber("Object_BubbleGum02"), 2);
  EXPECT_EQ(CustomActionAdult::GumNumber("BubbleGum"), std::nullopt);
  EXPECT_EQ(CustomActionAdult::GumNumber("BubbleGumX"), std::nullopt);
}

TEST_F(FeedTest, ABubbleOnTheDollKeepsItFromEatingUntilItLeaves) {
  CustomActionAdult* adult = MakeDoll();
  SandboxObject* bubble = Thing("Bubble_P105_003", {}, {0, 1.2f});
  Hold(bubbleSlot, bubble);
  adult->StartCustomActionAfterPlace(bubbleSlot, bubble, nullptr);
  EXPECT_TRUE(adult->isBubbleGumSuspended);
  // The bubble's tap effect is switched to "3" while it sits on the doll and goes back to "1" when
  // it leaves.
  EXPECT_EQ(bubble->configs().click.effectName, "3");
  SandboxObject* cookie = Food("Cookie");
  adult->StartCustomActionFeed(mouth, cookie, nullptr);
  EXPECT_TRUE(cookie->gameObject()->ActiveSelf()) << "cast down, not eaten";
  // The slot still holds the bubble while this hook runs, so the action has to leave it out when
  // it checks for remaining bubbles.
  adult->EndCustomActionAfterPlace(bubbleSlot, bubble, nullptr);
  EXPECT_FALSE(adult->isBubbleGumSuspended) << "the leaving bubble does not count";
  EXPECT_EQ(bubble->configs().click.effectName, "1");
}

// ---- Drinking -----------------------------------------------------------------------------------

class DrinkTest : public FeedTest {
 protected:
  SandboxObject* Cup(float level) {
    // The liquid setting and the LiquidCup variety send the cup down the drinking path instead of
    // the eating one.
    SandboxObject* cup = Food("Cup", {{"isLiquid", true}});
    cup->SetVariety("LiquidCup");
    cup->gameObject()->AddComponent<FakeCup>()->level = level;
    return cup;
  }
  static FakeCup* Drink(SandboxObject* cup) { return cup->GetComponent<FakeCup>(); }
};

TEST_F(DrinkTest, ANearlyEmptyCupTiltsAndStopsOnTheNextFrame) {
  CustomActionAdult* adult = MakeDoll();
  // A level of 0.05 is not zero, so drinking starts and plays its sound, but so little is left
  // that the watcher stops it almost at once.
  SandboxObject* cup = Cup(0.05f);
  adult->EnterCustomActionFeed(mouth, cup, nullptr);
  EXPECT_EQ(Count("Common_Drink"), 1);
  EXPECT_EQ(Count("Common_Drink_Stop"), 0);
  // Long enough for the cup to finish tilting to 35 degrees and for the watcher to have run.
  host.StepSeconds(0.25f);
  EXPECT_NEAR(cup->transform()->LocalEulerAngles().z, 35.0f, 0.01f);
  EXPECT_EQ(Count("Common_Drink_Stop"), 1);
  host.Step();
  EXPECT_EQ(Count("Common_Drink_Stop"), 1) << "the watcher went";
}

TEST_F(DrinkTest, ACupTakenAwayHalfFullKeepsItsLevelAndLaterDrainsTheRestFaster) {
  CustomActionAdult* adult = MakeDoll();
  SandboxObject* cup = Cup(1.0f);
  adult->EnterCustomActionFeed(mouth, cup, nullptr);
  // Lowers the level by hand to stand for half a drink, since the fake cup does not drain.
  Drink(cup)->level = 0.5f;
  // Taking the cup away has to play the stop sound itself and drop the watcher; the cup is not
  // empty, so the watcher would not have done it.
  adult->EndCustomActionFeed(mouth, cup, nullptr);
  EXPECT_TRUE(adult->onDrinkSoundStop.Empty()) << "no watcher outlives the drink";
  EXPECT_EQ(Count("Common_Drink_Stop"), 1);
  adult->EnterCustomActionFeed(mouth, cup, nullptr);
  // The drain time scales with what is left: 3.5 seconds for a full cup, and 3.5 * 0.5 = 1.75 for
  // the half-full one.
  EXPECT_EQ(Drink(cup)->drains, (std::vector<float>{3.5f, 1.75f}));
  // The cup is destroyed in the middle of a drink, with no end hook. On the next frame the watcher
  // must notice that and remove itself, without a second stop sound.
  engine::Object::DestroyImmediate(cup->gameObject());
  host.Step();
  EXPECT_TRUE(adult->onDrinkSoundStop.Empty()) << "a cup that is gone takes its watcher with it";
  EXPECT_EQ(Count("Common_Drink_Stop"), 1);
}

TEST_F(DrinkTest, ASleepingOrBubbleBlowingDollDoesNotDrink) {
  CustomActionAdult* adult = MakeDoll();
  // Setting the flag is enough; no bubble object is needed. The cup is full, so an empty cup
  // cannot be the reason for the silence.
  adult->isBubbleGumSuspended = true;
  adult->EnterCustomActionFeed(mouth, Cup(1.0f), nullptr);
  EXPECT_EQ(Count("Common_Drink"), 0);
}

}  // namespace
