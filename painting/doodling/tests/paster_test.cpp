// The paster: dragging, the scale brought back into its limits, the stamp and discard buttons and
// the fade after which the canvases paint again.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/native/recording_native_transport.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/input.h"
#include "flow/launcher/qv_native.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/paster.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Builds a paster with its frame and two buttons under an orthographic camera, then works it with
// simulated touches and direct calls. Tests speak in world units, which Screen turns into pixels
// for the input, and Tap holds and releases a finger over several frames. Each end of the paster
// reaches onDestroy, which notes in stamped whether it was stamped or discarded. Input and the
// native bridge are shared by the whole process, so they are reset before and after each test.
class PasterTest : public ::testing::Test {
 protected:
  PasterTest() {
    engine::Input::Reset();
    engine::Screen::SetResolution(1000, 1000);
    QVNative::ResetInstance();
    QVNative::SetTransport(&native);
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    // An orthographic size of 5 shows 10 units over the 1000 pixel height, so one unit is 100
    // pixels and the world origin falls on pixel (500, 500).
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->gameObject()->SetTag("MainCamera");

    GameObject* process = GameObject::Create("ProcessManager");
    page = process->AddComponent<DoodlingSceneManager>();
    canvas = GameObject::Create("skirt")->AddComponent<PainterCanvas>();
    page->painterCanvasList.emplace_back(canvas);

    GameObject* root = GameObject::Create("Paster");
    // The paster stays inactive until its icon, frame and buttons are assigned, so it wakes with
    // complete references.
    root->SetActive(false);
    paster = root->AddComponent<Paster>();
    GameObject* icon = GameObject::Create("Icon", root->transform());
    paster->icon = icon;
    paster->sprite = icon->AddComponent<engine::SpriteRenderer>();
    GameObject* line = GameObject::Create("Line", root->transform());
    paster->line = line;
    paster->left = GameObject::Create("Left", line->transform())->AddComponent<engine::SpriteRenderer>();
    paster->right = GameObject::Create("Right", line->transform())->AddComponent<engine::SpriteRenderer>();
    paster->bottom = GameObject::Create("Bottom", line->transform())->AddComponent<engine::SpriteRenderer>();
    paster->top = GameObject::Create("Top", line->transform())->AddComponent<engine::SpriteRenderer>();
    for (const char* name : {"Yes", "Close"}) {
      GameObject* button = GameObject::Create(name, root->transform());
      button->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
      (std::string(name) == "Yes" ? paster->yes : paster->close) = button;
    }
    root->SetActive(true);
    // A picture of 2 x 1 units.
    auto* picture = engine::AssetStore::Create<engine::Texture2D>(200, 100, engine::TextureFormat::RGBA32, false);
    // The picture is 200 x 100 pixels at 100 pixels per unit, centred on its pivot. 1.5 and 0.5
    // are the upper and lower scale limits that the release test relies on.
    paster->Init(engine::Sprite::Create(picture, engine::Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100.0f), 1.5f, 0.5f,
                 {canvas->gameObject()});
    paster->onDestroy = [this](Paster*, bool draw) { stamped.push_back(draw); };
    host.Step();
  }
  ~PasterTest() override {
    engine::Input::Reset();
    QVNative::ResetInstance();
  }

  Vector2 Screen(float x, float y) {
    Vector3 s = camera->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
  }
  // The finger stays down for 1 + holdFrames frames, and two more frames follow the release so
  // that its effects are in place before the caller checks them.
  void Tap(Vector2 at, int holdFrames = 1) {
    engine::Input::TouchDown(0, at);
    host.Step(1 + holdFrames);
    engine::Input::TouchUp(0, at);
    host.Step(2);
  }
  Vector3 IconScale() { return paster->icon->transform()->LocalScale(); }

  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::RecordingNativeTransport native;
  engine::Camera* camera = nullptr;
  DoodlingSceneManager* page = nullptr;
  PainterCanvas* canvas = nullptr;
  Paster* paster = nullptr;
  std::vector<bool> stamped;
};

TEST_F(PasterTest, InitFitsThePictureAndLaysTheFrameAndButtonsOnItsCorners) {
  EXPECT_EQ(paster->iconSize.x, 2);
  EXPECT_EQ(paster->iconSize.y, 1);
  EXPECT_EQ(paster->curScale, 1);
  // The buttons sit at half the picture's size: 2 / 2 = 1 across and 1 / 2 = 0.5 down.
  EXPECT_EQ(paster->yes->transform()->LocalPosition().x, 1);
  EXPECT_EQ(paster->close->transform()->LocalPosition().y, -0.5f);
  // The frame's strips have their length in y, also the horizontal ones: the picture's side plus
  // 0.1, so 2 + 0.1 and 1 + 0.1.
  EXPECT_NEAR(paster->top->Size().y, 2.1f, 1e-6f);
  EXPECT_NEAR(paster->left->Size().y, 1.1f, 1e-6f);
  EXPECT_TRUE(paster->line->ActiveSelf());
}

TEST_F(PasterTest, AReleaseWithinTheThresholdLeavesThePasterWhereItWas) {
  engine::Input::TouchDown(0, Screen(0, 0));
  host.Step(2);
  // 0.04 units is 4 pixels on this screen, which still counts as no drag.
  engine::Input::TouchMove(0, Screen(0.04f, 0));
  host.Step(3);
  engine::Input::TouchUp(0, Screen(0.04f, 0));
  host.Step(2);
  EXPECT_EQ(paster->transform()->Position(), Vector3(0, 0, 0));
  EXPECT_TRUE(stamped.empty());
}

TEST_F(PasterTest, ADragMovesThePasterTowardsTheFinger) {
  engine::Input::TouchDown(0, Screen(0, 0));
  host.Step(2);
  for (int i = 1; i <= 20; ++i) {
    engine::Input::TouchMove(0, Screen(0.1f * static_cast<float>(i), 0));
    host.Step();
  }
  engine::Input::TouchUp(0, Screen(2, 0));
  host.Step(2);
  const float x = paster->transform()->Position().x;
  // The paster trails the finger, which ends at 2, so only the bounds are checked and the follow
  // speed is left open.
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 2.0f);
  EXPECT_EQ(paster->touchType, Paster::TouchType::Move);
}

TEST_F(PasterTest, ReleasedScalesComeBackIntoTheLimitsWithOneHapticTick) {
  struct Case {
    Vector3 pinched;
    float expected;
    int ticks;
  };
  // One case above the limits, one below with unequal axes that must both end at 0.5, and one
  // inside that must stay as it is without a tick.
  const Case cases[] = {{{2.6f, 2.6f, 1}, 1.5f, 1}, {{0.4f, 0.6f, 1}, 0.5f, 1}, {{1.2f, 1.2f, 1}, 1.2f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pinched.x);
    native.calls.clear();
    // The scale is written to the picture only. The correction has to read it from there, since
    // curScale still holds the previous case's value.
    paster->icon->transform()->SetLocalScale(c.pinched);
    paster->ZoomCorrectBoundary();
    // The number and the frame follow at once, the picture in 0.1 s.
    EXPECT_FLOAT_EQ(paster->curScale, c.expected);
    // The edges lie at the scale times half the picture's size: at 1.5 the right edge is at 1.5
    // and the top edge at 0.75.
    EXPECT_FLOAT_EQ(paster->right->transform()->LocalPosition().x, c.expected * 1.0f);
    EXPECT_FLOAT_EQ(paster->top->transform()->LocalPosition().y, c.expected * 0.5f);
    EXPECT_EQ(native.Count(133), c.ticks);
    if (c.ticks) {
      EXPECT_EQ(native.Parameters(133), std::vector<std::string>{"3"});
    }
    // Halfway through the 0.1 s tween the picture is still on its way; the next step brings the
    // total to 0.15 s, past its end.
    host.StepSeconds(0.05f);
    if (c.ticks) {
      EXPECT_NE(IconScale().x, c.expected);
    }
    host.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(IconScale().x, c.expected);
    EXPECT_FLOAT_EQ(IconScale().y, c.expected);
  }
}

TEST_F(PasterTest, APinchScalesByTheFingersDistanceAndSkipsAFrameWithoutTwoDistinctPoints) {
  engine::Input::TouchDown(0, Screen(-1, 0));
  engine::Input::TouchDown(1, Screen(1, 0));
  host.Step(2);
  // The type is set by hand before each direct call, so the result does not hang on what the
  // preceding frames chose.
  paster->touchType = Paster::TouchType::Zoom;
  // Equal previous points have a distance of zero, which gives no usable ratio. The scale must
  // stay at 1.
  const Vector3 same{500, 500, 0};
  paster->prePos1 = same;
  paster->prePos2 = same;
  paster->Zoom();
  EXPECT_EQ(IconScale(), Vector3(1, 1, 1));
  EXPECT_EQ(paster->curScale, 1);
  // The skipped frame still takes over the current points, so the next one has a real distance to
  // compare with.
  EXPECT_NE(paster->prePos1.x, paster->prePos2.x);
  engine::Input::TouchMove(0, Screen(-2, 0));
  engine::Input::TouchMove(1, Screen(2, 0));
  host.Step();
  paster->touchType = Paster::TouchType::Zoom;
  paster->Zoom();
  // The fingers go from 2 units apart to 4, so the scale doubles. The result is above the 1.5
  // limit because the pinch itself does not clamp; ZoomCorrectBoundary does.
  EXPECT_FLOAT_EQ(IconScale().x, 2);
  EXPECT_FLOAT_EQ(paster->curScale, 2);
}

TEST_F(PasterTest, YesStampsAndCloseDiscardsEvenWhereTheButtonLiesOverThePicture) {
  struct Case {
    const char* what;
    Vector2 at;
    bool draw;
  };
  // The yes button is 0.4 wide around (1, 0.5), so it covers 0.8 to 1.2 by 0.3 to 0.7. The first
  // point hits it beyond the picture's edge, the second where both overlap and the button must
  // win.
  const Case cases[] = {{"yes outside the picture", {1.15f, 0.65f}, true},
                        {"yes over the picture", {0.9f, 0.4f}, true},
                        {"close over the picture", {-0.9f, -0.4f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stamped.clear();
    // The previous tap marked the paster as ending and hid its frame, so both are undone before
    // the next tap.
    paster->isDestory = false;
    paster->ShowLine(true);
    Tap(Screen(c.at.x, c.at.y), 2);
    EXPECT_EQ(stamped, std::vector<bool>{c.draw});
    // Back for the next case before the fade removes it.
    engine::DOKill(paster->sprite.Get());
    paster->sprite->SetColor(engine::Color::White());
  }
}

TEST_F(PasterTest, PaintingResumesWhenTheHalfSecondFadeHasRemovedThePaster) {
  Tap(Screen(1.15f, 0.65f));
  EXPECT_EQ(stamped, std::vector<bool>{true});
  EXPECT_TRUE(paster->isDestory);
  EXPECT_FALSE(paster->line->ActiveSelf());
  EXPECT_FALSE(canvas->canPaint);
  // The reference turns false once the paster is destroyed, while the plain pointer would dangle
  // and cannot be tested.
  engine::Ref<Paster> ref = paster;
  // 0.3 s is inside the fade and 0.6 s is past it, so painting is seen blocked until the paster
  // has gone.
  host.StepSeconds(0.3f);
  EXPECT_TRUE(ref);
  EXPECT_FALSE(canvas->canPaint);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(canvas->canPaint);
}

}  // namespace
