// The scene camera and its slide controller: unprojection, focus, the smoothed finger speed, the
// glide, the push at the screen edges, the clamp, the normalised position, the picker offset, the
// blank click and the delayed save.

#include <cmath>

#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_hooks.h"
#include "scene/tests/scene_fixture.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/sandbox_extensions.h"
#include "engine/ui/canvas.h"

namespace scene_test {
namespace {

// Adds helpers that hand drags straight to the world handler and time the glide that follows. The
// expected numbers rest on a view of 19.2 by 10.8 units and on 100 pixels to a unit.
class CameraTest : public SceneTest {
 protected:
  // A world drag step moving the finger by `pixels` this frame, then the frame.
  void WorldDrag(Vector2 pixels) {
    // Delta and position change together and the event goes out before the frame, so the frame's
    // camera work already has this drag.
    pointer->delta = pixels;
    pointer->position += pixels;
    world->OnDrag(*pointer);
    host.Step();
  }
  // Glides from rest to a stop; the distance the camera went and the time it took.
  std::pair<Vector2, float> GlideToRest() {
    const Vector2 from = CameraAt();
    float t = 0;
    // The ten second limit ends the loop when the speed never reaches zero, so a glide that does
    // not stop fails the caller's checks instead of hanging the run.
    while (SandboxCameraController::instance()->slideVelocity() != Vector2() && t < 10) {
      host.Step();
      t += host.FrameTime();
    }
    return {CameraAt() - from, t};
  }
};

TEST_F(CameraTest, AScreenPointUnprojectsAtTheObjectsDepthAndTheCornersSpanTheView) {
  // The centre, a point inside and the upper left corner of the view.
  for (Vector2 p : {Vector2(0, 0), Vector2(3.5f, -2), Vector2(-9.6f, 5.4f)}) {
    const Vector2 back = sandboxCamera->ScreenToWorld(ScreenOf(p), {p.x, p.y, 0});
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    // The one hook the drag (at the toy's depth) and the slot input (at depth 0) map fingers by.
    EXPECT_EQ(Sandbox::SandboxHooks::ScreenToWorld(ScreenOf(p), engine::Vector3(p.x, p.y, 0)), back);
    // Without a depth the hook maps at depth 0, where these points lie, so both forms must agree.
    EXPECT_EQ(Sandbox::SandboxHooks::ScreenToWorld(ScreenOf(p)), back);
  }
  // Index 0 is the lower left corner and index 2 the upper right one, half a view (9.6 by 5.4)
  // from the centre.
  const auto& c = sandboxCamera->cameraCorners();
  EXPECT_NEAR(c[0].x, -9.6f, 1e-3f);
  EXPECT_NEAR(c[0].y, -5.4f, 1e-3f);
  EXPECT_NEAR(c[2].x, 9.6f, 1e-3f);
  EXPECT_NEAR(c[2].y, 5.4f, 1e-3f);
  EXPECT_NE(sandboxCamera->canvas(), nullptr);
  EXPECT_EQ(sandboxCamera->canvas()->gameObject()->Name(), "SandboxCameraCanvas");
}

// The page's objects are clipped to what the camera shows: the clipping asks the camera's corners.
TEST_F(CameraTest, TheClippingOfThePagesObjectsFollowsTheCameraView) {
  ASSERT_TRUE(Sandbox::RendererClipperManager::viewCorners);
  const auto corners = Sandbox::RendererClipperManager::viewCorners();
  EXPECT_EQ(corners[0], sandboxCamera->cameraCorners()[0]);
  EXPECT_EQ(corners[2], sandboxCamera->cameraCorners()[2]);
  // Destroyed at once, so the callback has to be gone by the next line without a frame in between.
  engine::Object::DestroyImmediate(sandboxCamera->gameObject());
  EXPECT_FALSE(Sandbox::RendererClipperManager::viewCorners) << "no camera, no clipping";
}

TEST_F(CameraTest, OnlyOneObjectIsFocusedAtATimeWithItsPlaceInTheView) {
  std::vector<Vector2> areas;
  sandboxCamera->onFocus.Add([&](GameObject*, Vector2 a) { areas.push_back(a); });
  SandboxObject* a = MakeObject("A", {4.8f, 0});
  SandboxObject* b = MakeObject("B", {0, 0});
  sandboxCamera->Focus(a->gameObject());
  // A still has the focus, so this call is ignored: the focused object stays A and no second place
  // is reported.
  sandboxCamera->Focus(b->gameObject());
  EXPECT_EQ(sandboxCamera->focusedObject(), a->gameObject());
  ASSERT_EQ(areas.size(), 1u);
  // The place is a share of the view counted from its lower left corner: (4.8 + 9.6) / 19.2 =
  // 0.75, and a height of 0 is the middle, 0.5.
  EXPECT_NEAR(areas[0].x, 0.75f, 1e-4f);
  EXPECT_NEAR(areas[0].y, 0.5f, 1e-4f);
  sandboxCamera->LoseFocus();
  sandboxCamera->Focus(b->gameObject());
  EXPECT_EQ(sandboxCamera->focusedObject(), b->gameObject());
}

TEST_F(CameraTest, TheFingerSpeedIsSmoothedAndCappedAndTheWorldFollowsTheFinger) {
  // The bounds are a centre and a size. A thousand units leave the first small drag far from the
  // clamp.
  SandboxCameraController* view = View({0, 0}, {1000, 1000});
  world->OnBeginDrag(*pointer);
  const Vector2 before = CameraAt();
  WorldDrag({-50, 0});  // half a unit to the left in one frame
  const float dt = host.FrameTime();
  EXPECT_NEAR(CameraAt().x - before.x, 0.5f, 1e-3f);
  // Starting from rest, the speed moves towards the finger's speed by the share 10 * dt, at most
  // 1. With a dt of 0.02 that is 25 * 0.2 = 5 units a second.
  EXPECT_NEAR(view->slideVelocity().x, 0.5f / dt * std::min(10 * dt, 1.0f), 1e-2f);
  // These steps ask for 1000 units while the clamp stops the camera at 500 - 9.6 = 490.4. The
  // speed still reads the cap of 50, so it comes from the finger and not from the distance the
  // camera covered.
  for (int i = 0; i < 200; ++i) WorldDrag({-500, 0});
  EXPECT_NEAR(view->slideVelocity().Magnitude(), 50.0f, 1e-3f);
}

TEST_F(CameraTest, AGlideSlowsDownLinearlyAndStopsAfterAboutSquaredSpeedOverTwoHundred) {
  SandboxCameraController* view = View({0, 0}, {1000, 1000});
  world->OnBeginDrag(*pointer);
  for (int i = 0; i < 200; ++i) WorldDrag({-20, 0});  // towards 0.2 units a frame
  // Read before the release, because the glide starts to lower it from then on.
  const float s = view->slideVelocity().x;
  world->OnEndDrag(*pointer);
  auto [distance, time] = GlideToRest();
  // The slowdown is 100 units a second squared, so a speed of 14 lasts 14 / 100 = 0.14 s and
  // covers 14 * 14 / 200 = 0.98 units. Time is counted in whole frames, hence the slack of two.
  EXPECT_NEAR(time, s / 100.0f, 2 * host.FrameTime());
  EXPECT_NEAR(distance.x, s * s / 200.0f, 0.05f * s * s / 200.0f + 0.1f);
  EXPECT_NEAR(distance.y, 0.0f, 1e-4f);
}

TEST_F(CameraTest, WithUnequalDecelerationTheFasterSlowingAxisStopsFirstAndStaysStopped) {
  View({0, 0}, {1000, 1000}, {{"deceleration", {{"x", 200}, {"y", 100}}}});
  world->OnBeginDrag(*pointer);
  // Equal drags give both axes the same speed at release, so the stopping times differ by the
  // deceleration alone.
  for (int i = 0; i < 200; ++i) WorldDrag({-20, -20});
  world->OnEndDrag(*pointer);
  // The x axis stops after about 0.07 s, the y axis after about 0.14 s.
  host.StepSeconds(0.1f);
  const float stoppedX = CameraAt().x;
  const float movingY = CameraAt().y;
  host.Step();
  // Exact equality, since a stopped axis must not creep or swing back while the other one still
  // glides.
  EXPECT_EQ(CameraAt().x, stoppedX);
  EXPECT_GT(CameraAt().y, movingY);
}

TEST_F(CameraTest, AnObjectNearTheEdgePushesTheCamera) {
  struct Case {
    float ratio;
    float share;
  };
  // 1 % of the width a frame at 90 % of the screen, 3 % at the edge and beyond; none inside.
  for (const Case& c : {Case{0.9f, 0.01f}, Case{1.0f, 0.03f}, Case{1.2f, 0.03f}, Case{0.5f, 0.0f},
                        Case{0.05f, -0.02f}}) {
    SandboxCameraController* view = View({0, 0}, {1000, 1000});
    // Placed relative to the camera's present position: ratio 0 is the left edge and 1 the right.
    // A ratio of 0.9 lies 17.28 - 9.6 = 7.68 units right of the centre.
    SandboxObject* toy = MakeObject("Toy", {CameraAt().x - 9.6f + c.ratio * 19.2f, 0});
    sandboxCamera->Focus(toy->gameObject());
    const float before = CameraAt().x;
    host.Step();
    // The push grows from 1 % at 0.9 to 3 % at 1.0 and is mirrored on the left, so 0.05 is halfway
    // up the ramp: 2 % of 19.2, or 0.384 units to the left.
    EXPECT_NEAR(CameraAt().x - before, 19.2f * c.share, 1e-3f) << c.ratio;
    // Without this the next toy's Focus would be ignored, as one object at a time can have it.
    sandboxCamera->LoseFocus();
    engine::Object::DestroyImmediate(view->gameObject());
    engine::Object::DestroyImmediate(toy->gameObject());
  }
}

TEST_F(CameraTest, TheCameraNeverShowsOutsideTheViewAndItsPlaceIsNormalised) {
  // The bounds run from -10 to 30 across and from -10 to 10 in height. Half a view stays inside
  // them, so the camera's centre can go from -0.4 to 20.4 and from -4.6 to 4.6.
  SandboxCameraController* view = View({10, 0}, {40, 20});
  std::vector<Vector2> published;
  view->onNormalizedPositionChanged.Add([&](Vector2 n) { published.push_back(n); });
  world->OnBeginDrag(*pointer);
  WorldDrag({-100000, -100000});
  EXPECT_NEAR(CameraAt().x, 30 - 9.6f, 1e-3f);
  EXPECT_NEAR(CameraAt().y, 10 - 5.4f, 1e-3f);
  EXPECT_NEAR(view->normalizedPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(view->normalizedPosition().y, 1.0f, 1e-5f);
  ASSERT_FALSE(published.empty());
  view->SetNormalizedPosition({0.25f, 0.5f});
  // A quarter of the 20.8 units of free travel, counted from the left limit: -0.4 + 5.2 = 4.8.
  EXPECT_NEAR(CameraAt().x, -10 + 9.6f + (40 - 19.2f) * 0.25f, 1e-3f);
  EXPECT_NEAR(CameraAt().y, 0.0f, 1e-3f);
}

TEST_F(CameraTest, TheHeightFollowsThePathPoints) {
  for (auto [name, at] : {std::pair{"P0", Vector2(-20, 0)}, std::pair{"P1", Vector2(0, 2)}, std::pair{"P2", Vector2(20, 2)}})
    GameObject::Create(name)->transform()->SetPosition({at.x, at.y, 0});
  SandboxCameraController* view = View({0, 0}, {1000, 1000});
  for (const char* name : {"P0", "P1", "P2"})
    view->limitedPathPoints.push_back(GameObject::Find(name)->transform());
  // The requested height of 0 is overridden by the path. At x = -10, halfway between P0 and P1,
  // the height between 0 and 2 is 1.
  view->MoveToPosition({-10, 0}, 0.1f, nullptr);
  host.StepSeconds(0.2f);
  EXPECT_NEAR(CameraAt().x, -10, 1e-3f);
  EXPECT_NEAR(CameraAt().y, 1.0f, 1e-3f);
}

TEST_F(CameraTest, OpeningThePickerLowersTheViewOnceAndClosingRaisesIt) {
  SandboxCameraController* view = View({0, 0}, {1000, 1000});
  auto* arch = GameArchitecture::Interface();
  arch->SendCommand(NpcListOpenChangedCommand(true));
  // The repeated command must not add up: a second lowering would end at -8 instead of -4.
  arch->SendCommand(NpcListOpenChangedCommand(true));
  host.StepSeconds(0.6f);
  EXPECT_NEAR(view->transform()->Position().y, -4.0f, 1e-3f);
  arch->SendCommand(NpcListOpenChangedCommand(false));
  host.StepSeconds(0.6f);
  EXPECT_NEAR(view->transform()->Position().y, 0.0f, 1e-3f);
}

TEST_F(CameraTest, ATapOnEmptyWorldClosesListsUnlessSomethingIsDraggedThisFrame) {
  View({0, 0}, {1000, 1000});
  int blank = 0;
  GameArchitecture::Interface()->RegisterEvent<ClickBlankEvent>(
      std::function<void(const ClickBlankEvent&)>([&](const ClickBlankEvent&) { ++blank; }));
  world->OnPointerClick(*pointer);
  EXPECT_EQ(blank, 1);
  SandboxObject* toy = MakeObject("Toy", {0, 0});
  // Having the focus is what marks an object as dragged, so the next tap is not taken as blank and
  // the count stays at 1.
  sandboxCamera->Focus(toy->gameObject());
  world->OnPointerClick(*pointer);
  EXPECT_EQ(blank, 1);
}

TEST_F(CameraTest, ThePlaceIsSavedHalfASecondAfterTheCameraComesToRest) {
  SandboxCameraController* view = View({0, 0}, {1000, 1000});
  world->OnBeginDrag(*pointer);
  for (int i = 0; i < 30; ++i) WorldDrag({-20, 0});
  world->OnEndDrag(*pointer);
  while (view->slideVelocity() != Vector2()) {
    host.Step();
    ASSERT_EQ(Count("SaveCameraPosition:"), 0) << "saved while gliding";
  }
  // The two waits bracket the half second: nothing is saved after 0.45 s of rest, one save is
  // there after 0.55 s.
  host.StepSeconds(0.45f);
  EXPECT_EQ(Count("SaveCameraPosition:"), 0);
  host.StepSeconds(0.1f);
  EXPECT_EQ(Count("SaveCameraPosition:"), 1);
  Vector2 saved;
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(view->GetComponent<SandboxObject>()->objectSerializeInfo(),
                                                "View_Sandbox.SandboxCameraController", saved));
  EXPECT_EQ(saved, view->normalizedPosition());
  // Resting longer must not save again.
  host.StepSeconds(2.0f);
  EXPECT_EQ(Count("SaveCameraPosition:"), 1);
}

TEST_F(CameraTest, TheFirstRestoreOfARunReadsTheDesignersPlaceAndLaterOnesTheChilds) {
  SandboxCameraController* view = View({0, 0}, {100, 100});
  auto& record = view->GetComponent<SandboxObject>()->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, "View_Sandbox.SandboxCameraController", Vector2(0.7f, 0.2f));
  const Vector2 before = view->normalizedPosition();
  view->Deserialize();  // no designer record: the camera stays where the scene put it
  EXPECT_EQ(view->normalizedPosition(), before);
  // The second call reads the record written above, so the camera takes 0.7 and 0.2.
  view->Deserialize();
  EXPECT_NEAR(view->normalizedPosition().x, 0.7f, 1e-6f);
  EXPECT_NEAR(view->normalizedPosition().y, 0.2f, 1e-6f);
}

TEST_F(CameraTest, TheNextPageStartsOnTheObjectItWasAskedFor) {
  SandboxObject* lift = MakeObject("Lift", {30, 1});
  lift->objectSerializeInfo().BirthPlace = "P102";
  // Set before the view is created, since the view picks its starting place from it. If no id
  // comes back the string is empty and names no object.
  SandboxCameraController::willFocusingObjectID =
      Sandbox::Extensions::UpdateObjectId(&lift->objectSerializeInfo()).value_or("");
  View({0, 0}, {1000, 1000});
  host.Step();
  // Static state, cleared before the checks so that a failure cannot carry the target into another
  // test.
  SandboxCameraController::willFocusingObjectID.clear();
  EXPECT_NEAR(CameraAt().x, 30.0f, 1e-3f);
  EXPECT_NEAR(CameraAt().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace scene_test
