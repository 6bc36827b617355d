/*
 * Plays touches against on-screen elements to check OnUpClick, and places rectangles before a
 * camera to check the visibility helpers. A click handler given to OnUpClick does not run on
 * release but after a delay that the tweens drive, so the tests step the host by seconds and look
 * at the scale in between. The visibility cases turn world units into pixels and count corners.
 */
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/event_trigger_listener.h"
#include "foundation/extensions.h"
#include "foundation/tests/ui_fixture.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using OSTREL::Extensions;
using namespace ui_test;

namespace {

// Records clicks as pairs of object and pointer id. The handlers capture the fixture, so they must
// not outlive the test.
class OnUpClickTest : public UiTest {
 protected:
  // The tweens are shared by the whole process; clearing them on both ends keeps a bounce left by
  // one test from moving or clicking in the next.
  OnUpClickTest() { engine::Tweens::Clear(); }
  ~OnUpClickTest() override { engine::Tweens::Clear(); }

  GameObject* Button(const char* name, float x, bool doScale) {
    // The element covers x to x + 200 and 200 to 400 upwards, so a touch at (x + 100, 300) hits
    // its middle.
    GameObject* go = Element(name, x, 200, 200, 200)->gameObject();
    Extensions::OnUpClick(
        go,
        [this](GameObject* clicked, engine::PointerEventData& data) {
          clicks.push_back({clicked, data.pointerId});
        },
        doScale);
    return go;
  }
  float Scale(GameObject* go) const { return go->transform()->LocalScale().x; }

  std::vector<std::pair<GameObject*, int>> clicks;
};

}  // namespace

TEST_F(OnUpClickTest, PressShrinksReleaseSpringsBackAndTheClickComesWhenItEnds) {
  GameObject* button = Button("Button", 400, true);
  host.Step();
  Input::TouchDown(0, {500, 300});
  host.StepSeconds(0.15f);
  EXPECT_NEAR(Scale(button), 0.8f, 1e-4f) << "pressed";
  Input::TouchUp(0, {500, 300});
  host.Step();
  // After 0.15 s the spring-back is still running; the further 0.1 s below takes it past its end.
  // Changing its length means changing both steps.
  host.StepSeconds(0.15f);
  EXPECT_TRUE(clicks.empty()) << "the click waits for the spring-back";
  EXPECT_GT(Scale(button), 0.8f) << "the spring-back is under way";
  host.StepSeconds(0.1f);
  EXPECT_EQ(clicks, (std::vector<std::pair<GameObject*, int>>{{button, 0}}));
  EXPECT_EQ(Scale(button), 1.0f);
}

TEST_F(OnUpClickTest, WithoutScalingAPressDoesNothingButTheClickStillComes) {
  GameObject* button = Button("Button", 400, false);
  host.Step();
  Input::TouchDown(0, {500, 300});
  host.StepSeconds(0.15f);
  EXPECT_EQ(Scale(button), 1.0f);
  EXPECT_FALSE(engine::Tweens::IsTweening("common_button_rotate"));
  Input::TouchUp(0, {500, 300});
  host.Step();
  // The wait stays although nothing scales: the click still arrives later than the release.
  host.StepSeconds(0.25f);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(OnUpClickTest, AnotherButtonMovingAtTheEndTakesTheClick) {
  Button("Left", 0, true);
  Button("Right", 700, true);
  host.Step();
  Input::TouchDown(0, {100, 300});
  host.Step();
  Input::TouchUp(0, {100, 300});
  host.StepSeconds(0.15f);
  // The right button is pressed while the left one springs back, and stays down.
  Input::TouchDown(1, {800, 300});
  // The left button's click is dropped, not postponed, and the right one gives none either,
  // because its finger is never lifted.
  host.StepSeconds(0.3f);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(OnUpClickTest, CallingAgainReplacesBothHandlers) {
  GameObject* button = Button("Button", 400, true);
  int second = 0;
  Extensions::OnUpClick(
      button, [&second](GameObject*, engine::PointerEventData&) { ++second; }, false);
  // Get returns the listener that OnUpClick already attached, so these counts show that the second
  // call did not pile up handlers.
  auto* listener = OSTREL::MODULE::EventTriggerListener::Get(button);
  EXPECT_EQ(listener->OnDown.Count(), 1u);
  EXPECT_EQ(listener->OnUp.Count(), 1u);
  host.Step();
  Input::TouchDown(0, {500, 300});
  host.StepSeconds(0.1f);
  EXPECT_EQ(Scale(button), 1.0f) << "the new press handler does not scale";
  Input::TouchUp(0, {500, 300});
  host.StepSeconds(0.3f);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(second, 1);
}

TEST_F(OnUpClickTest, ADestroyedButtonGetsNoClick) {
  GameObject* button = Button("Button", 400, true);
  host.Step();
  Input::TouchDown(0, {500, 300});
  host.Step();
  Input::TouchUp(0, {500, 300});
  host.Step();
  // The button goes after its release was handled but before the spring-back ends, so the pending
  // click has to notice that its object is gone.
  engine::Object::Destroy(button);
  host.StepSeconds(0.3f);
  EXPECT_TRUE(clicks.empty());
}

namespace {

// Sets up a view with round numbers, so that corners can be put exactly on the screen's edges.
class VisibilityTest : public UiTest {
 protected:
  VisibilityTest() {
    // 1024 x 512 pixels through an orthographic camera of half height 4: 64 pixels a unit, the
    // view from -8 to 8 across and -4 to 4 up.
    engine::Screen::SetResolution(1024, 512);
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(4);
  }
  // A world-space rectangle from (x, y), w x h units.
  engine::RectTransform* Rect(float x, float y, float w, float h) {
    GameObject* go = GameObject::Create("Rect");
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({w, h});
    // The position is that of the rectangle's centre, so half the size is added to turn the given
    // lower left corner into it.
    go->transform()->SetPosition({x + w / 2, y + h / 2, 0});
    return rect;
  }

  engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(VisibilityTest, CornersCountInsideTheScreenFromZeroUpToButNotIncludingItsSize) {
  struct Case {
    const char* name;
    float x, y, w, h;
    int corners;
  };
  // A corner lands on pixel ((x + 8) * 64, (y + 4) * 64). The right edge at x = 8 gives 1024,
  // which is already outside, so two corners remain; the left edge at x = -8 gives 0 and counts.
  // With one corner in, (6, 2) lands on (896, 384), while x = 10 gives 1152 and y = 6 gives 640.
  const Case cases[] = {
      {"inside", -2, -2, 4, 4, 4},
      {"left edge at screen x 0 is inside", -8, -2, 4, 4, 4},
      {"right edge at the screen width is outside", 4, -2, 4, 4, 2},
      {"top edge at the screen height is outside", -2, 2, 4, 2, 2},
      {"one corner in", 6, 2, 4, 4, 1},
      {"off screen", 20, 20, 1, 1, 0},
  };
  for (const Case& c : cases) {
    engine::RectTransform* rect = Rect(c.x, c.y, c.w, c.h);
    EXPECT_EQ(Extensions::CountCornersVisibleFrom(rect, camera), c.corners) << c.name;
    EXPECT_EQ(Extensions::IsFullyVisibleFrom(rect, camera), c.corners == 4) << c.name;
    EXPECT_EQ(Extensions::IsVisibleFrom(rect, camera), c.corners > 0) << c.name;
  }
}
