#pragma once
// The base of every page's scene script: it enters the page in the scene model, makes sure the
// native callback object and the config tables exist, lets the page's event system follow the
// global input lock, watches the back and menu keys, and starts the page in a fixed order: lock
// input and blank the camera, preload, report the scene ready, wait for the page change to end,
// start the game, unlock and report the page start.

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "state/page_number.h"

namespace Framework {
class ControlObject;
}

class PBase : public Sandbox::SandboxMonoBehaviour {
 public:
  // The resource instantiated when the native callback object is missing, and its name.
  static constexpr const char* kNativeLibraryResource = "Prefabs/_QVLibraryUnity_";
  static constexpr const char* kNativeLibraryName = "_QVLibraryUnity_";

  // True from a page's initialisation until its preload has ended.
  static bool isPreloading() { return _isPreloading; }
  // True from a page's initialisation until the page change has finished.
  static bool isLoading() { return _isLoading; }

  // The native host's callback object, created from the packaged resources when none exists.
  static void InitApplication();
  // Once per run, with the designer edit mode on: wipes the saved sandbox data.
  void InitEditSandboxDataMode();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Focus lost saves the key and value preferences.
  void OnApplicationFocus(bool isFocus) override;

  // Forgets the run-wide flags (tests).
  static void ResetStaticsForTests();
  static void SetLoadingForTests(bool loading) { _isLoading = loading; }

 protected:
  virtual void Initialize();
  virtual void Deinitialize();
  virtual void StartGame() {}
  // The base waits one frame.
  virtual engine::Routine Preload();
  virtual PageNumber GetPageNumber() const { return PageNumber::None; }
  virtual void OnWillQuitApplication() {}

  engine::Ref<engine::EventSystem> _eventSystem;
  engine::Ref<engine::Transform> _gameTrans;
  engine::Ref<engine::Transform> _gameUITrans;
  engine::Ref<engine::Transform> _anchorUITrans;
  engine::Ref<engine::Transform> _popupUITrans;

 private:
  engine::Routine PageStart();
  void WatchQuitKeys();
  void OnLockChangedListener(bool value);

  int lockListener_ = 0;

  static inline bool s_initializedMoreGame = false;
  static inline bool _isPreloading = false;
  static inline bool _isLoading = false;
  static inline bool _isInitedEditSandboxDataMode = false;
};
