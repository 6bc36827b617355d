// The screen capture: drawn offscreen and read back by its pixels, kept in one texture, clipped,
// loaded from a file and saved, and handed to the native bridge's album saves.
#include "platform/qv_capture_helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/behaviour.h"
#include "engine/native/recording_native_transport.h"
#include "engine/render/camera.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "flow/launcher/qv_native.h"

namespace {

// Gives the tests a component on which to start a routine.
class RoutineHost : public engine::Behaviour {};

// Gives each test a headless render device, a small screen and a tagged orthographic main camera.
// The capture helper, screen and bridge are static, so TearDown puts them back for the next test.
class QVCaptureHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves camera null; the test body does not run then, but TearDown still does.
    if (!engine::RenderDevice::StartHeadless()) GTEST_SKIP() << "no OpenGL ES 3 device";
    // A small size that differs in width and height, so swapped dimensions would show up in the
    // checks.
    engine::Screen::SetResolution(32, 16);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    // The captures below name no camera, so they depend on finding this one by its tag.
    go->SetTag("MainCamera");
    camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
  }
  void TearDown() override {
    // Drops the static last screenshot while the render device still exists; the device goes last.
    QVCaptureHelper::ReleaseLastScreenshot();
    QVCaptureHelper::SetCaptureScreenParm(true, {});
    QVNative::ResetInstance();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::RenderDevice::Shutdown();
  }
  static engine::Color32 Pixel(engine::Texture2D* texture, int x, int y) {
    // Pixels lie row by row: (5, 5) in a texture 32 wide is index 5 * 32 + 5 = 165.
    return texture->GetPixels32()[static_cast<size_t>(y * texture->Width() + x)];
  }

  // A frame and a moment of real time: the file is read on a loading thread.
  void StepAWhile() {
    host.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  engine::testing::TestHost host;
  engine::Camera* camera = nullptr;
};

// Two captures with different backgrounds show that the object is reused while its content is
// replaced.
TEST_F(QVCaptureHelperTest, TwoCapturesFillTheSameTextureWithTheNewPixels) {
  camera->SetBackgroundColor(engine::Color(1, 0, 0, 1));
  engine::Texture2D* first = QVCaptureHelper::CaptureScreen(false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 32);
  EXPECT_EQ(first->Height(), 16);
  // An opaque capture stores no alpha, yet its pixels read back with alpha 255.
  EXPECT_EQ(first->Format(), engine::TextureFormat::RGB24);
  EXPECT_EQ(Pixel(first, 5, 5), engine::Color32(255, 0, 0, 255));

  camera->SetBackgroundColor(engine::Color(0, 0, 1, 1));
  engine::Texture2D* second = QVCaptureHelper::CaptureScreen(false);
  // A caller that keeps the pointer from an earlier capture will therefore see the newer picture.
  EXPECT_EQ(second, first) << "the same texture object";
  EXPECT_EQ(Pixel(second, 5, 5), engine::Color32(0, 0, 255, 255));
  EXPECT_EQ(camera->TargetTexture(), nullptr) << "the camera draws to the screen again";

  // Cuts from the capture just made, so it has to follow CaptureScreen.
  engine::Texture2D* clip = QVCaptureHelper::ClipCaptureScreenTexture(2, 2, 4, 3, true);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Width(), 4);
  EXPECT_EQ(clip->Height(), 3);
  EXPECT_EQ(Pixel(clip, 1, 1), engine::Color32(0, 0, 255, 255));
  // The clip takes the place of the full capture as the last screenshot.
  EXPECT_EQ(QVCaptureHelper::GetLastScreenshotTexture2D(), clip);
}

TEST_F(QVCaptureHelperTest, NothingCapturedSavesNothingAndClippingAsksForACapture) {
  const std::string path = (host.Root() / "shot.png").string();
  EXPECT_FALSE(QVCaptureHelper::SaveLastScreenshot(path, false));
  EXPECT_FALSE(std::filesystem::exists(path));
  // Has to exist before the calls whose messages are checked.
  engine::LogCapture log;
  EXPECT_EQ(QVCaptureHelper::ClipCaptureScreenTexture(0, 0, 2, 2, false), nullptr);
  EXPECT_TRUE(log.Contains("Please use CaptureScreen before call me!"));
  // Destroyed at once, so the very next capture already finds no main camera.
  engine::Object::DestroyImmediate(camera->gameObject());
  EXPECT_EQ(QVCaptureHelper::CaptureScreen(false), nullptr);
  EXPECT_TRUE(log.Contains("ZKUtils CaptureScreen: not found the mainCamera."));
}

// Covers a load that succeeds and then one that fails, both run as routines on the same component.
TEST_F(QVCaptureHelperTest, ACaptureLoadedFromAFileIsSavedAsThatFilesBytes) {
  engine::Texture2D source(3, 2, engine::TextureFormat::RGBA32, false);
  source.SetPixel(0, 0, engine::Color(0, 1, 0, 1));
  // Bytes no encoder of ours would write: a copy, not a new encoding, keeps them.
  const std::string bytes = source.EncodeToPNG() + std::string("trailing");
  const std::string file = (host.Root() / "photo.png").string();
  ASSERT_TRUE(engine::WriteFileAtomic(file, bytes));

  auto* runner = engine::GameObject::Create("Runner")->AddComponent<RoutineHost>();
  engine::Texture2D* loaded = nullptr;
  bool done = false;
  // The callback writes to locals by reference, so the test has to stay in this scope until it has
  // run.
  runner->StartCoroutine(QVCaptureHelper::CaptureScreenFromFile(file, [&](engine::Texture2D* t) {
    loaded = t;
    done = true;
  }));
  // Stops as soon as the callback ran. The bound of 2000 steps, each sleeping at least 1 ms, keeps
  // a lost callback from hanging the test.
  for (int i = 0; i < 2000 && !done; ++i) StepAWhile();
  ASSERT_TRUE(done);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Width(), 3);
  EXPECT_EQ(QVCaptureHelper::GetLastScreenshotTexture2D(), loaded);
  const std::string copy = (host.Root() / "copy.png").string();
  ASSERT_TRUE(QVCaptureHelper::SaveLastScreenshot(copy, false));
  // Equal bytes prove a copy of the source file: encoding the texture again would lose the
  // trailing text.
  EXPECT_EQ(engine::ReadFile(copy), bytes) << "byte for byte";

  // Reset so that the second loop waits for its own callback.
  done = false;
  runner->StartCoroutine(QVCaptureHelper::CaptureScreenFromFile((host.Root() / "missing.png").string(),
                                                                [&](engine::Texture2D* t) {
                                                                  loaded = t;
                                                                  done = true;
                                                                }));
  for (int i = 0; i < 2000 && !done; ++i) StepAWhile();
  EXPECT_TRUE(done);
  // loaded still held the first texture, so null shows that the callback passed none.
  EXPECT_EQ(loaded, nullptr);
  // A failed load also discards the earlier screenshot and its source file.
  EXPECT_FALSE(QVCaptureHelper::SaveLastScreenshot(copy, false)) << "no last screenshot is left";
}

TEST_F(QVCaptureHelperTest, TheAlbumSaveOfTheBridgeWritesTheLastCaptureAsPng) {
  // Stands in for the native side: it gives the prepared answer and records each call with its
  // parameters.
  engine::RecordingNativeTransport native;
  native.answers[5] = (host.Root() / "album").string();
  QVNative::SetTransport(&native);
  // Needed before the save, because the bridge reaches the capture helper through these hooks.
  QVCaptureHelper::InstallNativeHooks();
  camera->SetBackgroundColor(engine::Color(0, 1, 0, 1));
  ASSERT_NE(QVCaptureHelper::CaptureScreen(false), nullptr);
  QVNative::Instance().SaveLastScreenshotToSystemAlbum("Doodle");
  // Fatal on failure because the recorded parameters of this call are indexed next.
  ASSERT_EQ(native.Count(17), 1);
  // The first parameter is the path of the written file, so the picture is checked from disk.
  std::optional<std::string> png = engine::ReadFile(native.Parameters(17)[0]);
  ASSERT_TRUE(png);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*png);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 32);
  // Decoding gives the green background with full alpha, although the capture itself was opaque.
  EXPECT_EQ(image->pixels[0], engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(native.Parameters(34), std::vector<std::string>{""});
}

}  // namespace
