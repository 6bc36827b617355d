// The Mossfold launcher: sets up the application's folders, starts the engine, opens the launch
// scene, whose start-up driver checks the disk, the cache version, the content and the update
// service, loads the game's code image and hands over to it, and runs the frame loop; the
// start-up's progress shows on the launch panel and on the terminal. With a display it draws into a resizable window and runs until
// the window is closed (or for --frames); without one, or with --headless, it draws offscreen for
// a number of frames.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "assets/addressable_settings.h"
#include "assets/constants.h"
#include "assets/content_components.h"
#include "assets/load_system.h"
#include "app/input_script.h"
#include "app/run_report.h"
#include "engine/core/application.h"
#include "engine/core/background_work.h"
#include "engine/core/file_io.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/math/vector2.h"
#include "foundation/my_common_constants.h"
#include "engine/render/font_library.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output_choice.h"
#include "engine/audio/audio_settings.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/window/window.h"
#include "flow/launcher/launch_scene.h"
#include "engine/native/desktop_native_host.h"
#include "flow/launcher/qv_native.h"
#include "flow/launcher/unity_game_launcher.h"
#include "flow/launcher/zk_application.h"
#include "sound/sound_enter_script.h"
#include "state/load_scene_system.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_save_format.h"
#include "state/save_failures.h"
#include "state/scene_model.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultFrames = 120;
constexpr int kMaxFrames = 1'000'000;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kFirstScene = "Launch";
constexpr const char* kAppFolder = "Mossfold";
// The pages' own save files (their designer copies start "Project...").
constexpr const char* kSaveFilePrefix = "ObjectSerializeDatas_";

struct Options {
  int frames = 0;  // 0: until the window closes, or kDefaultFrames headless
  bool headless = false;
  std::string screenshot;     // written after the last frame
  std::string screenshotDir;  // a picture per page shown
  std::string script;         // recorded input to replay
  std::string font;
  bool fastClock = false;  // the fixed clock steps without waiting for the wall clock when idle
};

void PrintUsage() {
  std::cerr << "usage: mossfold [--headless] [--frames N] [--script FILE] [--screenshot PATH]\n"
               "                [--screenshot-dir DIR] [--font PATH]\n"
               "  --headless            draw offscreen even where a display is present\n"
               "  --frames N            frames to run (1 to "
            << kMaxFrames << "; default: until the window closes, or " << kDefaultFrames
            << " headless)\n"
               "  --script FILE         replay recorded input frame by frame on the fixed clock (see\n"
               "                        app/input_script.h); the run ends when the script quits\n"
               "  --screenshot PATH     after the last frame, write what the main camera shows as PNG\n"
               "  --screenshot-dir DIR  write a PNG of each page as it is shown\n"
               "  --font PATH           the font file texts are drawn with (default: a CJK system font)\n"
               "  --fast-clock          on the fixed clock, step frames as fast as they are made while no\n"
               "                        loading thread is at work, at sixty a second while one is (tests)\n";
}

bool ParseCount(std::string_view value, int& out) {
  int parsed = 0;
  for (char c : value) {
    if (c < '0' || c > '9' || parsed > kMaxFrames) return false;
    parsed = parsed * 10 + (c - '0');
  }
  if (value.empty() || parsed < 1 || parsed > kMaxFrames) return false;
  out = parsed;
  return true;
}

// False when the command line is not understood.
bool ParseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && hasValue) {
      if (!ParseCount(argv[++i], options.frames)) return false;
    } else if (arg == "--screenshot" && hasValue && *argv[i + 1]) {
      options.screenshot = argv[++i];
    } else if (arg == "--screenshot-dir" && hasValue && *argv[i + 1]) {
      options.screenshotDir = argv[++i];
    } else if (arg == "--script" && hasValue && *argv[i + 1]) {
      options.script = argv[++i];
    } else if (arg == "--fast-clock") {
      options.fastClock = true;
    } else if (arg == "--font" && hasValue && *argv[i + 1]) {
      options.font = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

fs::path EnvFolder(const char* variable, const char* homeFallback) {
  if (const char* value = std::getenv(variable); value && *value) return fs::path(value) / kAppFolder;
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / homeFallback / kAppFolder;
  return fs::temp_directory_path() / kAppFolder;
}

engine::ApplicationPaths DefaultPaths() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  fs::path data = (ec ? fs::current_path() : exe.parent_path()) / "data";
  engine::ApplicationPaths paths;
  paths.dataPath = data.string();
  paths.streamingAssetsPath = (data / "StreamingAssets").string();
  paths.persistentDataPath = EnvFolder("XDG_DATA_HOME", ".local/share").string();
  paths.temporaryCachePath = EnvFolder("XDG_CACHE_HOME", ".cache").string();
  return paths;
}

// The page on show: its name once the page change into it has ended, else empty.
std::string ShownPage() {
  if (!MossfoldDHE::isDHEReady) return {};
  engine::arch::IArchitecture* game = MossfoldDHE::Interface();
  auto* pages = game->GetSystem<LoadSceneSystem>();
  auto* scenes = game->GetModel<SceneModel>();
  if (!pages || !scenes || pages->isLoading() || scenes->currentScene() == PageNumber::None) return {};
  return PageNumberName(scenes->currentScene());
}

// The start-up's progress as the launch panel shows it, a line per tenth.
void PrintProgress(float value, int& shownPercent) {
  int percent = static_cast<int>(value * 100.0f + 0.5f);
  if (percent / 10 == shownPercent / 10 && !(percent == 100 && shownPercent != 100)) return;
  shownPercent = percent;
  std::cout << "[Launcher] loading " << percent << "%" << std::endl;
}

// A page's picture is "NN_PAGE.png" by the page's place in the run, or the script's own name.
bool WritePageScreenshot(const std::string& folder, size_t index, const std::string& page, RunReport& report,
                         const std::string& ownName = "") {
  char numbered[64];
  std::snprintf(numbered, sizeof numbered, "%02zu_%s.png", index, page.c_str());
  const std::string name = ownName.empty() ? std::string(numbered) : ownName + ".png";
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string path = (fs::path(folder) / name).string();
  if (!engine::FrameRenderer::WriteScreenshot(path)) return false;
  std::cout << "[Launcher] screenshot of " << page << ": " << path << std::endl;
  report.ScreenshotWritten(path);
  return true;
}

// The objects the pages saved in the data folder, a line each: where each one is and what holds it.
void PrintSavedRecords(const fs::path& dataFolder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(kSaveFilePrefix) && name.ends_with(".bytes")) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    Sandbox::RootDataPtr root = Sandbox::RootDataT::DeserializeFromBinary(engine::ReadFile(file).value_or(""));
    std::cout << "[Launcher] saved records in " << file.string() << (root ? "" : ": damaged") << std::endl;
    if (!root || !root->SandboxObjectDataList) continue;
    for (const Sandbox::SandboxObjectDataListPtr& list : *root->SandboxObjectDataList) {
      if (!list || !list->SandboxObjects) continue;
      for (const Sandbox::SandboxObjectDataPtr& record : *list->SandboxObjects) {
        std::ostringstream line;
        line << "[Launcher]   " << record->ObjectId.value_or("?");
        if (record->BelongSlotInfo && record->BelongSlotInfo->ObjId)
          line << " in " << *record->BelongSlotInfo->ObjId << " / " << record->BelongSlotInfo->SlotId.value_or("?");
        if (record->LocalPosition) line << " at (" << record->LocalPosition->X << ", " << record->LocalPosition->Y << ")";
        std::cout << line.str() << std::endl;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) {
    PrintUsage();
    return 2;
  }
  engine::Application::SetPaths(DefaultPaths());
  OSTREL::Addressable::Constants::SetPlatform(
      {engine::Application::PersistentDataPath(), engine::Application::StreamingAssetsPath(),
       engine::Application::DataPath(), engine::Application::Version()});
  OSTREL::Addressable::RegisterContentComponents();
  OSTREL::Addressable::LoadSystem::Install();
  engine::Random::InitState(static_cast<uint32_t>(engine::Time::WallClockSeconds()));
  if (!options.font.empty()) engine::FontLibrary::SetFontPath(options.font);
  engine::Canvas::SetScreenSizeSource([] {
    return engine::Vector2(static_cast<float>(engine::Screen::Width()),
                           static_cast<float>(engine::Screen::Height()));
  });
  engine::Window window;
  bool windowed = !options.headless && window.Open({});
  bool drawing = windowed || engine::RenderDevice::StartHeadless();
  if (!drawing && !options.screenshot.empty()) {
    std::cerr << "mossfold: no screenshot can be taken: there is no OpenGL ES 3 context\n";
    return 1;
  }
  std::optional<InputScript> script;
  if (!options.script.empty()) {
    std::optional<std::string> text = engine::ReadFile(options.script);
    std::string error = text ? "" : "cannot be read";
    if (text) script = InputScript::Parse(*text, error);
    if (!script) {
      std::cerr << "mossfold: the script " << options.script << " " << error << "\n";
      return 2;
    }
    // A script's seed makes its runs repeat: the game's random numbers and the engine's (particles
    // among them) start from it instead of the clock.
    if (std::optional<uint64_t> seed = script->Seed()) {
      MyCommonConstants::SystemRandom().Seed(*seed);
      engine::Random::InitState(static_cast<uint32_t>(*seed));
    }
  }
  // A script or a headless run steps a fixed clock, a frame at a time, so that it repeats.
  std::unique_ptr<engine::FakeClock> clock;
  if (script || !windowed) {
    clock = std::make_unique<engine::FakeClock>(engine::Time::WallClockSeconds());
    engine::Time::SetClockSource(clock.get());
  }
  // In the window on the wall clock the sound device plays the mix. On the fixed clock, or where no
  // device opens, the mixer is rendered without one, a frame's worth at a time, so that the sounds
  // the game plays run their course in step with the frames.
  engine::AudioOutputChoice audioOutput;
  audioOutput.Open(engine::AudioSettings::Mixer(), /*useDevice=*/!clock);
  const int audioFramesPerFrame =
      static_cast<int>(std::lround(engine::AudioSettings::Mixer().SampleRate() * kFrameSeconds));
  int frames = options.frames > 0 ? options.frames
               : windowed || script ? kMaxFrames
                                    : kDefaultFrames;

  if (engine::Application::Version().empty()) engine::Application::SetVersion("1.0.0");
  engine::DesktopNativeHost::Settings nativeSettings;
  nativeSettings.dataFolder = engine::Application::PersistentDataPath();
  // The store channel of a desktop build is the one its content was built for.
  if (auto* settings = OSTREL::Addressable::AddressableSettings::Instance()) nativeSettings.channel = settings->channel;
  // A desktop build allows every button the store's switches may hide (codes 1101 to 1108).
  for (int code = 1101; code <= 1108; ++code) nativeSettings.channelSwitches[code] = true;
  if (const char* opener = std::getenv("MOSSFOLD_OPENER"); opener && *opener) nativeSettings.opener = {opener};
  if (const char* pictures = std::getenv("MOSSFOLD_PICTURES"); pictures && *pictures)
    nativeSettings.picturesFolder = pictures;
  nativeSettings.printCalls = true;
  auto native = std::make_shared<engine::DesktopNativeHost>(nativeSettings);
  // The window shows the host's boxes; without one the script or the setting answers them.
  native->SetBoxPresenter([&window](const engine::DesktopNativeHost::MessageBox& box) {
    return window.ShowMessageBox(box.title, box.message, box.yesText, box.noText);
  });
  QVNative::SetTransport(native);
  ZKApplication::Register();

  // The sound library's host object comes up with the first scene, as the engine starts.
  QVLibraryUnitySound::SoundEnterScript::RegisterRunOnLoad();
  engine::Engine::Start();
  engine::Ref<LaunchSceneScript> panel;
  if (!engine::SceneManager::IsRegistered(kFirstScene))
    engine::SceneManager::RegisterScene(kFirstScene, [&panel](engine::Scene) { panel = LaunchScene::Build().panel; });
  engine::SceneManager::LoadScene(kFirstScene);

  const auto started = std::chrono::steady_clock::now();
  auto secondsSinceStart = [&started] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  auto next = started;
  const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(kFrameSeconds));
  RunReport report;
  report.SetDrawsEveryFrame(windowed);
  std::string shownPage;
  int shownPercent = -1;
  int ran = 0;
  bool shotsWritten = true;
  // The picture of the frame the run ends on, taken once while the game still shows it: the quit
  // that ends a script unloads the pages. `draw`: the frame is not in the buffer (a run without a
  // window has not drawn it, or the buffer has been shown since).
  std::optional<bool> lastFrameWritten;
  auto writeLastFrame = [&](bool draw) {
    if (lastFrameWritten) return;
    if (drawing && draw && !options.screenshot.empty()) engine::FrameRenderer::Render();
    lastFrameWritten = options.screenshot.empty() || engine::FrameRenderer::WriteScreenshot(options.screenshot);
    if (*lastFrameWritten && !options.screenshot.empty()) report.ScreenshotWritten(options.screenshot);
  };
  while (ran < frames && engine::Engine::IsRunning()) {
    const auto frameStart = std::chrono::steady_clock::now();
    window.PumpEvents();
    if (script) {
      script->Feed(clock ? clock->RealSeconds() : secondsSinceStart(), shownPage, engine::Screen::Width(),
                   engine::Screen::Height());
      for (const std::string& answer : script->TakeAnswers()) native->AnswerNextBox(answer);
      if (script->QuitAsked()) {
        writeLastFrame(true);
        engine::Application::Quit();
      }
    }
    if (clock) clock->Advance(kFrameSeconds);
    engine::Engine::Step();
    audioOutput.Render(audioFramesPerFrame);
    ++ran;
    if (LaunchSceneScript* launch = panel.Get(); launch && launch->ProgressBar)
      PrintProgress(launch->ProgressBar->value(), shownPercent);
    if (!engine::Engine::IsRunning()) break;  // closed or quit: the quit hooks have run

    const std::string page = ShownPage();
    const bool pageChanged = page != shownPage && !page.empty();
    // The script asks for the page again once it has settled: the same file, drawn over.
    const bool shotAsked = script && script->TakeShot() && !page.empty();
    const bool pagePicture = drawing && !options.screenshotDir.empty() && (pageChanged || shotAsked);
    // A window shows every frame; a run without one draws only the frames it keeps as pictures.
    if (drawing && (windowed || pagePicture)) engine::FrameRenderer::Render();
    report.FrameDone(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());

    if (page != shownPage) {
      shownPage = page;
      if (pageChanged) {
        report.PageShown(page, secondsSinceStart(), ran);
        std::cout << "[Launcher] page " << page << " shown (frame " << ran << ")" << std::endl;
      }
    }
    if (pagePicture)
      shotsWritten = WritePageScreenshot(options.screenshotDir, report.pages().size(), page, report,
                                         shotAsked ? script->ShotName() : "") &&
                     shotsWritten;
    // The screenshot is read before the last frame is shown: a shown buffer's pixels are gone.
    if (ran == frames) break;
    window.Present();
    // Sixty frames a second at most, in the window and on the fixed clock alike: the game's time
    // never runs ahead of the wall clock, so a start-up that waits for its loading threads waits
    // as long as on a device, not for thousands of frames. A fast clock keeps that pace only while
    // loading threads are at work; between them the next frame comes at once.
    // In the window a frame that comes more than a frame late starts the pace anew: the frames
    // missed are not drawn back to back afterwards, faster than the display shows them.
    next += frameTime;
    const auto now = std::chrono::steady_clock::now();
    if (clock && options.fastClock && engine::BackgroundWork::InFlight() == 0)
      next = now;
    else if (windowed && next + frameTime < now)
      next = now;
    else
      std::this_thread::sleep_until(next);
  }
  writeLastFrame(!windowed);
  const bool shot = *lastFrameWritten;
  window.Present();
  engine::Engine::Shutdown();
  audioOutput.Close();
  window.Close();
  engine::RenderDevice::Shutdown();
  engine::Log::Message(engine::Tagged("Launcher", "ran " + std::to_string(ran) + " frames"));
  for (const SaveFailures::Failure& failure : SaveFailures::List()) report.FileNotWritten(failure.path, failure.reason);
  if (script && !script->Finished()) report.Failed("the script stopped at " + script->Waiting());
  if (!shot || !shotsWritten) report.Failed("a screenshot could not be written");
  // The cause of the others, when there is one, is the very last line.
  if (UnityGameLauncher::lastErrorCode != OSTREL::Addressable::EErrorCode::None)
    report.Failed("the start-up stopped on an error: " + UnityGameLauncher::lastErrorMessage);
  // What the scenes keep first, then the summary with the pictures: the end of the output says
  // what the run did and where its screenshots are.
  PrintSavedRecords(engine::Application::PersistentDataPath());
  report.Print(std::cout);
  // Why the run failed comes last, where a reader of the log looks first.
  report.PrintOutcome(std::cout);
  std::cout.flush();
  engine::Time::SetClockSource(nullptr);
  return report.failed() ? 1 : 0;
}
