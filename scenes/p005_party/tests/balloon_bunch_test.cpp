// The balloon bunch: dragging bends the sticks of the balloons still there, the clipper freezes
// them out of view, a popped balloon drops one gift of the hidden container, and the last pop
// takes the whole bunch away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/p005_party/balloon_start_up.h"
#include "scenes/p005_party/click_slot_balloon.h"
#include "scenes/p005_party/custom_action_after_drag_balloon.h"

namespace {

using namespace sandbox_test;
using engine::Transform;

// Builds a bunch with three balloons, a gift container and a ground. Each balloon is a tap slot
// with a picture and a stick, and the sticks are listed in the drag component that the tests drive
// directly.
class BalloonBunchTest : public BehaviourFixture {
 protected:
  BalloonBunchTest() {
    BalloonStartUp::Run();
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
    // Place and Swimming refuse everything and Ground takes only ground-tagged slots, so of these
    // three behaviours only Ground can receive a dropped gift.
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    bunch = MakeObject("Obj_P005_Balloons", {2, 1}, {2, 3});
    // Base and the gift container stay under the main slot to the end; the last pop has to remove
    // the bunch although they are still there.
    GameObject::Create("Base", bunch->mainSlot()->transform());
    container = MakeSlot(bunch, "GiftContainer", Tag::None, {0, 0}, {1, 1});
    container->transform()->SetParent(bunch->mainSlot()->transform(), true);
    bunch->gameObject()->SetActive(false);
    ca = bunch->gameObject()->AddComponent<CustomActionAfterDragBalloon>();
    bunch->gameObject()->SetActive(true);
    // The balloons stand at x = -1, 0 and 1.
    for (int i = 0; i < 3; ++i) balloons.push_back(Balloon("Balloon" + std::to_string(i), -1.0f + i));
    host.Step();
  }
  ClickSlotBalloon* Balloon(const std::string& name, float x) {
    SandboxSlot* tap = MakeSlot(bunch, name, Tag::None, {x, 2}, {0.8f, 1});
    tap->transform()->SetParent(bunch->mainSlot()->transform(), true);
    // Made before the stick, because the tests read the picture as child 0 of the balloon.
    Transform* picture = GameObject::Create("Picture", tap->transform())->transform();
    picture->SetLocalPosition({0, 0.5f, 0});
    GameObject* stickGo = GameObject::Create("Stick", tap->transform());
    auto* stick = stickGo->AddComponent<HardStick>();
    ca->Sticks.emplace_back(stick);
    // The slot is inactive while the component is added and given its CA, so CA is already set
    // when the balloon first becomes active.
    tap->gameObject()->SetActive(false);
    auto* balloon = tap->gameObject()->AddComponent<ClickSlotBalloon>();
    balloon->CA = ca;
    tap->gameObject()->SetActive(true);
    return balloon;
  }
  SandboxObject* Gift(const std::string& name) {
    SandboxObject* gift = MakeObject(name, {2, 1});
    Hold(container, gift);
    return gift;
  }
  static HardStick* StickOf(ClickSlotBalloon* balloon) {
    return balloon->transform()->Find("Stick")->GetComponent<HardStick>();
  }
  // The click does its work at once; the extra frame lets the popped balloon disappear before the
  // test looks.
  void Pop(ClickSlotBalloon* balloon) {
    balloon->gameObject()->GetComponent<SandboxSlot>()->onClick().Invoke();
    host.Step();
  }

  SandboxObject* ground = nullptr;
  SandboxObject* bunch = nullptr;
  SandboxSlot* container = nullptr;
  CustomActionAfterDragBalloon* ca = nullptr;
  std::vector<ClickSlotBalloon*> balloons;
};

TEST_F(BalloonBunchTest, TheDragBendsEveryStickWhileItLasts) {
  ca->StartCustomActionDrag(nullptr, bunch, nullptr);
  for (ClickSlotBalloon* b : balloons) EXPECT_TRUE(StickOf(b)->BeginDrag);
  ca->EndCustomActionDrag(nullptr, bunch, nullptr);
  for (ClickSlotBalloon* b : balloons) EXPECT_FALSE(StickOf(b)->BeginDrag);
}

TEST_F(BalloonBunchTest, TheClipperFreezesAndWakesTheSticksByTheMainSlotsCollider) {
  // The rectangle comes from the main slot's box: centre (2, 1) and size (2, 3) give the corner 2
  // - 1 = 1 and 1 - 1.5 = -0.5.
  const engine::Rect r = ca->GetRendererRect();
  EXPECT_FLOAT_EQ(r.x, 1.0f);
  EXPECT_FLOAT_EQ(r.y, -0.5f);
  EXPECT_FLOAT_EQ(r.width, 2.0f);
  EXPECT_FLOAT_EQ(r.height, 3.0f);
  // False stands for out of view and must freeze every stick; true must release them again.
  ca->Cull({}, false);
  for (ClickSlotBalloon* b : balloons) EXPECT_TRUE(StickOf(b)->isForceStopSpring);
  ca->Cull({}, true);
  for (ClickSlotBalloon* b : balloons) EXPECT_FALSE(StickOf(b)->isForceStopSpring);
}

TEST_F(BalloonBunchTest, EachPopDropsOneGiftAndTheStickReactsNoMore) {
  SandboxObject* first = Gift("Gift1");
  SandboxObject* second = Gift("Gift2");
  HardStick* popped = StickOf(balloons[0]);
  // Stored before the pop, since the balloon and its picture are gone afterwards.
  const engine::Vector3 picture = balloons[0]->transform()->GetChild(0)->Position();
  Pop(balloons[0]);
  EXPECT_EQ(ca->Sticks.size(), 2u);
  // The popped stick is only compared by address and not read, as it may no longer exist.
  for (const auto& s : ca->Sticks) EXPECT_NE(s.Get(), popped);
  EXPECT_EQ(bunch->FindSlot("Balloon0"), nullptr);
  EXPECT_EQ(container->objects().size(), 1u);
  EXPECT_EQ(first->transform()->Parent(), world->transform());
  EXPECT_FLOAT_EQ(first->transform()->Position().x, picture.x);
  EXPECT_FLOAT_EQ(first->transform()->Position().y, picture.y);
  const Lines journal = Take();
  // The journal line shows that the gift was handed to the ground behaviour and not merely moved
  // to the world.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Ground.start"), journal.end());
  Pop(balloons[1]);
  EXPECT_TRUE(container->objects().empty());
  EXPECT_EQ(second->transform()->Parent(), world->transform());
  EXPECT_TRUE(engine::Ref<SandboxObject>(bunch).Get() != nullptr) << "one balloon is left";
}

TEST_F(BalloonBunchTest, WithAnEmptyContainerOnlyTheBalloonGoes) {
  Pop(balloons[2]);
  EXPECT_EQ(ca->Sticks.size(), 2u);
  EXPECT_EQ(bunch->mainSlot()->transform()->Find("Balloon2"), nullptr);
  EXPECT_TRUE(Take().empty()) << "nothing dropped";
}

TEST_F(BalloonBunchTest, AGiftBelowTheGroundLineIsLiftedByOneBeforeItDrops) {
  // Moves the bunch down by 5, from y = 1 to y = -4, which brings the balloon's picture below 0.
  bunch->transform()->SetPosition({2, -4, 0});
  SandboxObject* gift = Gift("Gift1");
  const float pictureY = balloons[0]->transform()->GetChild(0)->Position().y;
  // Asserted first, because the lift by one is expected only for a picture below the line; a
  // higher one would make the final check meaningless.
  ASSERT_LT(pictureY, 0.0f);
  Pop(balloons[0]);
  EXPECT_FLOAT_EQ(gift->transform()->Position().y, pictureY + 1.0f);
}

TEST_F(BalloonBunchTest, TapsWhileTheBalloonPopsCountOnce) {
  Gift("Gift1");
  // The second gift makes a double drop visible: if both taps counted, the container would end at
  // 0 objects instead of 1.
  Gift("Gift2");
  SandboxSlot* tap = balloons[0]->gameObject()->GetComponent<SandboxSlot>();
  tap->onClick().Invoke();
  EXPECT_EQ(container->objects().size(), 1u);
  // No frame has passed since the first tap, so the balloon is still there to be tapped again.
  tap->onClick().Invoke();
  host.Step();
  EXPECT_EQ(container->objects().size(), 1u);
}

TEST_F(BalloonBunchTest, TheLastPopTakesTheBunchAway) {
  // The Ref turns null when the object is destroyed, which the raw pointer couldn't show.
  engine::Ref<SandboxObject> ref = bunch;
  for (ClickSlotBalloon* b : balloons) Pop(b);
  host.Step();
  EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
