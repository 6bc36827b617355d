#pragma once
// The launcher as the app tests run it: headless on the built content, replaying a demo script,
// with its data and cache folders below a home of the test's own; and the pictures it keeps.

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/file_io.h"
#include "engine/render/png_codec.h"

namespace game_run {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::string log;
};

// Runs the executable with the data and cache folders below `home`; its output is the log. Frames
// come as fast as the loading threads allow (--fast-clock), so a run takes the time its work takes,
// not the script's time of play. The code image carries copies of launcher objects it links
// statically, whose places the launcher's exported definitions take at run time: the address
// sanitizer's ODR check would report each of them.
inline GameRun RunScript(const fs::path& executable, const fs::path& home, const fs::path& shots,
                         const fs::path& script, int frames = 20000) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The leak checker's tracer crashes now and then at the exit of a game process, whose rasteriser
  // threads are still running then (a fault of the tool, not a leak): the game's runs go without
  // the leak check; the memory checks stay, and the test binaries keep the leak check.
  const char* lsan = std::getenv("LSAN_OPTIONS");
  const std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_odr_violation=0' " +
                              "LSAN_OPTIONS='" + std::string(lsan ? lsan : "") + ":detect_leaks=0' " +
                              "XDG_DATA_HOME='" + (home / "data").string() + "' XDG_CACHE_HOME='" +
                              (home / "cache").string() + "' '" + executable.string() +
                              "' --headless --fast-clock --frames " + std::to_string(frames) + " --script '" +
                              script.string() + "' --screenshot-dir '" + shots.string() + "' --screenshot '" +
                              (shots / "last_frame.png").string() + "' 2>&1";
  GameRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    run.log.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  engine::WriteFileAtomic(shots.string() + ".log", run.log);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Whether the run's log holds none of `unwanted` (each a warning or error a run must not give); the
// failure names those it holds, then the log.
inline ::testing::AssertionResult LogsNone(const GameRun& run, const std::vector<std::string_view>& unwanted) {
  std::string found;
  for (std::string_view text : unwanted)
    if (run.log.find(text) != std::string::npos) found += "\"" + std::string(text) + "\" ";
  if (found.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the log holds " << found << "\n" << run.log;
}

// What a run logs when a piece of content does not read or cannot be made.
inline const std::vector<std::string_view> kContentFaults = {"[Json]", "[SkeletonJson]", "no component type",
                                                             "cannot be read from content", "cannot be made"};

// The lines of the log that hold both parts.
inline int LinesWith(std::string_view log, std::string_view a, std::string_view b) {
  int n = 0;
  for (size_t start = 0; start < log.size();) {
    size_t end = log.find('\n', start);
    if (end == std::string_view::npos) end = log.size();
    const std::string_view line = log.substr(start, end - start);
    n += line.find(a) != std::string_view::npos && line.find(b) != std::string_view::npos;
    start = end + 1;
  }
  return n;
}

// A home of the test's own for its runs, cleared of what an earlier run of the test left there.
inline fs::path FreshHome(const fs::path& home) {
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  return home;
}

inline std::optional<engine::PngCodec::Image> Picture(const fs::path& file) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  return bytes ? engine::PngCodec::Decode(*bytes) : std::nullopt;
}

// A picture a run saved, by its name without ".png", and where it is loaded to.
struct Shot {
  std::string_view name;
  engine::PngCodec::Image& into;
};

// Loads each of the pictures from `folder`; the failure names those missing or unreadable.
inline ::testing::AssertionResult Pictures(const fs::path& folder, std::initializer_list<Shot> shots) {
  std::string missing;
  for (const Shot& shot : shots) {
    std::optional<engine::PngCodec::Image> image = Picture(folder / (std::string(shot.name) + ".png"));
    if (image)
      shot.into = std::move(*image);
    else
      missing += " " + std::string(shot.name);
  }
  if (missing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no picture in " << folder << " for" << missing;
}

// The colour at a world point of the snow village as drawn (the camera shows 3.6 units high); the
// decoded rows run from the bottom up. A point on or past the picture's edge reads the edge's pixel.
inline engine::Color32 At(const engine::PngCodec::Image& image, float x, float y) {
  const float pixelsPerUnit = static_cast<float>(image.height) / 3.6f;
  const int px = std::clamp(static_cast<int>(image.width / 2.0f + x * pixelsPerUnit), 0, image.width - 1);
  const int row = std::clamp(static_cast<int>(image.height / 2.0f + y * pixelsPerUnit), 0, image.height - 1);
  return image.pixels[static_cast<size_t>(row) * image.width + static_cast<size_t>(px)];
}

// How many sample points of a box of world points, 0.02 units apart from its lower left corner,
// pass the test; `viewX` is the world x the camera is centred on.
template <class F>
int Count(const engine::PngCodec::Image& image, float x0, float y0, float x1, float y1, F pass, float viewX = 0) {
  int n = 0;
  for (float x = x0; x <= x1; x += 0.02f)
    for (float y = y0; y <= y1; y += 0.02f) n += pass(At(image, x - viewX, y));
  return n;
}

// Whether a sample point of the box passes.
template <class F>
bool Anywhere(const engine::PngCodec::Image& image, float x0, float y0, float x1, float y1, F pass, float viewX = 0) {
  return Count(image, x0, y0, x1, y1, pass, viewX) > 0;
}

// The PNG files a run wrote into the photo folder `folder`, wherever the data folder keeps it.
inline std::vector<fs::path> PhotoFiles(const fs::path& home, const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(home / "data", ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().parent_path().filename() == folder && it->path().extension() == ".png")
      files.push_back(it->path());
  return files;
}

// The demo script of that name that the build puts beside the executable.
inline fs::path DemoScript(const fs::path& executable, const std::string& name) {
  return executable.parent_path() / "data/Demo" / (name + ".script");
}

// A demo played in a home of the test's own, cleared when the demo is made: its script on a fresh
// start, then its "again" script on the next start, each run's pictures in a folder of its own
// below the home.
class Demo {
 public:
  Demo(fs::path executable, const fs::path& home) : executable_(std::move(executable)), home_(FreshHome(home)) {}

  const fs::path& home() const { return home_; }

  // Plays the demo script of that name, its pictures into the folder `shots` below the home; the
  // run's log must hold none of `unwanted`.
  GameRun Play(const std::string& script, const std::string& shots,
               const std::vector<std::string_view>& unwanted = {}) const {
    GameRun run = RunScript(executable_, home_, home_ / shots, DemoScript(executable_, script));
    if (!unwanted.empty()) {
      EXPECT_TRUE(LogsNone(run, unwanted));
    }
    return run;
  }

  // Loads each of the pictures a run saved into the folder `shots`.
  ::testing::AssertionResult Pictures(const std::string& shots, std::initializer_list<Shot> pictures) const {
    return game_run::Pictures(home_ / shots, pictures);
  }

 private:
  fs::path executable_;
  fs::path home_;
};

// The colour at a point of the 1280 x 720 screen the scripts record, from the upper left corner.
inline engine::Color32 AtScreen(const engine::PngCodec::Image& image, float x, float y) {
  return At(image, (x - 640.0f) / 200.0f, (360.0f - y) / 200.0f);
}

inline bool Near(engine::Color32 a, engine::Color32 b) {
  return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

// How many points differ between two pictures in a box of the 1280 x 720 screen, sampled every
// 4 screen units.
inline int Changed(const engine::PngCodec::Image& a, const engine::PngCodec::Image& b, float left, float top,
                   float right, float bottom) {
  int changed = 0;
  for (float y = top; y < bottom; y += 4)
    for (float x = left; x < right; x += 4) changed += !Near(AtScreen(a, x, y), AtScreen(b, x, y));
  return changed;
}

// The pixels near one of the colours in a box of the picture, given from its upper left corner in
// 1280 x 720 screen units (left, top, right, bottom).
inline int PixelsIn(const engine::PngCodec::Image& image, const int (&box)[4],
                    const std::vector<engine::Color32>& looks) {
  const float s = image.width / 1280.0f;
  int n = 0;
  for (int y = static_cast<int>(box[1] * s); y < static_cast<int>(box[3] * s); ++y)
    for (int x = static_cast<int>(box[0] * s); x < static_cast<int>(box[2] * s); ++x)
      for (const engine::Color32& look : looks)
        n += Near(image.pixels[static_cast<size_t>(image.height - 1 - y) * image.width + x], look);
  return n;
}

// The pixels that differ between two pictures of one size in a box, in 1280 x 720 screen units.
inline int ChangedIn(const engine::PngCodec::Image& a, const engine::PngCodec::Image& b,
                     const int (&box)[4]) {
  const float s = a.width / 1280.0f;
  int n = 0;
  for (int y = static_cast<int>(box[1] * s); y < static_cast<int>(box[3] * s); ++y)
    for (int x = static_cast<int>(box[0] * s); x < static_cast<int>(box[2] * s); ++x) {
      const size_t at = static_cast<size_t>(a.height - 1 - y) * a.width + x;
      n += !Near(a.pixels[at], b.pixels[at]);
    }
  return n;
}

}  // namespace game_run
