/*
 * Checks the drawing board by shooting rays at a small mesh and reading back pixels and tile
 * counts, and the image downloader by fetching pictures from a local HTTP server. Both fixtures
 * build on DrawTest, whose host advances the engine a frame at a time, so each test decides when
 * work may proceed. The downloader tests also need real time for the network and therefore poll
 * with a limit.
 */
#include "panels/toolkit/qv_drawingboard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/httptest/http_test_server.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_texture.h"
#include "engine/render/tests/draw_fixture.h"
#include "engine/render/texture_2d.h"
#include "panels/toolkit/image_downloader.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using namespace render_test;

// A board 2 x 2 units facing the main camera at z = 0, its texture coordinates (0, 0) at the lower
// left and (1, 1) at the upper right, painted on its 256 x 256 pixels with an 8-pixel brush.
class DrawingBoardTest : public DrawTest {
 protected:
  // The limits and the brush are set before the frame is stepped, so the board's first frame
  // already sees them.
  QVDrawingboard* Board(bool seamless = false, bool circle = false) {
    engine::GameObject* go = engine::GameObject::Create("Board");
    auto* mesh = go->AddComponent<engine::MeshCollider>();
    // Two triangles share the diagonal; the corners are listed in the same order as the texture
    // coordinates below, so x -1 to 1 maps to u 0 to 1.
    mesh->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    auto* board = go->AddComponent<QVDrawingboard>();
    board->IsSeamless = seamless;
    board->IsCircleLimit = circle;
    board->LimitRange = {1.0f, 1.0f};
    auto* brush = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    // 64 opaque white pixels fill the 8 x 8 brush, so the expected colours below are simply the
    // stroke colours.
    brush->SetPixels32(std::vector<engine::Color32>(64, engine::Color32(255, 255, 255, 255)));
    brush->Apply();
    board->PaintBrush = brush;
    host.Step();
    return board;
  }
  // The board's pixel at texture pixel (x, y from the top).
  static engine::Color32 BoardPixel(QVDrawingboard* board, int x, int yFromTop) {
    std::vector<engine::Color32> pixels = board->board()->RawPixels();
    // The rows are stored from the bottom up, hence the flip: 64 from the top is row 191, and with
    // x 64 the index is 191 * 256 + 64 = 48960.
    return pixels[static_cast<size_t>(255 - yFromTop) * 256 + static_cast<size_t>(x)];
  }
  // A ray straight at the board's texture coordinate (u, v).
  static engine::Ray At(float u, float v) { return engine::Ray(Vector3(u * 2 - 1, v * 2 - 1, -5), Vector3(0, 0, 1)); }
};

TEST_F(DrawingBoardTest, TheFinishRateCountsCoveredTilesAndAFreshBoardHasNone) {
  QVDrawingboard* board = Board();
  EXPECT_FALSE(board->IsFinishDraw(0.5f));
  // One stamp at the centre of each tile in the lower half of a 10 x 10 grid, the first at (0.05,
  // 0.05), covers 50 of 100 tiles.
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 10; ++column)
      ASSERT_TRUE(board->DrawPoint(At((column + 0.5f) / 10, (row + 0.5f) / 10), Color(1, 0, 0, 1), {1, 1}));
  EXPECT_EQ(board->filledTiles(), 50);
  // The rate is inclusive: exactly half covered satisfies 0.5 but not 0.51.
  EXPECT_TRUE(board->IsFinishDraw(0.5f));
  EXPECT_FALSE(board->IsFinishDraw(0.51f));
  board->Clear();
  EXPECT_FALSE(board->IsFinishDraw(0.1f));
}

TEST_F(DrawingBoardTest, AStrokeIsPaintedWhereTheRayMeetsTheBoardAndAMissPaintsNothing) {
  QVDrawingboard* board = Board();
  // The ray passes at (5, 5), outside the board's -1 to 1, so DrawPoint reports false.
  EXPECT_FALSE(board->DrawPoint(engine::Ray(Vector3(5, 5, -5), Vector3(0, 0, 1)), Color(1, 0, 0, 1), {1, 1}));
  ASSERT_TRUE(board->DrawPoint(At(0.25f, 0.75f), Color(1, 0, 0, 1), {1, 1}));
  // u 0.25 is column 0.25 * 256 = 64, and v 0.75 lies (1 - 0.75) * 256 = 64 pixels below the top.
  EXPECT_TRUE(Near(BoardPixel(board, 64, 64), engine::Color32(255, 0, 0, 255), 4)) << "u 0.25, v 0.75";
  EXPECT_EQ(BoardPixel(board, 192, 192).a, 0) << "the rest stays clear";
}

TEST_F(DrawingBoardTest, ASeamlessStrokeNearTheRightEdgePaintsTheLeftEdgeToo) {
  QVDrawingboard* board = Board(true);
  board->LimitRange = {1.0f, 1.0f};
  // The centre is at column 0.97 * 256, about 248. The brush scaled by 4 is 32 pixels wide and
  // reaches to about 264, so some 8 columns pass the right edge and reappear at the left, where
  // column 2 is checked.
  ASSERT_TRUE(board->DrawPoint(At(0.97f, 0.5f), Color(0, 0, 1, 1), {4, 4}));
  EXPECT_TRUE(Near(BoardPixel(board, 250, 128), engine::Color32(0, 0, 255, 255), 4));
  EXPECT_TRUE(Near(BoardPixel(board, 2, 128), engine::Color32(0, 0, 255, 255), 4)) << "wrapped round";
  EXPECT_EQ(BoardPixel(board, 128, 128).a, 0);
}

TEST_F(DrawingBoardTest, ACoordinateOfOneStaysInTheGridAlsoUnderACircleLimit) {
  QVDrawingboard* board = Board(false, true);
  board->CircleLimitRadius = 2.0f;  // the limit lets the corner through
  // The index is row * 10 + column. A coordinate of 1 times 10 would give 10, one past the last
  // tile, so it has to count as 9: 9 * 10 + 9 = 99.
  EXPECT_EQ(board->TileIndex({1, 1}), 99);
  EXPECT_EQ(board->TileIndex({1, 0}), 9);
  EXPECT_EQ(board->TileIndex({0, 0}), 0);
  // The corner lies about 0.707 from the centre, inside the earlier radius of 2 but outside 0.4,
  // so now the limit takes hold.
  board->CircleLimitRadius = 0.4f;
  const Vector2 rim = board->Limit({1, 1});
  EXPECT_NEAR((rim - Vector2(0.5f, 0.5f)).Magnitude(), 0.4f, 1e-5f) << "a corner touch moves onto the rim";
}

TEST_F(DrawingBoardTest, ALinegapOfZeroIsRefusedAndTheLineDrawnAsOneStamp) {
  // The capture is created first so that it is listening when DrawLine logs its refusal.
  engine::LogCapture capture;
  QVDrawingboard* board = Board();
  board->Linegap = 0;
  camera->SetOrthographic(false);
  const Vector3 start = camera->WorldToScreenPoint(Vector3(-0.5f, 0, 0));
  const Vector3 end = camera->WorldToScreenPoint(Vector3(0.5f, 0, 0));
  board->DrawLine(start, end, Color(1, 0, 0, 1), {1, 1});
  EXPECT_TRUE(capture.Contains("a line needs a positive Linegap"));
  // The ends lie a quarter of the board's width from each side; a real line would cover several
  // tiles, a single stamp here just one.
  EXPECT_EQ(board->filledTiles(), 1);
  // There is no expectation on this call: it is enough that it returns, as a walk along the line
  // in steps of zero would never reach its end.
  board->RenderToTexture(board->board(), board->PaintBrush.Get(), Vector2(0, 0), Vector2(10, 0), Color(1, 0, 0, 1), {1, 1});
}

// ---- The image downloader, against a loopback server that holds every answer ----

class ImageDownloaderTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // The process id in the folder name keeps test runs that go on at the same time apart.
    root = std::filesystem::temp_directory_path() / ("mossfold_images_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::string png = engine::PngCodec::Encode(std::vector<engine::Color32>(4, kRed), 2, 2, true);
    // Twelve pictures are two more than may run at once, so the queue cannot empty at the start.
    for (int i = 0; i < 12; ++i) engine::WriteFileAtomic(root / ("p" + std::to_string(i) + ".png"), png);
    server = std::make_unique<engine::HttpTestServer>(root);
    ASSERT_TRUE(server->Start());
  }
  void TearDown() override {
    // The server goes before the folder it serves from is deleted.
    server.reset();
    std::filesystem::remove_all(root);
    DrawTest::TearDown();
  }
  std::string Url(int i) const { return server->BaseUrl() + "p" + std::to_string(i) + ".png"; }
  std::filesystem::path root;
  std::unique_ptr<engine::HttpTestServer> server;
};

TEST_F(ImageDownloaderTest, TenRunAtOnceAndTheEleventhStartsTheFrameAfterOneFinishes) {
  // Each answer is held before its first byte, so no download can finish while the counts are
  // checked.
  for (int i = 0; i < 12; ++i) server->SetFault("/p" + std::to_string(i) + ".png", {.stallAtByte = 0});
  ImageDownloader* downloader = ImageDownloader::Instance();
  int done = 0;
  downloader->OnDone = [&done](engine::WebRequest&, engine::Texture2D*) { ++done; };
  std::vector<std::string> urls;
  for (int i = 0; i < 12; ++i) urls.push_back(Url(i));
  std::vector<std::function<void(engine::Texture2D*)>> callbacks{[](engine::Texture2D*) {}};
  downloader->GetAll(urls, callbacks);
  host.Step(10);
  EXPECT_EQ(downloader->currentCount(), 10);
  // Three more frames give the downloader the chance to exceed the limit; 12 - 10 = 2 requests
  // must still wait.
  host.Step(3);
  EXPECT_EQ(downloader->currentCount(), 10) << "no more than ten";
  EXPECT_EQ(downloader->queued(), 2u);
  // At least one request must have reached the server before the held answers are let go.
  ASSERT_TRUE(server->WaitForStalls(1, 10.0));
  server->ReleaseStalls();
  // Frames until the first download is done; the next frame starts the eleventh.
  for (int i = 0; i < 2000 && done == 0; ++i) {
    host.Step();
    if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GT(done, 0);
  // Read after the loop has stopped at the first finished download, so the single step that
  // follows accounts for exactly one start.
  const size_t queuedBefore = downloader->queued();
  host.Step();
  EXPECT_EQ(downloader->queued(), queuedBefore - 1);
}

TEST_F(ImageDownloaderTest, AFailedDownloadGoesToOnErrorAndTheQueueGoesOn) {
  server->SetFault("/p0.png", {.status = 404});
  ImageDownloader* downloader = ImageDownloader::Instance();
  std::vector<std::string> errors;
  std::vector<engine::Texture2D*> pictures;
  downloader->OnError = [&errors](engine::WebRequest&, const std::string& e) { errors.push_back(e); };
  // The callback itself fails the test if it is called: an error must reach `OnError` only.
  downloader->GetOne(Url(0), [](engine::Texture2D*) { ADD_FAILURE() << "no callback for a failure"; });
  downloader->GetOne(Url(1), [&pictures](engine::Texture2D* t) { pictures.push_back(t); });
  // Waits for both outcomes, since they may come in either order, and gives up after 2000 frames.
  for (int i = 0; i < 2000 && (errors.empty() || pictures.empty()); ++i) {
    host.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(errors.size(), 1u);
  ASSERT_EQ(pictures.size(), 1u);
  // The width of 2 shows that the served 2 x 2 picture was decoded.
  EXPECT_EQ(pictures[0]->Width(), 2);
}

}  // namespace
