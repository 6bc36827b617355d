#pragma once
// The sandbox settings asset (resource "SandboxSettings") with the designer edit mode of sandbox
// data, and two process-wide values: the low-memory flag and the application's start-up time.

#include "engine/core/scriptable_object.h"
#include "foundation/date_time.h"

namespace Sandbox {

class SandboxSettings : public engine::ScriptableObject {
 public:
  // The designer edit mode, per asset.
  bool editSandboxDataMode = false;

  // Set when the device reports low memory during a sandbox scene and by a debug command, cleared
  // when a page starts.
  static inline bool isLowMemoryMode = false;
  // The moment the application started (UTC).
  static inline OSTREL::Time::UtcDateTime applicationStartUpDataTime{};

  // Loads the asset by its resource name on every call: true only when it exists and its
  // editSandboxDataMode is set.
  static bool isEditSandboxDataMode();
  // The application's start-up hook: takes the start-up time from the engine's wall clock.
  static void Init();

  template <class V>
  void VisitFields(V& v) {
    v("editSandboxDataMode", editSandboxDataMode);
  }
};

}  // namespace Sandbox
