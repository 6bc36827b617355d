#pragma once
// The elves fly up to a fixed height whenever they are let go on a platform, on the ground or in
// most slots, and stop where they are when they are picked up, lie down to sleep or leave the
// ground. The elf plants play their animation when they land on the ground.

#include <string>

#include "effects/triggers/play_skeleton_animation_once.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class ElfCustomAction : public Sandbox::SandboxMonoBehaviour,
                        public Sandbox::ICustomActionAfterGround,
                        public Sandbox::ICustomActionDrag,
                        public Sandbox::ICustomActionSleep {
 public:
  std::string flySoundEventName;
  // The world height the elf flies to; expected above 0.
  float endPosY = 0.0f;
  float dur = 0.0f;
  AnimationCurve easeCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
  engine::Tween tween;
  engine::Ref<engine::Transform> soundsTF;

  template <class V>
  void VisitFields(V& v) {
    v("flySoundEventName", flySoundEventName);
    v("endPosY", endPosY);
    v("dur", dur);
    v("easeCurve", easeCurve);
  }

  // The seconds of a flight from the world height `curY`.
  float FlightSeconds(float curY) const;
  // Flies up from the world height `curY`; nothing from at or above endPosY.
  void Fly(float curY);
  // Stops the flight where the elf is.
  void KillFlight();

  void Start() override;
  void OnDestroy() override;

  void StartCustomActionAfterGround(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                    Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterGround(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    KillFlight();
  }
  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override { KillFlight(); }
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionSleep(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override { KillFlight(); }
  void EndCustomActionSleep(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};

class CustomActionElfPlants : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterGround {
 public:
  engine::Ref<PlaySkeletonAnimationOnce> playSkeletonAnimationOnce;

  template <class V>
  void VisitFields(V& v) {
    v("playSkeletonAnimationOnce", playSkeletonAnimationOnce);
  }

  void StartCustomActionAfterGround(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                    Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterGround(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};
