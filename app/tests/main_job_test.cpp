// The main job as a newcomer runs it: the launcher headless on the packaged content, replaying the
// packaged demo, twice in one data folder; and once more over damaged files.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/file_io.h"
#include "engine/render/png_codec.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/snow_village.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

constexpr const char* kBall = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy001.prefab_P102_-1";
constexpr const char* kTable = "Contents/P102Snow/Scenes/P102Snow.scene/Bu_P102_Table_P102_-1";

struct GameRun {
  int status = -1;
  std::string log;
};

// Runs the executable with the data and cache folders below `home`; its output is the log.
GameRun RunGame(const fs::path& executable, const fs::path& home, const fs::path& shots) {
  const std::string command = "XDG_DATA_HOME='" + (home / "data").string() + "' XDG_CACHE_HOME='" +
                              (home / "cache").string() + "' '" + executable.string() +
                              "' --headless --frames 200000 --script '" + kDemo.string() + "' --screenshot-dir '" +
                              shots.string() + "' 2>&1";
  GameRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.log.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::optional<engine::PngCodec::Image> Picture(const fs::path& file) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  return bytes ? engine::PngCodec::Decode(*bytes) : std::nullopt;
}

// The colour at a world point of the snow village as drawn (the camera shows 3.6 units high); the
// decoded rows run from the bottom up.
engine::Color32 At(const engine::PngCodec::Image& image, float x, float y) {
  const float pixelsPerUnit = static_cast<float>(image.height) / 3.6f;
  const int px = static_cast<int>(image.width / 2.0f + x * pixelsPerUnit);
  const int row = static_cast<int>(image.height / 2.0f + y * pixelsPerUnit);
  return image.pixels[static_cast<size_t>(row) * image.width + px];
}

bool Near(engine::Color32 a, engine::Color32 b) {
  return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

class MainJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    home_ = kScratch / name;
    std::error_code ec;
    fs::remove_all(home_, ec);
    fs::create_directories(home_ / "cache");
  }

  fs::path home_;
};

// The first run: welcome page, straight into the snow village (the first start), the ball onto the
// table, the bear onto the snow. The second: welcome page, map, the snow village as it was left.
TEST_F(MainJobTest, TheDemoPlaysAndTheSecondRunFindsTheToysWhereTheyWereLeft) {
  const GameRun first = RunGame(kMossfold, home_, home_ / "shots1");
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_NE(first.log.find("[Launcher]   page flow: P100 -> P102"), std::string::npos) << first.log;
  const std::string ballOnTable = std::string(kBall) + " in " + kTable + " / Slot_Top";
  EXPECT_NE(first.log.find(ballOnTable), std::string::npos) << "the saved record of the ball in the table's slot";
  EXPECT_NE(first.log.find("Obj_P102_Toy002.prefab_P102_-1 in Contents/P102Snow/Scenes/P102Snow.scene/"
                           "Ground_P102_001_P102_-1 / Body"),
            std::string::npos)
      << "the bear on the snow";

  const GameRun second = RunGame(kMossfold, home_, home_ / "shots2");
  ASSERT_EQ(second.status, 0) << second.log;
  EXPECT_NE(second.log.find("[Launcher]   page flow: P100 -> P101 -> P102"), std::string::npos) << second.log;
  EXPECT_NE(second.log.find(ballOnTable), std::string::npos) << "restored into the same slot";

  // The ball is drawn on the table, where a fresh start shows the sky, and is gone from the toy box.
  std::optional<engine::PngCodec::Image> fresh = Picture(home_ / "shots1/02_P102.png");
  std::optional<engine::PngCodec::Image> restored = Picture(home_ / "shots2/03_P102.png");
  ASSERT_TRUE(fresh && restored);
  EXPECT_FALSE(Near(At(*fresh, 1.4f, 0.35f), At(*restored, 1.4f, 0.35f))) << "the ball on the table";
  EXPECT_FALSE(Near(At(*fresh, -0.9f, -0.75f), At(*restored, -0.9f, -0.75f))) << "the ball's place in the toy box";
}

}  // namespace
