// A whole drag on a page, scripted: a finger presses a toy, drags it over a doll's hand and away
// over 30 frames and lets go; then drags it over empty world and lets go above the ground.

#include <cmath>

#include "sandbox/sandbox_drag_trigger.h"
#include "scene/tests/scene_fixture.h"

namespace scene_test {
namespace {

class ScriptedDragTest : public SceneTest {
 protected:
  ScriptedDragTest() {
    world->gameObject()->AddComponent<engine::RectTransform>()->SetSizeDelta({60, 10.8f});
    world->transform()->SetPosition({0, -5.4f, 0});
    ground = MakeObject("Ground_P103_001", {0, -4.4f}, {60, 2}, {}, nullptr, Tag::Ground);
    engine::OverwriteFromJson(Json{{"_maxObjectCount", -1}}, *ground->mainSlot());
    ground->objectSerializeInfo().BirthPlace = "P102";
    View({0, 0}, {60, 10.8f});
    near = MakeObject("Near", {4, 1});
    MakeSlot(near, "Hand", Tag::Hand, {0, 0}, {2, 2});
    near->transform()->SetPosition({4, 1, -0.5f});
    far = MakeObject("Far", {4, 1});
    MakeSlot(far, "Hand", Tag::Hand, {0, 0}, {2, 2});
    toy = MakeObject("Toy", {-4, 1}, {1, 1}, Draggable());
    toy->objectSerializeInfo().BirthPlace = "P102";
    trigger = toy->mainSlot()->GetComponent<Sandbox::SandboxDragTrigger>();
  }
  // Presses at the toy, moves the finger in `frames` equal steps to each world point in turn,
  // one step a frame, and lifts it.
  void Gesture(std::vector<Vector2> path, int frames) {
    pointer->position = ScreenOf(World(toy));
    pointer->delta = {0, 0};
    trigger->OnPointerDown(*pointer);
    trigger->OnBeginDrag(*pointer);
    const int per = frames / static_cast<int>(path.size());
    for (Vector2 to : path) {
      const Vector2 from = pointer->position;
      const Vector2 goal = ScreenOf(to);
      for (int i = 1; i <= per; ++i) {
        const Vector2 next = from + (goal - from) * (static_cast<float>(i) / static_cast<float>(per));
        pointer->delta = next - pointer->position;
        pointer->position = next;
        trigger->OnDrag(*pointer);
        host.Step();
      }
    }
    trigger->OnPointerUp(*pointer);
    trigger->OnEndDrag(*pointer);
  }
  SandboxBehaviour* HoldOf(SandboxObject* doll) const {
    return SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, doll->FindSlot("Hand"), toy);
  }
  static int Lines(const engine::LogCapture& log, const std::string& line) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.line == line;
    return n;
  }

  SandboxObject* ground;
  SandboxObject* near;
  SandboxObject* far;
  SandboxObject* toy;
  Sandbox::SandboxDragTrigger* trigger;
};

TEST_F(ScriptedDragTest, HoveringEntersAndEndsTheHandsAndReleaseStartsTheNearestOne) {
  // Over the hands, away from them, and back over them to let go.
  Gesture({{4, 1}, {-2, 1}, {4, 1}}, 30);
  EXPECT_EQ(Lines(log, "Sandbox.SandboxBehaviourDrag:Start"), 1);
  EXPECT_GE(Lines(log, "Sandbox.SandboxBehaviourHold:Enter"), 4);
  EXPECT_GE(Lines(log, "Sandbox.SandboxBehaviourHold:End"), 2);
  EXPECT_EQ(HoldOf(near)->status(), BehaviourStatus::Started);
  EXPECT_EQ(HoldOf(far)->status(), BehaviourStatus::Ended);
  EXPECT_EQ(toy->currentBehaviour().get(), HoldOf(near));
}

TEST_F(ScriptedDragTest, ADropOverEmptySpaceLandsOnTheGroundAndIsSaved) {
  Gesture({{-6, 3}}, 30);
  SandboxBehaviour* landing =
      SandboxBehaviourManager::GetBehaviour(BehaviourType::Ground, ground->mainSlot(), toy);
  ASSERT_NE(landing, nullptr);
  EXPECT_EQ(landing->status(), BehaviourStatus::Started);
  host.StepSeconds(1.5f);
  EXPECT_EQ(toy->belongSlot(), ground->mainSlot());
  EXPECT_EQ(toy->transform()->Parent(), world->transform());
  const float y = toy->localPosition().y;
  EXPECT_NEAR(y, 1.999f, 1e-3f);  // the ground's top edge, 2 units above the world's bottom
  // -trunc(y x 1000) of the fall's end height, whose last digit float rounding may take.
  EXPECT_NEAR(toy->order(), -y * 1000.0f, 1.0f);
  const Sandbox::SandboxObjectDataT& record = toy->objectSerializeInfo();
  ASSERT_TRUE(record.BelongSlotInfo);
  EXPECT_EQ(record.BelongSlotInfo->SlotId, "Body");
  EXPECT_EQ(record.BelongSlotInfo->ObjId, "Objects/Ground_P103_001.prefab_P102_0");
  EXPECT_GT(record.BelongSlotInfo->Timestamp, 0);
  ASSERT_TRUE(record.LocalPosition);
  EXPECT_NEAR(record.LocalPosition->X, toy->localPosition().x, 1e-5f);
  EXPECT_NEAR(record.LocalPosition->Y, y, 1e-5f);
  EXPECT_EQ(Saves(), 1);
}

}  // namespace
}  // namespace scene_test
