#pragma once
// The start-up load of every config table from the content, in one fixed order, once per run.

#include <functional>
#include <vector>

#include "config/slice_runner.h"

class InitConfigTables {
 public:
  using Action = std::function<void()>;
  // The real time one frame may spend loading at launch.
  static constexpr double kLoadSliceSeconds = 0.05;

  // One action per table in load order, then the finish action that sets the loaded flag and logs
  // "InitConfigTableLoadFinished". The strings file is chosen here, by the language of this moment.
  static std::vector<Action> GetLoadActionList();
  // Runs the whole list within this call, unless it has already run; then logs
  // "InitConfigTable_Init".
  static void Init();
  // The launch's load: the list run by `runner` in slices of 0.05 s; `onDone` runs after the
  // finish action. It does not look at the flag.
  static void InitBySlice(ISliceRunner& runner, Action onDone);

  static bool IsInitialized() { return s_isInitialized; }
  // Clears the flag and forgets every table; for tests only.
  static void ResetForTesting();

 private:
  static inline bool s_isInitialized = false;
};
