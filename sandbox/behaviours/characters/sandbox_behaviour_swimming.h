#pragma once
// Lets a dropped object swim in a pool slot: it glides to its place in the water, is saved, and a
// water ring is made around it with a splash and a sound; an adult doll takes its swimming pose
// and may speak. A saved swimmer comes back in the water with its ring, silently.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourSwimming : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  static constexpr const char* kWaterWavePath = "Contents/Common/Prefabs/Pool/WaterWave.prefab";
  static constexpr const char* kSplashPath = "Particles/Prefabs/P006PetRoom/P006_BathSpray.prefab";
  static constexpr const char* kSplashSound = "Common_FallInto_Water";

  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Swimming; }
  // A Pool slot whose list accepts the swimmer.
  bool Filter() override;
  // The swimmer's position lies inside the pool's event collider.
  bool Overlap() override;
  // While the pool is not full.
  bool IsEnabled() override;

  void Serialize() override {}
  void Deserialize() override;

  // Makes the ring at `target` (the swimmer's parent space), with the splash when asked, sets the
  // doll's pose and runs the pool's start hooks. Answers no tween: the swimmer stays still.
  engine::Tween PlaySwimmingAnimation(engine::Vector3 target, bool playParticle);

  // The running glide; empty once the swimmer is in the water.
  engine::Tween tween;
  engine::GameObject* waterWave() const { return _waterWaveGo.Get(); }

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  // Sets the drawing order of a swimmer whose target is `local` in its parent space.
  void ApplyOrder(engine::Vector2 local);
  void CallStartHooks();

  engine::Ref<engine::GameObject> _waterWaveGo;
};

}  // namespace Sandbox
