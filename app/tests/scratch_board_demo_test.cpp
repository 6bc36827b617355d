// The effect toys' demo: the launcher plays app/demo/scratch_board.script headless on the built
// content, and its picture shows the stroke scratched through the board's dark cover, the snow
// window's shader toy, and the folded suit at the end of the toy box; two more show that suit
// unfolded in the hand and folded back up on the shelf.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>

#include "engine/core/file_io.h"
#include "engine/render/png_codec.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScript = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/scratch_board.script";
const fs::path kScratch = fs::path(MOSSFOLD_TEST_SCRATCH) / "scratch_board";

// The colour at a world point of the snow village's picture (the camera shows 3.6 units high).
engine::Color32 At(const engine::PngCodec::Image& image, float x, float y) {
  const float pixelsPerUnit = static_cast<float>(image.height) / 3.6f;
  const int px = static_cast<int>(image.width / 2.0f + x * pixelsPerUnit);
  const int row = static_cast<int>(image.height / 2.0f + y * pixelsPerUnit);
  return image.pixels[static_cast<size_t>(row) * image.width + px];
}

std::string Text(engine::Color32 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

TEST(ScratchBoardDemoTest, TheShotShowsTheScratchedStrokeTheSnowWindowAndTheFoldedSuit) {
  std::error_code ec;
  fs::remove_all(kScratch, ec);
  fs::create_directories(kScratch / "cache");
  const fs::path shots = kScratch / "shots";
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_odr_violation=0' " +
                              "XDG_DATA_HOME='" + (kScratch / "data").string() + "' XDG_CACHE_HOME='" +
                              (kScratch / "cache").string() + "' '" + kMossfold.string() +
                              "' --headless --fast-clock --frames 20000 --script '" + kScript.string() +
                              "' --screenshot-dir '" + shots.string() + "' 2>&1";
  std::string log;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 4096> buffer;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) log.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  engine::WriteFileAtomic(kScratch / "run.log", log);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  for (const char* unwanted : {"[Json]", "no GLSL program stands for", "no loader for the asset type", "MeshFile",
                               "MaterialFile", "AnimatedMeshAnimator", "FoldClothToy", "[Paint]", "does not compile"})
    EXPECT_EQ(log.find(unwanted), std::string::npos) << unwanted << "\n" << log;

  std::optional<fs::path> shot;
  for (const fs::directory_entry& e : fs::directory_iterator(shots, ec))
    if (e.path().filename().string().ends_with("_P102.png")) shot = e.path();
  ASSERT_TRUE(shot) << log;
  std::optional<std::string> bytes = engine::ReadFile(*shot);
  ASSERT_TRUE(bytes);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*bytes);
  ASSERT_TRUE(image);

  // The stroke shows the picture under the cover; the rest of the board stays dark.
  const engine::Color32 scratched = At(*image, 1.4f, 1.1f), covered = At(*image, 1.3f, 0.8f);
  EXPECT_GT(scratched.r + scratched.g + scratched.b, 300) << Text(scratched);
  EXPECT_TRUE(covered.r < 70 && covered.g < 70 && covered.b < 90) << Text(covered);
  // The window's night sky, darker than the day behind it, with white flakes in it.
  const engine::Color32 sky = At(*image, 2.4f, 1.5f);
  EXPECT_TRUE(sky.b > sky.r + 40 && sky.r < 120) << Text(sky);
  int flakes = 0;
  for (float x = 2.2f; x < 3.0f; x += 0.01f)
    for (float y = 0.7f; y < 1.55f; y += 0.05f) {
      const engine::Color32 c = At(*image, x, y);
      flakes += c.r > 220 && c.g > 220 && c.b > 220 && std::abs(x - 2.6f) > 0.05f && std::abs(y - 1.1f) > 0.05f;
    }
  EXPECT_GT(flakes, 3);
  // The folded suit's blue dress at the toy box's end.
  const engine::Color32 suit = At(*image, 0.1f, -0.95f);
  EXPECT_TRUE(suit.b > 180 && suit.r < 130) << Text(suit);

  // Taken out of the toy box the suit hangs flat from the finger, its skirt down across the
  // shelf's middle board; dropped onto the upper board it lies folded there, the board bare below.
  std::optional<engine::PngCodec::Image> held = engine::PngCodec::Decode(engine::ReadFile(shots / "held.png").value_or(""));
  std::optional<engine::PngCodec::Image> shelf = engine::PngCodec::Decode(engine::ReadFile(shots / "shelf.png").value_or(""));
  ASSERT_TRUE(held && shelf) << log;
  auto blue = [](engine::Color32 c) { return c.b > 180 && c.r < 130; };
  const engine::Color32 skirt = At(*held, -2.18f, -0.1f), board = At(*shelf, -2.18f, -0.1f);
  EXPECT_TRUE(blue(skirt)) << "unfolded in the hand: " << Text(skirt);
  EXPECT_FALSE(blue(board)) << "folded, it no longer covers the middle board: " << Text(board);
  const engine::Color32 folded = At(*shelf, -2.06f, 0.39f);
  EXPECT_TRUE(blue(folded)) << "folded on the upper board: " << Text(folded);
}

}  // namespace
