#pragma once
// What the running application knows of itself: its folders (set per run; tests use temporary
// ones), version texts, platform, the device's language, play mode, run-in-background, focus and
// the request to quit.

#include <string>
#include <string_view>

namespace engine {

// The engine's language values; the numbers are stored and compared by the game.
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Hindi = 42,
  Unknown = 43,
};

// The enumeration name ("English", "ChineseSimplified"); "Unknown" for values outside the list.
std::string_view SystemLanguageName(SystemLanguage language);

enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
};

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

struct ApplicationPaths {
  std::string dataPath;             // the installed package's data; built-in resources under "Resources"
  std::string streamingAssetsPath;  // packaged data files
  std::string persistentDataPath;   // writable, kept across runs
  std::string temporaryCachePath;   // writable, may be cleared by the system
};

class Application {
 public:
  // Paths are kept without a trailing '/'.
  static void SetPaths(const ApplicationPaths& paths);
  static const std::string& DataPath();
  static const std::string& StreamingAssetsPath();
  static const std::string& PersistentDataPath();
  static const std::string& TemporaryCachePath();

  // The application's version text and the engine's (content records the engine version it was
  // built with).
  static const std::string& Version();
  static void SetVersion(std::string_view version);
  static const std::string& EngineVersion();
  static void SetEngineVersion(std::string_view version);

  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool IsMobilePlatform();
  static engine::SystemLanguage SystemLanguage();
  static void SetSystemLanguage(engine::SystemLanguage language);

  // True while the game runs (tools that use the engine outside play set it to false).
  static bool IsPlaying();
  static void SetIsPlaying(bool playing);
  static bool RunInBackground();
  static void SetRunInBackground(bool run);
  // A development build (testers' builds with their extra questions and tools); off by default.
  static bool IsDebugBuild();
  static void SetDebugBuild(bool debugBuild);
  // The clipboard's text as the engine keeps it.
  static const std::string& SystemCopyBuffer();
  static void SetSystemCopyBuffer(std::string_view text);
  static bool IsFocused();
  static void SetFocused(bool focused);
  static ThreadPriority BackgroundLoadingPriority();
  static void SetBackgroundLoadingPriority(ThreadPriority priority);

  // Asks the engine to quit at the end of the frame.
  static void Quit();
  static bool QuitRequested();

  // Back to the defaults of a fresh start (paths empty, English, Linux, playing, focused).
  static void Reset();
};

}  // namespace engine
