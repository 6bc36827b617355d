/*
 * Drives a sprite's drag component with simulated mouse and touch input, frame by frame, and
 * checks where the sprite ends up. The fixture builds an orthographic scene of known scale; Press,
 * Hold and Release set the input first and step the host afterwards, so the component meets the
 * change in the very next frame. A drag takes a Press, which only marks the sprite as down, and at
 * least one Hold before it begins. Input, the screen size and isOnUI are static state shared by
 * the tests of a process.
 */
#include "panels/toolkit/sprite_drag.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "engine/ui/input.h"
#include "panels/toolkit/input_tool.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// An 800 x 600 screen whose main camera shows 8 x 6 units: one unit is 100 pixels and the world's
// origin is the screen's centre. The sprite is a unit box at the origin.
class SpriteDragTest : public ::testing::Test {
 protected:
  SpriteDragTest() {
    // Static input left over from an earlier test would otherwise reach this test's first frame.
    Input::Reset();
    Input::SetMousePresent(true);
    InputTool::isOnUI = false;
    engine::Screen::SetResolution(800, 600);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height: 2 x 3 = 6 units over 600 pixels gives the
    // 100 pixels per unit that Px relies on.
    camera->SetOrthographicSize(3.0f);
    sprite = engine::GameObject::Create("Sprite");
    sprite->AddComponent<engine::BoxCollider2D>();
    drag = sprite->AddComponent<SpriteDrag>();
    drag->dragCheckUGUI = false;
    host.Step();
  }
  ~SpriteDragTest() override {
    Input::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  // Screen pixels of a world point.
  static Vector2 Px(float x, float y) { return {400 + x * 100, 300 + y * 100}; }
  void Press(Vector2 at) {
    Input::SetMousePosition(at);
    Input::SetMouseButton(0, true);
    host.Step();
  }
  // Leaves the button as it is, so it continues a press. With several frames the pointer jumps to
  // the point in the first one and rests there.
  void Hold(Vector2 at, int frames = 1) {
    Input::SetMousePosition(at);
    host.Step(frames);
  }
  void Release(Vector2 at) {
    Input::SetMousePosition(at);
    Input::SetMouseButton(0, false);
    host.Step();
  }
  Vector3 Position() const { return sprite->transform()->Position(); }

  engine::testing::TestHost host;
  engine::GameObject* sprite = nullptr;
  SpriteDrag* drag = nullptr;
};

TEST_F(SpriteDragTest, ADragBeginsOnTheFirstHeldFrameAndTheDampingReachesTheFingerAfterSeventyFrames) {
  int begun = 0;
  drag->OnBeginDragAction.push_back([&begun](SpriteDrag&) { ++begun; });
  Press(Px(0.2f, 0.1f));
  EXPECT_TRUE(drag->isDown());
  EXPECT_EQ(begun, 0);
  Hold(Px(0.2f, 0.1f));
  EXPECT_EQ(begun, 1) << "no movement threshold";
  EXPECT_TRUE(drag->isDragging());
  Hold(Px(1.2f, 0.1f));
  EXPECT_GT(Position().x, 0.0f);
  EXPECT_LT(Position().x, 0.5f) << "the first frames follow loosely";
  // With the two single holds before it this makes 1 + 1 + 68 = 70 held frames. The sprite was
  // grabbed at (0.2, 0.1) and the pointer rests at (2.2, 1.1), so the sprite must end at (2, 1).
  Hold(Px(2.2f, 1.1f), 68);
  EXPECT_NEAR(drag->dragMoveDamp(), 1.0f, 1e-4f);
  EXPECT_NEAR(Position().x, 2.0f, 1e-3f) << "the grabbed point stays under the finger";
  EXPECT_NEAR(Position().y, 1.0f, 1e-3f);
  Release(Px(2.2f, 1.1f));
  EXPECT_FALSE(drag->isDragging());
  EXPECT_NEAR(Position().x, 2.0f, 1e-3f) << "left where it was released";
}

TEST_F(SpriteDragTest, TwoTouchesDoNothingThatFrame) {
  Press(Px(0, 0));
  // The press comes first, so it is the pair of touches that keeps the drag from beginning during
  // the five held frames.
  Input::TouchDown(0, Px(3, 0));
  Input::TouchDown(1, Px(-3, 0));
  Hold(Px(2, 0), 5);
  EXPECT_FALSE(drag->isDragging());
  EXPECT_EQ(Position(), Vector3::Zero());
}

TEST_F(SpriteDragTest, ACoveringColliderStopsThePressOnlyWithDragIgnoreTop) {
  for (bool ignoreTop : {true, false}) {
    SCOPED_TRACE(ignoreTop);
    engine::GameObject* cover = engine::GameObject::Create("Cover");
    cover->AddComponent<engine::BoxCollider2D>();
    // The cover was made after the sprite; put its collider first as the top one.
    engine::GameObject* sprite2 = engine::GameObject::Create("Sprite2");
    sprite2->AddComponent<engine::BoxCollider2D>();
    auto* drag2 = sprite2->AddComponent<SpriteDrag>();
    drag2->dragCheckUGUI = false;
    drag2->dragIgnoreTop = ignoreTop;
    // The fixture's own sprite lies at the same place and must not react to the press.
    drag->SetEnabled(false);
    host.Step();
    Press(Px(0, 0));
    EXPECT_EQ(drag2->isDown(), !ignoreTop);
    // The button has to be up and both objects gone before the next pass, which presses at the
    // same point with new ones.
    Release(Px(0, 0));
    engine::Object::DestroyImmediate(cover);
    engine::Object::DestroyImmediate(sprite2);
  }
}

TEST_F(SpriteDragTest, AFalseValidityCheckHoldsTheObjectAndIsAskedEveryFrame) {
  int asked = 0;
  // The count only rises from 0, so the answer is false each time. Three calls for three held
  // frames also show that the press frame does not ask.
  drag->DragValidCheckEvent = [&asked] { return ++asked < 0; };
  Press(Px(0, 0));
  Hold(Px(2, 0), 3);
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(drag->canDrag());
  EXPECT_EQ(Position(), Vector3::Zero());
}

TEST_F(SpriteDragTest, ScaleOneIsNotTweenedAtTheBeginButIsAtTheRelease) {
  sprite->transform()->SetLocalScale(Vector3(2, 2, 1));
  drag->dragChangeScale = 1.0f;
  Press(Px(0, 0));
  Hold(Px(0, 0));
  // The begin cached scale 2. Setting 3 by hand afterwards makes a tween visible: during the drag
  // the 3 must stay, after the release it must return to 2.
  sprite->transform()->SetLocalScale(Vector3(3, 3, 1));
  Hold(Px(0, 0), 30);
  EXPECT_FLOAT_EQ(sprite->transform()->LocalScale().x, 3.0f) << "nothing tweens it while dragging";
  Release(Px(0, 0));
  host.StepSeconds(0.3f);
  EXPECT_NEAR(sprite->transform()->LocalScale().x, 2.0f, 1e-3f) << "back to the scale cached at the begin";
}

TEST_F(SpriteDragTest, DestroyRemovesTheDragTargetWhichMayBeAnotherObject) {
  engine::GameObject* parcel = engine::GameObject::Create("Parcel");
  // The sprite still takes the press with its collider; the parcel is what the drag acts on, and
  // so what the release removes.
  drag->dragTarget = parcel->transform();
  drag->releaseAutoBack = true;
  drag->backEffect = SpriteDrag::DragBackEffect::Destroy;
  Press(Px(0, 0));
  Hold(Px(1, 0), 2);
  Release(Px(1, 0));
  host.Step();
  EXPECT_EQ(engine::GameObject::Find("Parcel"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Sprite"), nullptr);
}

TEST_F(SpriteDragTest, TweenPositionSendsItBackAndEnablesTheComponentAgain) {
  drag->releaseAutoBack = true;
  drag->backEffect = SpriteDrag::DragBackEffect::TweenPosition;
  int back = 0;
  drag->OnTweenBackAction.push_back([&back](SpriteDrag&) { ++back; });
  Press(Px(0, 0));
  // 80 frames exceed the 70 that the damping needs, so the sprite has reached the pointer and has
  // the full 2 units to travel back.
  Hold(Px(2, 0), 80);
  Release(Px(2, 0));
  EXPECT_FALSE(drag->Enabled());
  host.StepSeconds(0.7f);
  EXPECT_TRUE(drag->Enabled());
  EXPECT_EQ(back, 1);
  EXPECT_NEAR(Position().x, 0.0f, 1e-3f);
}

}  // namespace
