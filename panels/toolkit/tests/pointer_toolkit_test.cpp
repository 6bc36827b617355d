/*
 * Feeds touches and mouse positions into the engine and checks which listeners answer, and in what
 * order, mostly through the journal in `seen`. Interface elements are reached through the event
 * system, colliders through the main camera and one shared checker, and the touch delegate is
 * called by hand. A press over the interface, or the static flag InputTool::isOnUI, keeps
 * colliders from answering. Input takes effect on a host step, so presses, moves and releases are
 * each followed by one.
 */
#include <gtest/gtest.h>

#include "engine/physics3d/box_collider.h"
#include "engine/render/camera.h"
#include "foundation/event_trigger_listener.h"
#include "foundation/tests/ui_fixture.h"
#include "painting/doodling/check_mouse_on_ui.h"
#include "panels/toolkit/collider_event_trigger_listener.h"
#include "panels/toolkit/event_trigger_listener.h"
#include "panels/toolkit/input_tool.h"
#include "panels/toolkit/toolkit_components.h"
#include "panels/toolkit/ugui_event_delegate.h"

using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using Lines = std::vector<std::string>;

namespace {

class PointerToolkitTest : public ui_test::UiTest {
 protected:
  // The flag is static: left at true by one test it would silence the colliders of the next.
  PointerToolkitTest() { InputTool::isOnUI = false; }
  ~PointerToolkitTest() override {
    InputTool::isOnUI = false;
    // The shared checker is static too and belongs to this test's scene, so the reference is
    // dropped for the next test to start without it.
    ColliderEventTriggerListener::mChecker.Reset();
  }

  // A main camera looking along +z from z = -10 at the screen's centre.
  void MainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    go->AddComponent<engine::Camera>();
  }
  // A unit box on the camera's axis at depth z with a listener that journals into `seen`.
  ColliderEventTriggerListener* Box(const std::string& name, float z) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    go->AddComponent<engine::BoxCollider>();
    ColliderEventTriggerListener* listener = ColliderEventTriggerListener::Get(go);
    // The name is captured by value because the handlers run long after this function has
    // returned.
    listener->OnClick.Add([this, name](GameObject*) { seen.push_back(name + " click"); });
    listener->OnDown.Add([this, name](GameObject*) { seen.push_back(name + " down"); });
    listener->OnUp.Add([this, name](GameObject*) { seen.push_back(name + " up"); });
    return listener;
  }
  // Press and release get a frame each; without the step between them both would fall into one
  // frame.
  void Tap(engine::Vector2 at) {
    Input::TouchDown(0, at);
    host.Step();
    Input::TouchUp(0, at);
    host.Step();
  }

  Lines seen;
};

TEST_F(PointerToolkitTest, GetKeepsOneListenerAndItsClickList) {
  GameObject* go = GameObject::Create("Go");
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  ASSERT_NE(listener, nullptr);
  ASSERT_NE(listener->OnUnityClick, nullptr);
  // The copied pointer shares the event with the listener, so the empty handler added through it
  // is counted on the listener itself. A second Get must neither replace that event nor add a
  // component.
  std::shared_ptr<engine::Event<>> clicks = listener->OnUnityClick;
  clicks->Add([] {});
  EXPECT_EQ(EventTriggerListener::Get(go), listener);
  EXPECT_EQ(listener->OnUnityClick, clicks);
  EXPECT_EQ(listener->OnUnityClick->Count(), 1u);
  EXPECT_EQ(go->GetComponents<EventTriggerListener>().size(), 1u);
  // The foundation's listener of the same name is another class.
  EXPECT_EQ(go->GetComponent<OSTREL::MODULE::EventTriggerListener>(), nullptr);
}

TEST_F(PointerToolkitTest, ClickSubscribersRunBeforeTheEditorClickHandlers) {
  auto* element = Element("Button", 100, 100, 200, 200);
  EventTriggerListener* listener = EventTriggerListener::Get(element->gameObject());
  // Registered before the subscriber but expected after it: the order is set by the listener's two
  // lists, not by who came first.
  listener->OnUnityClick->Add([this] { seen.push_back("editor"); });
  listener->OnClick.Add([this, element](GameObject* go, PointerEventData&) {
    seen.push_back(go == element->gameObject() ? "subscriber" : "wrong object");
  });
  listener->OnUp.Add([this](GameObject*, PointerEventData&) { seen.push_back("up"); });
  host.Step();
  // The element spans 100 to 300 on both axes, so this is its middle.
  Tap({200, 200});
  EXPECT_EQ(seen, (Lines{"up", "subscriber", "editor"}));
}

TEST_F(PointerToolkitTest, OnlyTheNearerColliderGetsClickThenDown) {
  MainCamera();
  // The far box is added first, so order of creation cannot explain the result. From the camera at
  // z = -10 the boxes' centres are 15 and 10 units away.
  Box("far", 5);
  Box("near", 0);
  host.Step();
  Tap({kWidth / 2, kHeight / 2});
  // For colliders the click comes with the press, ahead of the down, and does not wait for the
  // release.
  EXPECT_EQ(seen, (Lines{"near click", "near down", "near up"}));
  EXPECT_EQ(engine::Object::FindObjectsOfType<ColliderEventChecker>().size(), 1u);
}

TEST_F(PointerToolkitTest, APressOverTheInterfaceReachesNoColliderBehindIt) {
  MainCamera();
  Box("box", 0);
  // The panel covers the whole screen, so the tap in the centre meets the interface before the
  // box.
  Element("Panel", 0, 0, kWidth, kHeight);
  host.Step();
  Tap({kWidth / 2, kHeight / 2});
  EXPECT_TRUE(seen.empty());
}

TEST_F(PointerToolkitTest, TheOverUiFlagBlocksCollidersWithoutAnyElement) {
  MainCamera();
  Box("box", 0);
  InputTool::isOnUI = true;
  host.Step();
  Tap({kWidth / 2, kHeight / 2});
  EXPECT_TRUE(seen.empty());
}

// The doodling page asks through its own function, which the toolkit points at its check.
TEST_F(PointerToolkitTest, TheDoodlingPagesCheckCountsTheOverUiFlagOnceTheToolkitIsRegistered) {
  // Registering is what points the doodling page's own check at the toolkit, so it has to come
  // before the calls below.
  RegisterToolkitComponents();
  InputTool::isOnUI = true;
  EXPECT_TRUE(DoodlingInput::CheckMouseOnUI());
  InputTool::isOnUI = false;
  EXPECT_FALSE(DoodlingInput::CheckMouseOnUI()) << "nothing under the pointer, no flag";
}

TEST_F(PointerToolkitTest, AListenerDestroyedBetweenPressAndReleaseGetsNoUp) {
  MainCamera();
  ColliderEventTriggerListener* box = Box("box", 0);
  host.Step();
  Input::TouchDown(0, {kWidth / 2, kHeight / 2});
  host.Step();
  // Removes just the listener; the object and its collider stay in the scene. The step after it
  // completes the removal before the finger is lifted.
  engine::Object::Destroy(box);
  host.Step();
  Input::TouchUp(0, {kWidth / 2, kHeight / 2});
  host.Step();
  EXPECT_EQ(seen, (Lines{"box click", "box down"}));
}

TEST_F(PointerToolkitTest, TheReleaseGoesToThePressedListenerWhereverThePointerIs) {
  MainCamera();
  Box("box", 0);
  host.Step();
  Input::TouchDown(0, {kWidth / 2, kHeight / 2});
  host.Step();
  // The finger moves to the screen's corner, well off the box. The up still arrives because it
  // goes to the listener remembered from the press.
  Input::TouchMove(0, {5, 5});
  host.Step();
  Input::TouchUp(0, {5, 5});
  host.Step();
  EXPECT_EQ(seen, (Lines{"box click", "box down", "box up"}));
}

TEST_F(PointerToolkitTest, CheckMouseOnUiAnswersTheFlagThenTheEventSystem) {
  Element("Panel", 0, 0, 100, 100);
  Input::SetMousePresent(true);
  Input::SetMousePosition({500, 500});
  host.Step();
  EXPECT_FALSE(InputTool::CheckMouseOnUI());
  InputTool::isOnUI = true;
  EXPECT_TRUE(InputTool::CheckMouseOnUI());
  InputTool::isOnUI = false;
  Input::SetMousePosition({50, 50});
  // The event system has to see the new mouse position in a frame before it can answer for the
  // panel, which spans 0 to 100.
  host.Step();
  EXPECT_TRUE(InputTool::CheckMouseOnUI());
  // Destroyed at once, so no step is needed. Without an event system the interface check has to
  // answer false instead of failing, and the flag still counts.
  engine::Object::DestroyImmediate(eventSystem->gameObject());
  EXPECT_FALSE(InputTool::CheckMouseOnUGUI());
  InputTool::isOnUI = true;
  EXPECT_TRUE(InputTool::CheckMouseOnUI());
}

TEST_F(PointerToolkitTest, TouchDelegateTakesItsOffsetsFromTheFirstTouch) {
  auto* delegate = GameObject::Create("Touch")->AddComponent<UGUIEventDelegate>();
  Lines raised;
  delegate->OnTouchBegin.Add([&](UGUIEventDelegate* s) { raised.push_back(s == delegate ? "begin" : "?"); });
  delegate->OnMoving.Add([&](UGUIEventDelegate*) { raised.push_back("moving"); });
  delegate->OnTouchEnd.Add([&](UGUIEventDelegate*) { raised.push_back("end"); });
  Input::TouchDown(0, {100, 100});
  host.Step();
  delegate->OnPress(true);
  Input::TouchMove(0, {130, 90});
  host.Step();
  // The argument must be ignored: the offset comes from touch 0, (130, 90) - (100, 100) = (30,
  // -10).
  delegate->OnDrag({999, 999});
  EXPECT_EQ(delegate->PixelOffsetPos, engine::Vector2(30, -10));
  EXPECT_EQ(delegate->PixelTotalOffsetPos, engine::Vector2(30, -10));
  Input::TouchMove(0, {140, 90});
  host.Step();
  // The release updates the figures as well, without raising another "moving": the last offset is
  // (140, 90) - (130, 90) = (10, 0), and the total since the start is (40, -10).
  delegate->OnPress(false);
  EXPECT_EQ(delegate->PixelTouchBeginPos, engine::Vector2(100, 100));
  EXPECT_EQ(delegate->PixelLastTouchPos, engine::Vector2(140, 90));
  EXPECT_EQ(delegate->PixelOffsetPos, engine::Vector2(10, 0));
  EXPECT_EQ(delegate->PixelTotalOffsetPos, engine::Vector2(40, -10));
  EXPECT_EQ(raised, (Lines{"begin", "moving", "end"}));
}

}  // namespace
