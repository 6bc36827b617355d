#pragma once
// Two small party toys: the dolphin jumps at a fixed interval for as long as the scene lives; the
// rocking toy rocks to one side and the other when tapped and stays still while it is dragged.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxSlot;
}

class DolphinMove : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTweenId = "P005DolphinMove";
  static constexpr const char* kDiveSound = "P005Party_dive_dolphin";

  // Settings of the template.
  engine::Ref<engine::SkeletonAnimation> DolphinSpine;
  float IdleTime = 5.0f;

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("DolphinSpine", DolphinSpine);
    v("IdleTime", IdleTime);
  }
};

class ClickToPlayRoll : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag {
 public:
  static constexpr float kStepSeconds = 0.2f;

  // Settings of the template.
  engine::Ref<Sandbox::SandboxSlot> slot;
  float MaxAngle = 15.0f;
  bool CanRoll = false;
  std::string clickSoundEventName;
  engine::Ref<engine::Transform> soundsTF;

  const engine::Vector3& originAngle() const { return _originAngle; }
  // "<instance id of the toy's transform>Roll".
  std::string TweenId() const;
  // Rocks once, when rocking is allowed.
  void StartRoll();

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("slot", slot);
    v("MaxAngle", MaxAngle);
    v("CanRoll", CanRoll);
    v("clickSoundEventName", clickSoundEventName);
    v("soundsTF", soundsTF);
  }

 private:
  engine::Vector3 _originAngle;
};
