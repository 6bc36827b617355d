#pragma once
// Plays a sound when the component is enabled (after `delayTime`, once its sandbox object is
// loaded, or once the scene lets sounds play with `playAfterLoaded`) and another when it is
// disabled. With `stopSelf` the disable sound is handed the enable sound's record, so that it can
// stop exactly that sound.

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sound/execute_sound_event_return_data.h"

class PlaySoundOnEnable : public Sandbox::SandboxMonoBehaviour {
 public:
  using SoundRecord = std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData>;

  std::string soundEventNamePlayOnEnable;
  std::string soundEventNamePlayOnDisable;
  bool playAfterLoaded = false;
  bool noSandboxObj = false;
  bool stopSelf = false;
  bool stopIfParentDisable = false;
  engine::Ref<engine::Transform> soundsTF;
  float delayTime = 0.0f;
  // The pending enable routine (on the sandbox object).
  engine::RoutineHandle startCur;
  // What the last play answered (with `stopSelf`).
  SoundRecord data;
  bool isPlaying = false;

  Sandbox::SandboxObject* SandboxObject() const { return sandboxObject.Get(); }
  void SetSandboxObject(Sandbox::SandboxObject* obj) { sandboxObject = obj; }

  // Plays one of the two sounds; `self` may be gone by the time a wait ends.
  static engine::Routine PlaySound(engine::Ref<PlaySoundOnEnable> self, std::string eventName, bool isStart,
                                   SoundRecord tempData);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void VisitFields(V& v) {
    v("soundEventNamePlayOnEnable", soundEventNamePlayOnEnable);
    v("soundEventNamePlayOnDisable", soundEventNamePlayOnDisable);
    v("playAfterLoaded", playAfterLoaded);
    v("noSandboxObj", noSandboxObj);
    v("sandboxObject", sandboxObject);
    v("stopSelf", stopSelf);
    v("stopIfParentDisable", stopIfParentDisable);
    v("soundsTF", soundsTF);
    v("delayTime", delayTime);
  }

 private:
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
};
