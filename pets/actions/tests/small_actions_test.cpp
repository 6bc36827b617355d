// The small shared actions: the towel's looks and its save, slots used one at a time, the one-shot
// drag notices and the effect that runs while dragging.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "engine/render/particle_system.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "pets/actions/custom_action_effect_object.h"
#include "pets/actions/custom_action_slots_mutex.h"
#include "pets/actions/custom_action_towel.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "state/sandbox_extensions.h"

namespace {

using namespace sandbox_test;
using Sandbox::BehaviourStatus;
using Sandbox::CustomActionAfterDragItem;
using Sandbox::CustomActionEffectObject;
using Sandbox::CustomActionSlotsMutex;
using Sandbox::CustomActionTowel;
using Sandbox::TowelType;
using Sit = ProbeKind<BehaviourType::Sit>;

// Calls the hooks of the shared actions directly, in the order a drag, a sit or a placing would,
// and checks the looks, seats, notices and particles they change. The builders link a towel's
// looks or a bench's seats to the action before they activate the object. Start hooks are given a
// null behaviour here, while the end hooks of the seats get a probe, because its status history
// decides whether seats come back. The seats themselves must be filled and emptied by the test, as
// the hooks only read who sits there.
class SmallActionsTest : public BehaviourFixture {
 protected:
  // A towel whose three looks each carry their own outline.
  CustomActionTowel* MakeTowel() {
    SandboxObject* obj = NewObject("Towel", {0, 0, 0}, nullptr, {{"_path", "Objects/Towel.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    auto* towel = obj->gameObject()->AddComponent<CustomActionTowel>();
    // Each look has a different size and offset, so the main slot's box tells which look it was
    // taken from: 0.8 by 1.0 can only be the drag look.
    const struct {
      const char* name;
      Vector2 offset, size;
    } looks[] = {{"Hang", {0, -0.5f}, {0.6f, 1.4f}}, {"Drag", {0, -0.2f}, {0.8f, 1.0f}}, {"Fold", {0, 0}, {0.9f, 0.3f}}};
    // Paired with the table above by index, so both must keep the same order: index 1 joins "Drag"
    // to dragRt.
    engine::Ref<engine::Transform>* fields[] = {&towel->hangRt, &towel->dragRt, &towel->foldRt};
    for (int i = 0; i < 3; ++i) {
      GameObject* look = GameObject::Create(looks[i].name, obj->transform());
      auto* box = look->AddComponent<engine::BoxCollider2D>();
      box->SetOffset(looks[i].offset);
      box->SetSize(looks[i].size);
      *fields[i] = look->transform();
    }
    // Activated only after the three links are set, so the towel never wakes with a look missing.
    Activate(obj);
    return towel;
  }
  static engine::BoxCollider2D* MainBox(CustomActionTowel* towel) {
    return towel->GetComponent<SandboxObject>()->mainSlot()->GetComponent<engine::BoxCollider2D>();
  }
  // Reads the look's own active flag, which does not depend on whether its parents are active.
  static bool Shown(const engine::Ref<engine::Transform>& look) { return look->gameObject()->ActiveSelf(); }

  // A bench of three listed seats of capacity two.
  CustomActionSlotsMutex* MakeBench() {
    SandboxObject* obj = NewObject("Bench", {0, 0, 0}, nullptr, {{"_path", "Objects/Bench.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {3, 1}, {{"_isMain", true}});
    auto* mutex = obj->gameObject()->AddComponent<CustomActionSlotsMutex>();
    for (int i = 0; i < 3; ++i) {
      // The seats stand at x -1, 0 and 1. The same pointer goes into seats and into the action's
      // list, so an index means the same seat in both.
      seats.push_back(NewSlot(obj, "Seat" + std::to_string(i), {i - 1.0f, 0, 0}, {1, 1}, {{"_maxObjectCount", 2}}));
      mutex->slots.push_back(seats.back());
    }
    // Belongs to the bench but is left out of the action's list, for the case of a seat that is
    // not listed.
    other = NewSlot(obj, "Back", {0, 1, 0}, {3, 0.5f});
    Activate(obj);
    return mutex;
  }
  std::vector<bool> SeatsShown() const {
    std::vector<bool> shown;
    for (SandboxSlot* seat : seats) shown.push_back(seat->gameObject()->ActiveSelf());
    return shown;
  }
  // A sit that had started, as its end hook sees it.
  static std::shared_ptr<Sit> StartedSit(SandboxSlot* seat, SandboxObject* doll) {
    auto sit = std::make_shared<Sit>(seat, doll);
    // The probe passes through Started before Ended. The end hook tells a real sit from a mere
    // hover by this, so skipping the step would leave the other seats hidden.
    sit->SetStatus(BehaviourStatus::Started);
    sit->SetStatus(BehaviourStatus::Ended);
    return sit;
  }

  // Borrowed pointers in the order the seats were made; SeatsShown reports in that order.
  std::vector<SandboxSlot*> seats;
  SandboxSlot* other = nullptr;
};

TEST_F(SmallActionsTest, ADraggedTowelShowsEachLookAndTheMainSlotTakesItsOutline) {
  CustomActionTowel* towel = MakeTowel();
  SandboxObject* obj = towel->GetComponent<SandboxObject>();
  // Folded first, so the end of the drag has a known look to go back to.
  towel->UpdateTowel(TowelType::Fold);
  towel->StartCustomActionDrag(obj->mainSlot(), obj, nullptr);
  EXPECT_TRUE(Shown(towel->dragRt));
  EXPECT_FALSE(Shown(towel->foldRt));
  EXPECT_FALSE(Shown(towel->hangRt));
  // The box follows the visible look: from fold to 0.8 by 1.0 while dragged, then to fold's 0.9 by
  // 0.3 after the drop.
  EXPECT_EQ(MainBox(towel)->size(), Vector2(0.8f, 1.0f));
  EXPECT_EQ(MainBox(towel)->offset(), Vector2(0, -0.2f));
  towel->EndCustomActionDrag(obj->mainSlot(), obj, nullptr);
  EXPECT_EQ(towel->towelType(), TowelType::Fold);
  EXPECT_TRUE(Shown(towel->foldRt));
  EXPECT_EQ(MainBox(towel)->size(), Vector2(0.9f, 0.3f));
}

TEST_F(SmallActionsTest, ALookWithoutAnOutlineKeepsTheMainSlotsBox) {
  CustomActionTowel* towel = MakeTowel();
  // Gives the main slot a known box of 0.8 by 1.0 first. If the hanging look's outline were still
  // used, the size would end as 0.6 by 1.4.
  towel->UpdateTowel(TowelType::Drag);
  // Destroyed at once, not at the end of the frame, so the outline is already gone when the next
  // line changes the look.
  engine::Object::DestroyImmediate(towel->hangRt->GetComponent<engine::BoxCollider2D>());
  towel->UpdateTowel(TowelType::Hang);
  EXPECT_TRUE(Shown(towel->hangRt));
  EXPECT_EQ(MainBox(towel)->size(), Vector2(0.8f, 1.0f));
}

TEST_F(SmallActionsTest, AHangingTowelIsSavedAsHangingAndComesBackFolded) {
  CustomActionTowel* towel = MakeTowel();
  towel->UpdateTowel(TowelType::Hang);
  towel->Serialize();
  SandboxObject* obj = towel->GetComponent<SandboxObject>();
  // Saved values are found by this exact key, so a change to it would leave values stored under
  // the old key unread.
  EXPECT_EQ(towel->SaveKey(), "Towel_Sandbox.CustomActionTowel");
  // Starts at -1, so a read that wrote nothing could not pass for the saved 0.
  int32_t saved = -1;
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), towel->SaveKey(), saved));
  EXPECT_EQ(saved, 0);
  // The save holds 0 for hanging, yet loading it shows the folded look: the change is made on
  // loading, not on saving.
  towel->Deserialize();
  EXPECT_EQ(towel->towelType(), TowelType::Fold);
  EXPECT_TRUE(Shown(towel->foldRt));
}

TEST_F(SmallActionsTest, ASeatInUseHidesTheOthersUntilItIsEmptyAgain) {
  CustomActionSlotsMutex* bench = MakeBench();
  SandboxObject* doll = MakeObject("Doll", {0, 0});
  // Entering is only the hover before a sit, so it hides nothing; the start hook below does.
  bench->EnterCustomActionSit(seats[1], doll, nullptr);
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{true, true, true}));
  bench->StartCustomActionSit(seats[1], doll, nullptr);
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{false, true, false}));
  // A hover that ends without sitting brings nothing back.
  Sit hover(seats[1], doll);
  // This probe never reached Started, so its end is ignored and the seats stay as they were.
  bench->EndCustomActionSit(seats[1], doll, &hover);
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{false, true, false}));
  // The end hook runs while the seat still lists the leaving doll.
  Hold(seats[1], doll);
  // The leaving doll is still in the seat's list, so it has to be left out when the hook asks
  // whether the seat is empty. The temporary shared pointer lives until the call returns, which
  // keeps the raw pointer valid.
  bench->EndCustomActionSit(seats[1], doll, StartedSit(seats[1], doll).get());
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{true, true, true}));
}

TEST_F(SmallActionsTest, ASeatOfTwoComesFreeOnlyWhenTheSecondLeaves) {
  CustomActionSlotsMutex* bench = MakeBench();
  SandboxObject* first = MakeObject("Doll", {0, 0});
  SandboxObject* second = MakeObject("Bear", {0, 0});
  for (SandboxObject* obj : {first, second}) {
    // The seat takes two, so a second placing on it keeps the same state: seat 0 shown, the others
    // hidden.
    bench->StartCustomActionAfterPlace(seats[0], obj, nullptr);
    Hold(seats[0], obj);
  }
  auto place = std::make_shared<ProbeKind<BehaviourType::Place>>(seats[0], first);
  place->SetStatus(BehaviourStatus::Started);
  place->SetStatus(BehaviourStatus::Ended);
  // The seat lists both objects. Without the leaving first one, the second remains, so the other
  // seats stay hidden.
  bench->EndCustomActionAfterPlace(seats[0], first, place.get());
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{true, false, false}));
  // Removed after its end hook, the order in which a real leaving runs here. The list now holds
  // only the second object, and leaving that one out makes the seat empty.
  seats[0]->RemoveObject(first, nullptr);
  // The probe was made for the first object but is passed with the second, so the one leaving has
  // to be taken from the argument.
  bench->EndCustomActionAfterPlace(seats[0], second, place.get());
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{true, true, true}));
}

TEST_F(SmallActionsTest, AnUnlistedOwnSeatHidesEveryListedOneAndAForeignSlotIsIgnored) {
  CustomActionSlotsMutex* bench = MakeBench();
  SandboxObject* doll = MakeObject("Doll", {0, 0});
  SandboxObject* chair = MakeObject("Chair", {5, 0});
  // The chair's slot belongs to another object, so the bench leaves its own seats alone.
  bench->StartCustomActionSit(chair->mainSlot(), doll, nullptr);
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{true, true, true}));
  // Placing on an unlisted slot changes nothing; sitting on it hides all listed seats.
  bench->StartCustomActionAfterPlace(other, doll, nullptr);
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{true, true, true}));
  // No listed seat is the one in use, so none is spared and all three are hidden.
  bench->StartCustomActionSit(other, doll, nullptr);
  EXPECT_EQ(SeatsShown(), (std::vector<bool>{false, false, false}));
}

TEST_F(SmallActionsTest, EachDragNoticeFiresOnceUntilListenedToAgain) {
  SandboxObject* sticker = MakeObject("Sticker", {0, 0});
  auto* item = sticker->gameObject()->AddComponent<CustomActionAfterDragItem>();
  // The listeners hold this by reference, so it has to outlive the calls to the hooks below.
  Lines heard;
  item->onFirstStartDrag.Add([&](SandboxObject* obj) { heard.push_back("drag " + obj->Name()); });
  item->onFirstEndDrag.Add([&](SandboxObject* obj) { heard.push_back("drop " + obj->Name()); });
  item->onFirstStartGround.Add([&](SandboxObject* obj) { heard.push_back("land " + obj->Name()); });
  // The second round finds no listeners left, so three lines are heard and not six.
  for (int i = 0; i < 2; ++i) {
    item->StartCustomActionDrag(sticker->mainSlot(), sticker, nullptr);
    item->EndCustomActionDrag(sticker->mainSlot(), sticker, nullptr);
    // The slot is null here; the notice needs only the object that landed.
    item->StartCustomActionAfterGround(nullptr, sticker, nullptr);
  }
  EXPECT_EQ(heard, (Lines{"drag Sticker", "drop Sticker", "land Sticker"}));
  // Adding a listener after the notice has fired arms it once more, so the next drag is heard.
  item->onFirstStartDrag.Add([&](SandboxObject*) { heard.push_back("again"); });
  item->StartCustomActionDrag(sticker->mainSlot(), sticker, nullptr);
  EXPECT_EQ(heard.back(), "again");
}

TEST_F(SmallActionsTest, TheHoldEffectRunsWhileDragged) {
  SandboxObject* wand = MakeObject("Wand", {0, 0});
  auto* effect = wand->gameObject()->AddComponent<CustomActionEffectObject>();
  effect->StartCustomActionDrag(wand->mainSlot(), wand, nullptr);  // no effect set: nothing
  auto* sparkle = GameObject::Create("Sparkle", wand->transform())->AddComponent<engine::ParticleSystem>();
  // Stopped with its children before use, so that playing later can only come from the start of
  // the drag.
  sparkle->Stop(true);
  // Set after the first start call, so that call ran with no effect and had to do without one.
  effect->holdParticle = sparkle;
  effect->StartCustomActionDrag(wand->mainSlot(), wand, nullptr);
  EXPECT_TRUE(sparkle->isPlaying());
  effect->EndCustomActionDrag(wand->mainSlot(), wand, nullptr);
  EXPECT_FALSE(sparkle->isPlaying());
}

}  // namespace
