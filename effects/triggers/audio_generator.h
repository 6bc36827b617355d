#pragma once
// The cycling sound list of a toy whose direct children are its looks (a music box, a mirror, a
// sun and moon switch): each check plays the next sound of the first active child's list. A mirror
// reports which of its tunes plays (MirrorBgmChangedCommand: the position for the first child, -1
// for the others); a sun and moon switch asks every switch of the scene to play the day or night
// ambience (EnvironmentSoundCheckCommand).

#include <optional>
#include <string>
#include <vector>

#include "effects/triggers/custom_list.h"
#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"

class AudioSystem;
struct EnvironmentSoundCheckEvent;

class AudioGenerator : public Sandbox::SandboxMonoBehaviour {
 public:
  bool isMirror = false;
  bool isSunMoon = false;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  bool playAfterLoaded = false;
  bool dontCheckLoaded = false;
  std::vector<CustomList> childrenKeys;
  // The next position in each child's list; made, all 0, at the first check.
  std::optional<std::vector<int>> childIndexes;
  engine::Ref<engine::Transform> soundsTF;
  std::string curKey;

  AudioSystem* audioSystem() const;

  // Plays the next sound of the active child (run it on this generator).
  engine::Routine AudioCheck();
  void EnvironmentSoundCheck(const EnvironmentSoundCheckEvent& evt);
  // Plays the first (and second) ambience's sun or moon sound; `isPlayNonmutex` has no effect.
  void PlaySunAndMoonSound(bool isPlayNonmutex);
  // For authored callbacks.
  void PlayEnvironmentSound();
  void SetBgm1State(bool setState);
  void SetBgm2State(bool setState);

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("isMirror", isMirror);
    v("isSunMoon", isSunMoon);
    v("sandboxObject", sandboxObject);
    v("playAfterLoaded", playAfterLoaded);
    v("dontCheckLoaded", dontCheckLoaded);
    v("childrenKeys", childrenKeys);
  }

 private:
  bool Loaded() const;
  bool SoundAllowed() const;
  // Plays one sound of the active child; false (logged) when the child has no list to play from.
  void PlayNext();

  engine::arch::IUnRegister _environmentRegistration;
};
