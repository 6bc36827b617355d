// The painting board's demo: the launcher plays app/demo/painting_board.script headless on the
// built content, and its picture shows the second stroke on the snowman's body, the first stroke
// taken back from the head, and the head left clean where the second stroke crossed it.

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
const fs::path kScript = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/painting_board.script";
const fs::path kScratch = fs::path(MOSSFOLD_TEST_SCRATCH) / "painting_board";

// The colour at a world point of the snow village's picture (the camera shows 3.6 units high).
engine::Color32 At(const engine::PngCodec::Image& image, float x, float y) {
  const float pixelsPerUnit = static_cast<float>(image.height) / 3.6f;
  const int px = static_cast<int>(image.width / 2.0f + x * pixelsPerUnit);
  const int row = static_cast<int>(image.height / 2.0f + y * pixelsPerUnit);
  return image.pixels[static_cast<size_t>(row) * image.width + px];
}

bool Painted(engine::Color32 c) { return c.r > 180 && c.g < 130 && c.b < 130; }
bool Paper(engine::Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; }

TEST(PaintingBoardDemoTest, TheBoardShowsTheSecondStrokeInsideTheBodyOnly) {
  std::error_code ec;
  fs::remove_all(kScratch, ec);
  fs::create_directories(kScratch / "cache");
  const fs::path shots = kScratch / "shots";
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_odr_violation=0' " +
                              "XDG_DATA_HOME='" + (kScratch / "data").string() + "' XDG_CACHE_HOME='" +
                              (kScratch / "cache").string() + "' '" + kMossfold.string() +
                              "' --headless --frames 20000 --script '" + kScript.string() + "' --screenshot-dir '" +
                              shots.string() + "' 2>&1";
  std::string log;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 4096> buffer;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) log.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  engine::WriteFileAtomic(kScratch / "run.log", log);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  EXPECT_EQ(log.find("PaintingBoard: no picture"), std::string::npos) << log;
  EXPECT_EQ(log.find("[Json]"), std::string::npos) << log;
  EXPECT_EQ(log.find("no GLSL program stands for"), std::string::npos) << log;

  std::optional<fs::path> shot;
  for (const fs::directory_entry& e : fs::directory_iterator(shots, ec))
    if (e.path().filename().string().ends_with("_P102.png")) shot = e.path();
  ASSERT_TRUE(shot) << log;
  std::optional<std::string> bytes = engine::ReadFile(*shot);
  ASSERT_TRUE(bytes);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*bytes);
  ASSERT_TRUE(image);
  // The second stroke, on the body.
  engine::Color32 body = At(*image, -0.46f, 0.85f);
  EXPECT_TRUE(Painted(body)) << int{body.r} << "," << int{body.g} << "," << int{body.b};
  // The first stroke's start on the head was undone; the second stroke did not reach the head.
  for (auto [x, y] : {std::pair{-0.61f, 1.075f}, std::pair{-0.41f, 1.125f}}) {
    engine::Color32 head = At(*image, x, y);
    EXPECT_TRUE(Paper(head)) << x << "," << y << ": " << int{head.r} << "," << int{head.g} << "," << int{head.b};
  }
}

}  // namespace
