#pragma once
// The pet room's piano: its key animation plays the tune the mirror reported last ("..._piano02"
// for the mirror's first tune, "..._piano" for any other).

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "sandbox/sandbox_mono_behaviour.h"

class PlaySkeletonAnimationOnce;
struct MirrorBgmChangedEvent;

class PianoCustomAudio : public Sandbox::SandboxMonoBehaviour {
 public:
  engine::Ref<PlaySkeletonAnimationOnce> pianoPlaySkeletonAnim;

  void OnMirrorBgmChanged(const MirrorBgmChangedEvent& evt);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::arch::IUnRegister _mirrorRegistration;
};
