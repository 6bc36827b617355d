// The testers' tools as a tester sees them: the debug column down the left edge and, after a
// forced error, the log window over the whole screen, drawn offscreen and kept as pictures.

#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_components.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_components.h"
#include "panels/toolkit/daddy.h"
#include "panels/toolkit/debug_buttons.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Needs a headless render device and the game's real templates. Whatever SetUp changes in static
// state, such as the screen size and its source, would outlast the test, so TearDown puts it back.
class TesterToolsPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::RenderDevice::StartHeadless());
    engine::Screen::SetResolution(kWidth, kHeight);
    // Canvases take their size from this source, which must agree with the resolution set above or
    // the sampled pixels would lie elsewhere.
    engine::Canvas::SetScreenSizeSource([] { return engine::Vector2(kWidth, kHeight); });
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    // The registry outlives a single test, so the name may already be registered.
    if (!engine::ComponentRegistry::Find("Button")) engine::ComponentRegistry::Register<engine::Button>("Button");
    for (const char* file : {"[DebugButtons].prefab", "DebugButton/Button.prefab"})
      host.WriteResource(file, *engine::ReadFile(std::string(MOSSFOLD_CONTENT_DIR) + "/Resources/" + file));
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetBackgroundColor(engine::Color(0.66f, 0.84f, 0.95f, 1));
    Daddy::ResetForTests();
  }
  void TearDown() override {
    Daddy::ResetForTests();
    engine::Canvas::ResetScreenSizeSource();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  // Draws the frame, keeps it as a picture and answers its pixels (rows bottom-up).
  engine::PngCodec::Image Shot(const char* name) {
    // Objects made or opened since the last frame get one step before they are drawn.
    host.Step();
    engine::FrameRenderer::Invalidate();
    engine::FrameRenderer::Render();
    const std::string path = std::string(MOSSFOLD_SCREENSHOT_DIR) + "/" + name;
    EXPECT_TRUE(engine::FrameRenderer::WriteScreenshot(path));
    std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*engine::ReadFile(path));
    return image ? *image : engine::PngCodec::Image{};
  }
  // Takes y from the top, as a viewer reads a picture, and flips it for the bottom-up rows: at a
  // height of 720, y = 5 is row 714.
  static engine::Color32 At(const engine::PngCodec::Image& image, int x, int yFromTop) {
    return image.pixels[static_cast<size_t>(image.height - 1 - yFromTop) * image.width + x];
  }
  engine::testing::TestHost host;
};

TEST_F(TesterToolsPictureTest, TheDebugColumnAndTheLogWindowAfterAForcedError) {
  for (const char* name : {"FPS", "TimeScaleX1", "P101", "P102", "显示控制台"})
    DebugTools::DebugButtons::AddButton(name, engine::Color(0, 1, 0, 1), [] {});
  DebugTools::DebugButtons::Show();
  engine::PngCodec::Image column = Shot("tester_debug_column.png");
  ASSERT_EQ(column.width, kWidth);
  // Both samples share a height. x = 150 falls inside the column and x = 900 well to its right,
  // where only the background shows.
  const engine::Color32 panel = At(column, 150, 600), sky = At(column, 900, 600);
  // The sky's blue is 0.95 x 255, about 242, so the panel's must be below about 182. Widening to
  // int keeps the arithmetic signed.
  EXPECT_LT(int{panel.b}, int{sky.b} - 60) << "the dark column over the sky on the left";

  DebugTools::DebugButtons::Hide();
  // Fetched before the two lines are logged, so that it is there to receive them.
  Daddy* daddy = Daddy::Instance();
  ASSERT_NE(daddy, nullptr);
  engine::Log::Warning("Snow", "the sled is missing its rope");
  engine::Log::Error("Snow", "forced error: the snowman fell over");
  // The error has opened the overlay by itself; the call below then opens the whole window.
  ASSERT_TRUE(daddy->isOpen);
  daddy->OpenOrCloseWindow(true);
  engine::PngCodec::Image window = Shot("tester_log_window.png");
  const engine::Color32 bar = At(window, 640, 5), shaded = At(window, 900, 500);
  // The three channels are summed, so under 60 means an average below 20 each: nearly black.
  EXPECT_LT(int{bar.r} + bar.g + bar.b, 60) << "the black bar of buttons along the top";
  EXPECT_LT(int{shaded.b}, 200) << "the sky is shaded under the window";
  // Somewhere in the log the error's red text shows.
  bool red = false;
  // Starts at 80 to pass below the bar of buttons and stops at the first match. Where the text
  // wraps or scrolls to does not matter, as long as some pixel in the left 600 columns is clearly
  // red.
  for (int y = 80; y < kHeight && !red; y += 2)
    for (int x = 0; x < 600 && !red; ++x) {
      const engine::Color32 c = At(window, x, y);
      red = c.r > 180 && c.g < 90 && c.b < 90;
    }
  EXPECT_TRUE(red) << "the error in red";
}

}  // namespace
