/*
 * Keeps the application's settings in one process-wide state object and exposes them through
 * static getters and setters. Nothing is detected from the system: platform, language, focus and
 * the rest are whatever was last set, or the defaults. Setters only store values, so other code
 * has to read them and act on them. The language names are looked up in a table tied to the
 * numbers of the enumeration.
 */
#include "engine/core/application.h"

namespace engine {
namespace {

constexpr const char* kDefaultVersion = "1.0.0";
constexpr const char* kDefaultEngineVersion = "mossfold-engine-1.0";

// The initialisers are the values of a fresh start, and Reset brings them back by assigning a new
// object. A field added with its initialiser here is therefore reset without further work.
struct ApplicationState {
  ApplicationPaths paths;
  std::string version = kDefaultVersion;
  std::string engineVersion = kDefaultEngineVersion;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  engine::SystemLanguage language = engine::SystemLanguage::English;
  bool playing = true;
  bool runInBackground = false;
  bool debugBuild = false;
  std::string systemCopyBuffer;
  bool focused = true;
  ThreadPriority loadingPriority = ThreadPriority::BelowNormal;
  bool quitRequested = false;
};

// The object is built on first use, so code running during static initialisation can already call
// in. Construction happens once even with several threads, but later reads and writes take no
// lock, so callers must coordinate them.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

// Removes repeated slashes too: "/data//" becomes "/data". The size check keeps the root "/" as it
// is, and an empty path stays empty.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The position is the enumeration value, so the order must match SystemLanguage: English is 10 in
// both. "Unknown" must stay last, because the lookup falls back to the last entry.
constexpr std::string_view kLanguageNames[] = {"Afrikaans",
                                               "Arabic",
                                               "Basque",
                                               "Belarusian",
                                               "Bulgarian",
                                               "Catalan",
                                               "Chinese",
                                               "Czech",
                                               "Danish",
                                               "Dutch",
                                               "English",
                                               "Estonian",
                                               "Faroese",
                                               "Finnish",
                                               "French",
                                               "German",
                                               "Greek",
                                               "Hebrew",
                                               "Hungarian",
                                               "Icelandic",
                                               "Indonesian",
                                               "Italian",
                                               "Japanese",
                                               "Korean",
                                               "Latvian",
                                               "Lithuanian",
                                               "Norwegian",
                                               "Polish",
                                               "Portuguese",
                                               "Romanian",
                                               "Russian",
                                               "SerboCroatian",
                                               "Slovak",
                                               "Slovenian",
                                               "Spanish",
                                               "Swedish",
                                               "Thai",
                                               "Turkish",
                                               "Ukrainian",
                                               "Vietnamese",
                                               "ChineseSimplified",
                                               "ChineseTraditional",
                                               "Hindi",
                                               "Unknown"};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  int index = static_cast<int>(language);
  constexpr int count = static_cast<int>(std::size(kLanguageNames));
  // An enum can hold any number cast to it, so both ends are checked: -1 and 44 give "Unknown", 42
  // gives "Hindi".
  return index >= 0 && index < count ? kLanguageNames[index] : kLanguageNames[count - 1];
}

void Application::SetPaths(const ApplicationPaths& paths) {
  // The values are matched to the fields by position. As all four are strings, reordering
  // ApplicationPaths would swap folders without a compile error. Every call replaces all four, so
  // a path left empty by the caller clears the old one.
  State().paths = {WithoutTrailingSlash(paths.dataPath), WithoutTrailingSlash(paths.streamingAssetsPath),
                   WithoutTrailingSlash(paths.persistentDataPath),
                   WithoutTrailingSlash(paths.temporaryCachePath)};
}

// The getters that return a reference expose the stored string itself, so the caller sees later
// changes; copy it to keep the old value.
const std::string& Application::DataPath() { return State().paths.dataPath; }
const std::string& Application::StreamingAssetsPath() { return State().paths.streamingAssetsPath; }
const std::string& Application::PersistentDataPath() { return State().paths.persistentDataPath; }
const std::string& Application::TemporaryCachePath() { return State().paths.temporaryCachePath; }

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string_view version) { State().version = version; }
const std::string& Application::EngineVersion() { return State().engineVersion; }
void Application::SetEngineVersion(std::string_view version) { State().engineVersion = version; }

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
// Depends only on the stored platform, so it is false by default, and a test can switch it with
// SetPlatform.
bool Application::IsMobilePlatform() {
  return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}
engine::SystemLanguage Application::SystemLanguage() { return State().language; }
// Inside the class scope the plain name SystemLanguage means the getter, so the parameter type
// needs the namespace.
void Application::SetSystemLanguage(engine::SystemLanguage language) { State().language = language; }

bool Application::IsPlaying() { return State().playing; }
void Application::SetIsPlaying(bool playing) { State().playing = playing; }
bool Application::RunInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool run) { State().runInBackground = run; }
bool Application::IsDebugBuild() { return State().debugBuild; }
void Application::SetDebugBuild(bool debugBuild) { State().debugBuild = debugBuild; }
const std::string& Application::SystemCopyBuffer() { return State().systemCopyBuffer; }
// The text is copied into a new string first, so a view into the current buffer may be passed.
void Application::SetSystemCopyBuffer(std::string_view text) { State().systemCopyBuffer = std::string(text); }
bool Application::IsFocused() { return State().focused; }
void Application::SetFocused(bool focused) { State().focused = focused; }
ThreadPriority Application::BackgroundLoadingPriority() { return State().loadingPriority; }
void Application::SetBackgroundLoadingPriority(ThreadPriority priority) {
  State().loadingPriority = priority;
}

// Only raises a flag; execution goes on, and the caller's loop has to poll QuitRequested. The flag
// stays up until Reset.
void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }

// Assigns over the same object, so references handed out earlier stay valid and now show the
// defaults. This also withdraws a pending quit request.
void Application::Reset() { State() = ApplicationState{}; }

}  // namespace engine
