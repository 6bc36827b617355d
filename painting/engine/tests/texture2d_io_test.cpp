/*
 * Exercises the picture helpers end to end: PNG files go in and out of the writable folder, render
 * textures are read back, and pictures are zoomed, clipped and repaired. Loading and zooming
 * return their result at once, while saves and some read-backs finish over later frames, so those
 * tests start a coroutine or pass a callback and then step the host. Disk tests build their paths
 * from the writable folder read at fixture construction. Failures are observed through the
 * captured log or a null result.
 */
#include "painting/engine/texture2d_io.h"

#include <filesystem>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/file_io.h"
#include "engine/render/graphics.h"
#include "engine/render/png_codec.h"
#include "painting/engine/tests/painter_fixture.h"

namespace {

using namespace painter_test;
using engine::RenderTexture;
using engine::Texture2D;
using SkeletonPainter::Texture2DIO;
namespace fs = std::filesystem;

// Coroutines are started on a component, so this empty behaviour exists to own the save and
// read-back routines without adding any behaviour to the test.
class SaveHost : public engine::Behaviour {};

class Texture2DIOTest : public ::testing::Test {
 protected:
  // The folder is read in the body because members are built first, so the test host already
  // exists by then.
  Texture2DIOTest() { root = engine::Application::PersistentDataPath(); }

  // Creates the parent folders first, which lets a test pass a nested name such as sub/a.png.
  std::string WritePng(const std::string& name, int w, int h) {
    std::string path = root + "/" + name;
    fs::create_directories(fs::path(path).parent_path());
    std::vector<Color32> pixels(static_cast<size_t>(w) * h, Color32(10, 20, 30, 255));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(engine::WriteFileAtomic(path, engine::PngCodec::Encode(pixels, w, h, true)));
    return path;
  }
  // Steps frames until the routine ends; the worker's write takes real time.
  void StepUntilDone(const engine::RoutineHandle& handle) {
    // The bound keeps a stuck routine from hanging the run: 5000 turns with a sleep of at least 1
    // ms give a save five seconds or more of real time before the check below fails.
    for (int i = 0; i < 5000 && handle.IsRunning(); ++i) {
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(handle.IsRunning());
  }
  // Runs a save to its end or its failure.
  void RunSave(Texture2D* picture, const std::string& path) {
    auto* go = engine::GameObject::Create("Saver");
    auto* saver = go->AddComponent<SaveHost>();
    StepUntilDone(saver->StartCoroutine(Texture2DIO::SaveTextureCoroutine(picture, path)));
  }
  // Clear acts on the active target, so the new texture is made active for it. Afterwards there is
  // no active target, so a test that wants one must set it after its last call here.
  static RenderTexture* Filled(int w, int h, Color32 c) {
    auto* rt = engine::AssetStore::Create<RenderTexture>(w, h, 0);
    RenderTexture::SetActive(rt);
    engine::GL::Clear(false, true, c.ToColor());
    RenderTexture::SetActive(nullptr);
    return rt;
  }

  // Declared first, so the host is built before the other members and destroyed after them.
  engine::testing::TestHost host;
  engine::LogCapture log;
  std::string root;
};

TEST_F(Texture2DIOTest, LoadingNeedsAnExistingPictureOfMoreThan512Pixels) {
  EXPECT_EQ(Texture2DIO::LoadTexture2DByIO(root + "/none.png"), nullptr);
  EXPECT_TRUE(log.Contains("Not Exist: " + root + "/none.png"));
  // Counted before the refused load, so a texture left behind by it would show up as a difference.
  size_t assets = engine::AssetStore::Count();
  // 16 x 32 is exactly 512 pixels and is still refused; the 33 x 16 picture below has 528 and
  // passes.
  EXPECT_EQ(Texture2DIO::LoadTexture2DByIO(WritePng("small.png", 16, 32)), nullptr);
  EXPECT_EQ(engine::AssetStore::Count(), assets);  // released at once
  Texture2D* big = Texture2DIO::LoadTexture2DByIO(WritePng("sub/a.png", 33, 16));
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->Name(), "a.png");
  EXPECT_EQ(big->Width(), 33);
  EXPECT_EQ(big->GetWrapMode(), engine::TextureWrapMode::Clamp);
  EXPECT_EQ(Color32(big->GetPixel(3, 3)), Color32(10, 20, 30, 255));
  // A relative path is taken under the writable folder.
  EXPECT_NE(Texture2DIO::LoadTexture2DByIO("sub/a.png"), nullptr);
}

TEST_F(Texture2DIOTest, PathsStayInsideTheWritableFolder) {
  // A requested path and the file it has to resolve to.
  struct Case {
    std::string path, file;
  };
  // A path under the folder stays as it is, and a relative or foreign absolute path is placed
  // beneath it. Root followed by x has the folder's characters as a prefix but is a sibling, so
  // comparing prefixes without the separator would misjudge it. In the last case the first ..
  // cancels a and the second climbs out of root.
  const Case cases[] = {{root + "/a/b.png", root + "/a/b.png"},
                        {"a/b.png", root + "/a/b.png"},
                        {"/elsewhere" + root + "/b.png", root + "/elsewhere" + root + "/b.png"},
                        {root + "x/b.png", root + "/" + root.substr(1) + "x/b.png"},
                        {"../x.png", ""},
                        {root + "/a/../../x.png", ""}};
  for (const Case& c : cases) EXPECT_EQ(Texture2DIO::ResolvePath(c.path), c.file) << c.path;
}

TEST_F(Texture2DIOTest, ASaveCreatesItsFoldersAndWritesThePicture) {
  Texture2D* picture = MakeSquare(4, 3, Color32(200, 100, 50, 255));
  std::string path = root + "/Sandbox/P008Doodling/suit/a.png";
  RunSave(picture, path);
  std::optional<std::string> bytes = engine::ReadFile(path);
  // Asserted before the dereference below, since reading a missing file yields an empty optional.
  ASSERT_TRUE(bytes);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 4);
  EXPECT_EQ(image->pixels[0], Color32(200, 100, 50, 255));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Texture2DIOTest, TwoSavesInOneFrameBothArriveWhole) {
  auto* go = engine::GameObject::Create("Saver");
  auto* saver = go->AddComponent<SaveHost>();
  // Size and colour both differ, so the file left at the end can be attributed to one save: 64
  // wide and red, or 32 wide and blue.
  Texture2D* first = MakeSquare(64, 64, Color32(255, 0, 0, 255));
  Texture2D* second = MakeSquare(32, 32, Color32(0, 0, 255, 255));
  // Both routines start before any frame is stepped, so the two saves to the same path overlap.
  engine::RoutineHandle a = saver->StartCoroutine(Texture2DIO::SaveTextureCoroutine(first, root + "/both/x.png"));
  engine::RoutineHandle b = saver->StartCoroutine(Texture2DIO::SaveTextureCoroutine(second, root + "/both/x.png"));
  // Stepping the host advances both routines, so the second may already have ended when its own
  // wait begins.
  StepUntilDone(a);
  StepUntilDone(b);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*engine::ReadFile(root + "/both/x.png"));
  ASSERT_TRUE(image);
  // One of the two pictures, never a mixture.
  bool red = image->width == 64 && image->pixels.front() == Color32(255, 0, 0, 255);
  bool blue = image->width == 32 && image->pixels.front() == Color32(0, 0, 255, 255);
  EXPECT_TRUE(red || blue);
}

TEST_F(Texture2DIOTest, AFolderThatCannotBeMadeFailsTheSaveAfterTwoSeconds) {
  // A regular file in the middle of the path makes it impossible to create a folder below it. The
  // temporary stream closes at the end of the statement, so the file exists before the save
  // starts.
  std::ofstream(root + "/blocker") << "a file, not a folder";
  std::string folder = root + "/blocker/inner";
  auto* go = engine::GameObject::Create("Saver");
  auto* saver = go->AddComponent<SaveHost>();
  engine::RoutineHandle handle = saver->StartCoroutine(Texture2DIO::SaveTextureCoroutine(MakeSquare(2, 2), folder + "/x.png"));
  // The two steps bracket the limit: at 1.9 seconds the routine must still be trying, and at 2.2
  // seconds it must have given up.
  host.StepSeconds(1.9f);
  EXPECT_TRUE(handle.IsRunning());
  host.StepSeconds(0.3f);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(log.Contains("Create Path " + folder + " fail!!"));
}

TEST_F(Texture2DIOTest, AFailedWriteFailsTheSave) {
  fs::create_directories(root + "/taken/x.png");  // a folder where the file should go
  RunSave(MakeSquare(2, 2), root + "/taken/x.png");
  EXPECT_TRUE(log.Contains("saving " + root + "/taken/x.png failed"));
  // Emptied so that the next check can only be met by a message from the second save.
  log.Clear();
  RunSave(MakeSquare(2, 2), "../x.png");
  EXPECT_TRUE(log.Contains("leaves its folder"));
  // The refusal must also leave nothing on disk beside the writable folder.
  EXPECT_FALSE(fs::exists(fs::path(root).parent_path() / "x.png"));
}

TEST_F(Texture2DIOTest, ReadBacksGiveTheRenderTexturesPixels) {
  // An alpha of 128 tells the formats apart: the RGB24 copy reads back as 255, the RGBA32 copy
  // keeps 128.
  RenderTexture* rt = Filled(3, 2, Color32(0, 255, 0, 128));
  Texture2D* rgb = Texture2DIO::RenderTextureToTexture2D(rt, engine::TextureFormat::RGB24);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->Format(), engine::TextureFormat::RGB24);
  EXPECT_EQ(Color32(rgb->GetPixel(1, 1)), Color32(0, 255, 0, 255));  // no alpha
  Texture2D* rgba = Texture2DIO::RenderTextureToTexture2D(rt, engine::TextureFormat::RGBA32);
  EXPECT_EQ(Color32(rgba->GetPixel(1, 1)), Color32(0, 255, 0, 128));
  EXPECT_EQ(Texture2DIO::RenderTextureToTexture2D(nullptr), nullptr);

  Texture2D* later = nullptr;
  // The callback must not run inside the call, hence the null check right after it. The lambda
  // writes to a local by reference, so the frames are stepped here while that local is alive.
  Texture2DIO::RenderTextureToTexture2DCallback(rt, [&](Texture2D* t) { later = t; });
  EXPECT_EQ(later, nullptr);
  for (int i = 0; i < 10 && !later; ++i) host.Step();
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(Color32(later->GetPixel(2, 0)), Color32(0, 255, 0, 128));

  auto* go = engine::GameObject::Create("Reader");
  Texture2D* routed = nullptr;
  go->AddComponent<SaveHost>()->StartCoroutine(
      Texture2DIO::RenderTextureToTexture2DCoroutine(rt, [&](Texture2D* t) { routed = t; }));
  // Stops at the first frame that delivers the picture; ten frames without one fail the assertion
  // below.
  for (int i = 0; i < 10 && !routed; ++i) host.Step();
  ASSERT_NE(routed, nullptr);
  EXPECT_EQ(Color32(routed->GetPixel(0, 0)), Color32(0, 255, 0, 128));
}

TEST_F(Texture2DIOTest, ZoomingTruncatesTheNewSizeAndRestoresTheTarget) {
  // Odd sides make the rounding visible: 301 * 0.5 = 150.5 becomes 150, and 201 * 0.5 = 100.5
  // becomes 100.
  Texture2D* source = MakeSquare(301, 201, Color32(9, 8, 7, 255));
  source->SetName("photo");
  // A real target rather than null, so that restoring the previous one can be told apart from
  // merely clearing it.
  RenderTexture* active = Filled(2, 2, Color32(0, 0, 0, 255));
  RenderTexture::SetActive(active);
  Texture2D* zoomed = Texture2DIO::ZoomTexture2D(source, 0.5f);
  ASSERT_NE(zoomed, nullptr);
  EXPECT_EQ(zoomed->Width(), 150);
  EXPECT_EQ(zoomed->Height(), 100);
  EXPECT_EQ(zoomed->Name(), "photo");
  EXPECT_EQ(Color32(zoomed->GetPixel(70, 50)), Color32(9, 8, 7, 255));
  EXPECT_EQ(RenderTexture::Active(), active);
  EXPECT_EQ(Texture2DIO::ZoomTexture2D(nullptr, 0.5f), nullptr);
}

TEST_F(Texture2DIOTest, TransparentPixelsTakeTheColourOfVisibleOnesFourStepsOut) {
  const int w = 12, h = 3;
  // One visible pixel at the start of the middle row; with three rows, row 1 is the same counted
  // from the top or the bottom. The others carry a colour of 5, so a pixel that was not rewritten
  // would be noticed.
  Texture2D* picture = MakePicture(w, h, [](int x, int yDown) {
    return x == 0 && yDown == 1 ? Color32(90, 60, 30, 255) : Color32(5, 5, 5, 0);
  });
  Texture2D* fixed = Texture2DIO::FixTransparency(picture);
  auto at = [&](int x, int row) { return Color32(fixed->GetPixel(x, row)); };
  EXPECT_EQ(at(0, 1), Color32(90, 60, 30, 255));
  // Only the colour is borrowed and the alpha stays 0. The fifth pixel is out of reach and loses
  // its old colour of 5.
  for (int x = 1; x <= 4; ++x) EXPECT_EQ(at(x, 1), Color32(90, 60, 30, 0)) << x;
  EXPECT_EQ(at(5, 1), Color32(0, 0, 0, 0));
  // In the flat array the visible pixel has index 12. Pixel (0, 0) has index 0, exactly one row
  // away, and (11, 0) has index 11, directly before it.
  EXPECT_EQ(at(0, 0), Color32(90, 60, 30, 0));  // the row below
  // Rows wrap in the flat array: the previous row's last pixel borrows from this row's first.
  EXPECT_EQ(at(w - 1, 0), Color32(90, 60, 30, 0));
  // With no visible pixel to borrow from, the hidden colour 7 is replaced by zeros.
  Texture2D* clear = Texture2DIO::FixTransparency(MakeSquare(3, 3, Color32(7, 7, 7, 0)));
  for (const Color32& c : clear->GetPixels32()) EXPECT_EQ(c, Color32(0, 0, 0, 0));
}

TEST_F(Texture2DIOTest, ARectangleOfARenderTextureTruncatesItsSize) {
  RenderTexture* rt = Filled(128, 96, Color32(1, 2, 3, 40));
  RenderTexture::SetActive(rt);
  // The fractions are dropped, not rounded: 100.7 gives 100 and 50.2 gives 50. The false flag
  // selects a copy without alpha.
  Texture2D* clip = Texture2DIO::ClipRenderTextureToTexture2D(rt, engine::Rect(10, 20, 100.7f, 50.2f), false);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Width(), 100);
  EXPECT_EQ(clip->Height(), 50);
  EXPECT_EQ(clip->Format(), engine::TextureFormat::RGB24);
  EXPECT_EQ(Color32(clip->GetPixel(5, 5)), Color32(1, 2, 3, 255));
  // The source was active before the call. Clipping ends with no active target, whereas zooming
  // puts the previous one back.
  EXPECT_EQ(RenderTexture::Active(), nullptr);
  Texture2D* seeThrough = Texture2DIO::ClipRenderTextureToTexture2D(rt, engine::Rect(0, 0, 4, 4), true);
  EXPECT_EQ(Color32(seeThrough->GetPixel(1, 1)).a, 40);
  EXPECT_EQ(Texture2DIO::ClipRenderTextureToTexture2D(nullptr, engine::Rect(0, 0, 4, 4), true), nullptr);
  EXPECT_TRUE(log.Contains("Clip RenderTexture: Texture is Null!"));
}

TEST_F(Texture2DIOTest, AnyTextureBecomesAReadableCopy) {
  RenderTexture* rt = Filled(5, 4, Color32(40, 50, 60, 255));
  // Made after the source because the fill helper resets the active target; the copy must leave
  // this one active.
  RenderTexture* active = Filled(1, 1, Color32(0, 0, 0, 255));
  RenderTexture::SetActive(active);
  Texture2D* copy = Texture2DIO::TextureToTexture2D(rt);
  EXPECT_EQ(copy->Width(), 5);
  EXPECT_EQ(copy->Format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(Color32(copy->GetPixel(4, 3)), Color32(40, 50, 60, 255));
  EXPECT_EQ(RenderTexture::Active(), active);
  Texture2DIO::Clear();  // the cache is always empty
}

}  // namespace
