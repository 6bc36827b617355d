#pragma once
// The launch scene's start-up driver, part of the fixed install: it prepares the process, asks
// the update service about newer builds, brings up the fixed root, checks the free disk space and,
// when content comes from bundles, preloads, verifies and processes the content and loads the
// game's code image, moving the launch bar from 0 to 0.4. Last it creates the game-launcher
// object, whose game code carries the start on. Every failure ends in one native message box: a
// network error offers to retry the failed step, any other error quits.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/addressable_enums.h"
#include "assets/addressable_manager.h"
#include "engine/arch/i_architecture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

class LaunchSceneScript;

class UnityGameLauncher : public engine::Behaviour {
 public:
  using EErrorCode = OSTREL::Addressable::EErrorCode;
  using OnFinished = OSTREL::Addressable::AddressableManager::OnFinished;
  using OnProgress = OSTREL::Addressable::AddressableManager::OnProgress;

  enum class EErrorStatus : int { None = 0, Caused = 1, Fixed = 2 };

  // What the start-up calls outside itself; the defaults are asset delivery, the code loader, the
  // disk and the game-launcher template. Tests replace them.
  struct Services {
    std::function<engine::Routine(OSTREL::Addressable::AddressableManager::UpdateAnswer)> forceUpdateServerRequest;
    std::function<engine::Routine(OnFinished, OnProgress)> preload;
    std::function<engine::Routine(bool remoteCheck, OnProgress)> verify;
    std::function<engine::Routine(std::function<void(EErrorCode)>, std::function<void(float)>, std::string key)>
        loadDHEDll;
    std::function<engine::Routine(OnFinished, OnProgress)> process;
    std::function<bool()> isUsingAssetBundle;
    // Free disk space in megabytes.
    std::function<int32_t()> availableSpace;
    // Clears the engine's cache of downloaded bundles.
    std::function<void()> clearBundleCache;
    // Creates the game-launcher object from the content.
    std::function<void()> createGameLauncher;
    // Loads the sound library's data.
    std::function<void()> preloadSounds;
    // Sets up analytics.
    std::function<void()> initializeAnalytics;
    // Registers asset delivery in the container when the fixed root initialises.
    std::function<void(engine::arch::IArchitecture&)> registerAddressableSystem;
  };
  static Services& services();
  static void ResetServices();

  static constexpr int _ACTION_VOID_OUT_MEMORY_DIALOG = 11111111;
  static constexpr int32_t kRequiredFreeMegabytes = 300;
  static constexpr const char* kGameLauncherPath = "Contents/GameLaunch/GameLauncher.prefab";

  static inline EErrorStatus errorStatus = EErrorStatus::None;
  // The error of the last error box the start-up showed, and its message in English; None while
  // no error was shown. A run that ends with one set failed to start.
  static inline EErrorCode lastErrorCode = EErrorCode::None;
  static inline std::string lastErrorMessage;

  engine::Ref<engine::GameObject> facebook;
  engine::Ref<engine::Text> version;
  engine::Ref<LaunchSceneScript> launchSceneScript;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void OnError(EErrorCode errorCode, std::function<void()> retryAction);
  static std::string GetText(const std::string& key);
  // The key of the once-per-version cache clearing.
  static std::string ClearCacheKey();
  // The application's version name followed by the resource version in parentheses.
  static std::string VersionLabel();
  // The free-space test: more than 300 MB.
  static bool CheckAvailableSpace();

  void ClearCache();
  void CreateNativeBridge();
  void SetLogAndDebugConsole();
  void CheckAvailableSpaceAndSetLoadCheckCallback();

  engine::Routine CheckUpdate();
  engine::Routine Preload();
  engine::Routine Verify();
  engine::Routine LoadDHEDlls(std::string keyStr);
  engine::Routine Process();
  engine::Routine WaitErrorFixed();

  template <class V>
  void VisitFields(V& v) {
    v("facebook", facebook);
    v("version", version);
    v("launchSceneScript", launchSceneScript);
  }

 private:
  engine::Routine StartRoutine();
  void SetLanguage();
  void SetFacebook();
  void SetResourceVersion();
  void ShowProgress(float progress);
};
