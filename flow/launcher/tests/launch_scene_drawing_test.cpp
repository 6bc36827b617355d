// The launch scene as the launcher builds it, drawn offscreen: the bar's fill reaches as far as
// its value.

#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "flow/launcher/launch_scene.h"

namespace {

class LaunchSceneDrawingTest : public ::testing::Test {
 protected:
  LaunchSceneDrawingTest() {
    engine::GL::Reset();
    engine::Screen::SetResolution(1920, 1080);
    engine::Canvas::SetScreenSizeSource([] { return engine::Vector2(1920.0f, 1080.0f); });
  }
  ~LaunchSceneDrawingTest() override {
    UnityGameLauncher::ResetServices();
    engine::Tweens::Clear();
    engine::Canvas::ResetScreenSizeSource();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::GL::Reset();
  }

  static engine::Color32 Pixel(int x, int y) { return engine::FrameRenderer::ReadScreenPixels(x, y, 1, 1).at(0); }

  engine::testing::TestHost host;
};

TEST_F(LaunchSceneDrawingTest, TheBarIsFilledUpToItsValue) {
  ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
  // The start-up itself is not under test here: it finds no update and no bundles.
  UnityGameLauncher::services().forceUpdateServerRequest = [](auto) -> engine::Routine { co_return; };
  UnityGameLauncher::services().isUsingAssetBundle = [] { return false; };
  UnityGameLauncher::services().createGameLauncher = [] {};
  UnityGameLauncher::services().registerAddressableSystem = nullptr;
  LaunchScene::Parts parts = LaunchScene::Build();
  host.Step(2);
  parts.panel->ProgressBar->SetValue(0.5f);
  host.Step(1);
  engine::FrameRenderer::Render();
  // The English bar is 1000 wide, centred 300 below the middle: x from 460 to 1460, y 240.
  engine::Color32 filled = Pixel(560, 240);
  engine::Color32 empty = Pixel(1360, 240);
  EXPECT_GT(filled.g, filled.r + 60) << "the fill is green";
  EXPECT_GT(empty.b, 200) << "the rest of the bar is pale";
  EXPECT_GT(empty.r, 200);
  EXPECT_NE(filled.r, empty.r);
  engine::RenderDevice::Shutdown();
}

}  // namespace
