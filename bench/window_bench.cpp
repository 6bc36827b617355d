// The window's drawing cost against a bare window: the processor time a second of play costs the
// idle snow village in the launcher's window, beside a bare SDL2 + OpenGL ES 3 window that only
// clears at 60 frames a second. Both run as child processes on the display there is (run under
// `xvfb-run -s "-screen 0 1920x1080x24"` where there is none), so the renderer's threads count in
// their times. The village is measured over seconds of idle play once it has loaded, from the
// process's own counters, so start-up and loading fall out. Goal: within 3x the bare window.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
  double cpuSeconds = 0;
  double wallSeconds = 0;
  bool ok = false;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

// Runs `child` in a process of its own; its processor time (user and system, all threads).
template <class Child>
Run InChild(Child child) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) _exit(child());
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  Run run;
  run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// A window of the launcher's size clearing to the sky's colour at 60 frames a second, paced as
// the launcher paces its frames.
int BareWindow(double seconds) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;
  SDL_GL_SetSwapInterval(1);
  const Clock::time_point start = Clock::now();
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  Clock::time_point next = start;
  while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    glClearColor(0.66f, 0.84f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    next += frame;
    std::this_thread::sleep_until(next);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// The processor time the process and all its threads have used so far, from /proc.
double ProcessCpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command's name in parentheses: state is the 3rd field, utime the 14th.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stod(field);
    if (i == 15) system = std::stod(field);
  }
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool LogHas(const fs::path& log, std::string_view text) {
  std::ifstream in(log);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return all.find(text) != std::string::npos;
}

constexpr double kSettle = 3.0;    // seconds after the snow village has loaded: the curtain lifts
constexpr double kMeasure = 8.0;   // seconds of idle play measured
constexpr double kTimeout = 90.0;  // for the start-up and the way into the village

// The launcher in its window, on a fresh data folder: the welcome page's start button as the main
// demo presses it, into the snow village (the first start goes straight there; a map on the way
// leads there), idle, then quit. Measured over the idle seconds only, while it runs.
Run IdleVillage(const fs::path& scratch) {
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path script = scratch / "idle.script";
  const fs::path log = scratch / "launcher.log";
  std::ofstream(script) << "page P100\n"
                           "1.8 press 640 500\n"
                           "0.1 release 640 500\n"
                           "page P101|P102\n"
                           "on P101 1.0 press 320 240\n"
                           "on P101 0.1 release 320 240\n"
                           "page P102\n"
                        << kSettle + kMeasure + 2.0 << " quit\n";
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
    // The child's output, its summary among it, goes to its log rather than into the report.
    if (!freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), fileno(stderr)) < 0) _exit(126);
    execl(MOSSFOLD_EXECUTABLE, MOSSFOLD_EXECUTABLE, "--script", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Run run;
  const Clock::time_point start = Clock::now();
  bool loaded = false;
  while (!loaded && Clock::now() - start < std::chrono::duration<double>(kTimeout)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The page's toys are placed: the village has loaded.
    loaded = LogHas(log, "UpdateObjectBelongData CurrentPlace:P102");
  }
  if (loaded) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
    const double before = ProcessCpuSeconds(pid);
    const Clock::time_point from = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasure));
    run.cpuSeconds = ProcessCpuSeconds(pid) - before;
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - from).count();
  } else {
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The launcher's summary says whether the script played to its end (a start-up that stops, on a
  // full disk say, quits early).
  run.ok = loaded && WIFEXITED(status) && LogHas(log, "page flow: P100 -> P102") && !LogHas(log, "the script stopped");
  return run;
}

constexpr double kBareSeconds = 10.0;

void BM_BareWindow(benchmark::State& state) {
  if (!HasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
  Run run;
  for (auto _ : state) run = InChild([] { return BareWindow(kBareSeconds); });
  if (!run.ok) return state.SkipWithError("the bare window did not run");
  state.counters["cpuPerSecond"] = run.cpuSeconds / run.wallSeconds;
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_IdleSnowVillageWindow(benchmark::State& state) {
  if (!HasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
  const fs::path scratch = fs::temp_directory_path() / ("mossfold_window_bench_" + std::to_string(getpid()));
  Run run;
  for (auto _ : state) run = IdleVillage(scratch);
  fs::remove_all(scratch);
  if (!run.ok)
    return state.SkipWithError(
        "the launcher did not play the script to its end in the snow village (its start-up stops on a disk "
        "short of space)");
  state.counters["cpuPerSecond"] = run.cpuSeconds / run.wallSeconds;
}
BENCHMARK(BM_IdleSnowVillageWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
