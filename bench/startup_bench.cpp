// Start-up of the game, headless on a fresh data folder, to its first page (the welcome page),
// beside launching a bare launcher (this program: the engine and an offscreen drawing context)
// to one empty frame. Each run is a process of its own; the counters give the time to the first
// page as the game reports it, its slowest frame and the peak resident memory.
// Goals: no frame over 100 ms while loading, peak memory under 150 MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBareFrameArgument = "--bare-frame";

struct RunResult {
  bool ok = false;
  double seconds = 0;
  double peakMiB = 0;
  std::string output;
};

// Runs a program to its end with its output captured, in a fresh data and cache folder.
RunResult Run(std::vector<std::string> args, const fs::path& scratch) {
  RunResult result;
  fs::remove_all(scratch);
  fs::create_directories(scratch / "data");
  fs::create_directories(scratch / "cache");
  fs::path output = scratch / "output.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env = {"XDG_DATA_HOME=" + (scratch / "data").string(),
                                  "XDG_CACHE_HOME=" + (scratch / "cache").string(),
                                  "HOME=" + scratch.string()};
  for (char** e = environ; *e; ++e) {
    std::string_view entry = *e;
    if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("XDG_CACHE_HOME=") &&
        !entry.starts_with("HOME="))
      env.emplace_back(entry);
  }
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  std::ifstream in(output);
  result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

// The number after `label` in the output, up to the unit; none when the line is missing.
std::optional<double> NumberAfter(const std::string& output, std::string_view label) {
  size_t at = output.find(label);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(output.c_str() + at + label.size(), nullptr);
}

fs::path Scratch(const char* name) {
  return fs::temp_directory_path() / ("mossfold_startup_bench_" + std::to_string(::getpid())) / name;
}

void BM_StartUpToTheFirstPage(benchmark::State& state) {
  fs::path scratch = Scratch("game");
  fs::create_directories(scratch.parent_path());
  fs::path script = scratch.parent_path() / "first_page.script";
  std::ofstream(script) << "# to the welcome page, then quit\npage P100\n0 quit\n";
  double firstPage = 0, slowest = 0, peak = 0, process = 0;
  // The frame cap ends a run that never reaches the page (50 s at sixty frames a second).
  for (auto _ : state) {
    RunResult run =
        Run({MOSSFOLD_EXECUTABLE, "--headless", "--frames", "3000", "--script", script.string()}, scratch);
    std::optional<double> welcome = NumberAfter(run.output, "start to the welcome page: ");
    std::optional<double> slowestFrame = NumberAfter(run.output, "(slowest ");
    if (!run.ok || !welcome || !slowestFrame) {
      state.SkipWithError("the game did not reach its first page");
      break;
    }
    state.SetIterationTime(*welcome);
    firstPage = std::max(firstPage, *welcome);
    slowest = std::max(slowest, *slowestFrame);
    peak = std::max(peak, run.peakMiB);
    process = std::max(process, run.seconds);
  }
  // The slowest of the runs: the goals hold for every one.
  state.counters["process_with_quit_s"] = process;
  state.counters["first_page_s"] = firstPage;
  state.counters["slowest_frame_ms"] = slowest;
  state.counters["peak_rss_MiB"] = peak;
  fs::remove_all(scratch);
}

void BM_BareLauncherToAnEmptyFrame(benchmark::State& state) {
  fs::path scratch = Scratch("bare");
  double peak = 0;
  for (auto _ : state) {
    RunResult run = Run({"/proc/self/exe", kBareFrameArgument}, scratch);
    if (!run.ok) {
      state.SkipWithError("the bare launcher failed");
      break;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakMiB);
  }
  state.counters["peak_rss_MiB"] = peak;
  fs::remove_all(scratch);
}

// The bare launcher: the engine, an offscreen drawing context and one empty frame.
int BareFrame() {
  if (!engine::RenderDevice::StartHeadless()) return 1;
  engine::Engine::Start();
  engine::Engine::Step();
  engine::FrameRenderer::Render();
  engine::Engine::Shutdown();
  engine::RenderDevice::Shutdown();
  return 0;
}

}  // namespace

BENCHMARK(BM_StartUpToTheFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_BareLauncherToAnEmptyFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == kBareFrameArgument) return BareFrame();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Scratch("game").parent_path(), ec);
  return 0;
}
