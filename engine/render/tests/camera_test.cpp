/*
 * Checks the camera's conversions between world, viewport, screen and clip space against values
 * worked out by hand. The fixture places one tagged camera, and each test moves or reconfigures it
 * before comparing points, rays or pixel sizes. The last test covers how the main camera is chosen
 * from tags and enabled states.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/render/tests/render_fixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::Screen;
using engine::Vector3;
using namespace render_test;

// The usual 2D set-up: a camera ten units behind the scene, looking along +z, half-height 5, on a
// 1920 x 1080 screen (half-width 5 x 16 / 9).
class CameraTest : public RenderTest {
 protected:
  // The tests rely on settings left at their defaults here: an orthographic view of half-height 5,
  // with the near plane at 0.3 and the far plane at 1000.
  CameraTest() {
    Screen::SetResolution(1920, 1080);
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(Vector3(0, 0, -10));
    camera = go->AddComponent<Camera>();
  }
  // The resolution is static state that outlives the fixture, so it is put back for the tests that
  // follow.
  ~CameraTest() override { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  static constexpr float kHalfWidth = 5.0f * 16.0f / 9.0f;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldPointsMapToViewportAndScreen) {
  struct Case {
    Vector3 world;
    Vector3 viewport;
  };
  // The viewport's z is the distance ahead of the camera: world z 2 seen from z -10 gives 12.
  const Case cases[] = {
      {{0, 0, 0}, {0.5f, 0.5f, 10}},
      {{kHalfWidth, 5, 0}, {1, 1, 10}},
      {{-kHalfWidth, -5, 2}, {0, 0, 12}},
      {{kHalfWidth / 2, 0, -5}, {0.75f, 0.5f, 5}},
  };
  for (const Case& c : cases) {
    ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
    // Pixel coordinates are up to 1920 times larger than viewport ones, and so is their rounding
    // error, hence the wider tolerance.
    ExpectNear(camera->WorldToScreenPoint(c.world),
               Vector3(c.viewport.x * 1920, c.viewport.y * 1080, c.viewport.z), 0.05f);
    ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
  }
  ExpectNear(camera->ScreenToWorldPoint(Vector3(0, 1080, 10)), Vector3(-kHalfWidth, 5, 0));
  ExpectNear(camera->ScreenToViewportPoint(Vector3(480, 270, 3)), Vector3(0.25f, 0.25f, 3));
  ExpectNear(camera->ViewportToScreenPoint(Vector3(0.25f, 0.25f, 3)), Vector3(480, 270, 3));
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheForwardAxis) {
  engine::Ray ray = camera->ScreenPointToRay(Vector3(1920, 540, 0));
  // Rays start on the near plane, 0.3 ahead of the camera, so 9.7 further units reach z = 0.
  ExpectNear(ray.origin, Vector3(kHalfWidth, 0, -10 + 0.3f));
  ExpectNear(ray.direction, Vector3(0, 0, 1));
  ExpectNear(ray.GetPoint(9.7f), Vector3(kHalfWidth, 0, 0));
}

TEST_F(CameraTest, FollowsItsObjectsPlacement) {
  camera->transform()->SetPosition(Vector3(3, 1, 0));
  camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +x
  // The point lies 10 units along +x from the camera at x = 3, so it is centred at depth 10.
  ExpectNear(camera->WorldToViewportPoint(Vector3(13, 1, 0)), Vector3(0.5f, 0.5f, 10));
  ExpectNear(camera->ScreenPointToRay(Vector3(960, 540, 0)).direction, Vector3(1, 0, 0));
  camera->SetOrthographicSize(2.5f);
  // With half-height 2.5 around y = 1, the top edge is at y = 3.5.
  ExpectNear(camera->WorldToViewportPoint(Vector3(13, 3.5f, 0)), Vector3(0.5f, 1, 10));
}

TEST_F(CameraTest, ViewportRectangleAndTargetTextureSetThePixels) {
  camera->SetRect(Rect(0.5f, 0, 0.5f, 1));
  // The right half of the screen starts at pixel 960 and is 960 wide, which puts its centre at 960
  // + 480 = 1440.
  EXPECT_EQ(camera->PixelRect(), Rect(960, 0, 960, 1080));
  EXPECT_FLOAT_EQ(camera->Aspect(), 960.0f / 1080.0f);
  ExpectNear(camera->ScreenToViewportPoint(Vector3(960, 0, 0)), Vector3(0, 0, 0));
  ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(1440, 540, 10), 0.05f);

  camera->SetRect(Rect(0, 0, 1, 1));
  camera->SetTargetTexture(MakeTarget(200, 100));
  EXPECT_EQ(camera->PixelWidth(), 200);
  EXPECT_EQ(camera->PixelHeight(), 100);
  ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(100, 50, 10));
  camera->SetAspect(1.0f);
  // An aspect set by hand overrides the target's 2:1 shape: the half-width becomes 5 x 1, so x = 5
  // is the right edge.
  ExpectNear(camera->WorldToViewportPoint(Vector3(5, 0, 0)), Vector3(1, 0.5f, 10));
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
}

TEST_F(CameraTest, PerspectiveViewsWidenWithDistance) {
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);
  camera->SetAspect(1);
  camera->transform()->SetPosition(Vector3::Zero());
  ExpectNear(camera->WorldToViewportPoint(Vector3(1, 0, 1)), Vector3(1, 0.5f, 1));
  // At 90 degrees the half-width equals the depth, so x = 1 at depth 2 is halfway to the edge: 0.5
  // + 0.5 x 1 / 2 = 0.75.
  ExpectNear(camera->WorldToViewportPoint(Vector3(1, 1, 2)), Vector3(0.75f, 0.75f, 2));
  ExpectNear(camera->ViewportToWorldPoint(Vector3(0.75f, 0.75f, 2)), Vector3(1, 1, 2));
  engine::Ray ray = camera->ViewportPointToRay(Vector3(1, 0.5f, 0));
  ExpectNear(ray.direction, Vector3(1, 0, 1).Normalized());
  // The near distance is measured along the forward axis, not along the slanted ray, so x and z
  // are both 0.3.
  ExpectNear(ray.origin, Vector3(0.3f, 0, 0.3f));
}

TEST_F(CameraTest, ProjectionMatrixMapsTheViewToClipSpace) {
  Vector3 view = camera->WorldToCameraMatrix().MultiplyPoint3x4(Vector3(kHalfWidth, 5, 0));
  // Camera space looks along -z, so a point 10 units ahead has z = -10.
  ExpectNear(view, Vector3(kHalfWidth, 5, -10));
  // Orthographic depth runs linearly from -1 at the near plane to 1 at the far plane; a distance
  // of 10 gives about -0.981.
  ExpectNear(camera->ProjectionMatrix().MultiplyPoint(view),
             Vector3(1, 1, -1 + 2 * (10 - 0.3f) / (1000 - 0.3f)));
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTagged) {
  auto* other = GameObject::Create("UI Camera")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_EQ(Camera::AllCameras().size(), 2u);
  camera->SetEnabled(false);
  // The other camera is still enabled but has no tag, and it must not stand in for the main one.
  EXPECT_EQ(Camera::main(), nullptr);
  other->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), other);
  // Deactivating the object takes its camera out of both lookups, though the component itself was
  // never disabled.
  other->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(Camera::AllCameras().empty());
}

}  // namespace
