#pragma once
// One running-water sound for any number of sinks: the first tap opened starts it, the last one
// closed stops it. The sinks reach the scene's manager through `instance`, which reads as none
// once the manager is gone.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxSlot;
}

class MultiSoundEventsManager : public Sandbox::SandboxMonoBehaviour {
 public:
  static inline engine::Ref<MultiSoundEventsManager> instance;

  // Settings of the template.
  std::string soundEventName;
  std::string stopSoundEventName;
  engine::Ref<engine::Transform> soundsTf;
  std::vector<engine::Ref<engine::GameObject>> sinkOpenGOs;

  void Awake() override;

  // A tap was opened / closed (bound in the sinks' templates).
  void CheckSoundCountWhenOpen();
  void CheckSoundCountWhenClose();
  // The same through the scene's manager; nothing when there is none.
  static void SinkOpened();
  static void SinkClosed();

  bool isPlayingSound() const { return _isPlayingSound; }

  template <class V>
  void VisitFields(V& v) {
    v("soundEventName", soundEventName);
    v("stopSoundEventName", stopSoundEventName);
    v("soundsTf", soundsTf);
    v("sinkOpenGOs", sinkOpenGOs);
  }

 private:
  int CountOpen() const;

  int currentSoundCount = 0;
  bool _isPlayingSound = false;
};

// A sink's tap: a tap on its slot turns the water on or off (shows or hides `water`) and tells the
// scene's sound manager.
class SinkTap : public Sandbox::SandboxMonoBehaviour {
 public:
  // Settings of the template.
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<engine::GameObject> water;

  void Awake() override;
  void OnDestroy() override;
  void Toggle();

  template <class V>
  void VisitFields(V& v) {
    v("slot", slot);
    v("water", water);
  }

 private:
  int _clickId = -1;
};
