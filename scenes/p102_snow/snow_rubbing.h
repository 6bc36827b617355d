#pragma once
// What the snowball and the snow shovel share while they are rubbed over snow: the snow spray
// (particle systems that loop while it is on and die out by themselves once it is off), and the
// test whether the finger is down over the snow ground's "SnowGroundContact" area.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
}

class SnowRubbing {
 public:
  // The name of the snow ground's child whose collider marks where the snow can be rolled on.
  static constexpr const char* kContactName = "SnowGroundContact";
  // How far the still ray looks (it finds the colliders that contain its origin).
  static constexpr float kCastDistance = 30.0f;

  // The first collider under the caster's position, on the sandbox layers, that is not one of the
  // caster's own (its own circles would otherwise hide the ground below), in the engine's stable
  // order; none when nothing lies there.
  static engine::Transform* FirstHitUnder(Sandbox::SandboxObject* caster);
  // A finger touches the screen or a key or mouse button is held.
  static bool PointerHeld();
  // The finger is held and the first hit under the caster is the snow ground's contact area.
  static engine::Transform* SnowUnder(Sandbox::SandboxObject* caster);

  // Collects the particle systems below `root` (inactive ones too) and switches their looping off.
  void Collect(engine::GameObject* root);
  // On: each system is stopped, set looping and played again. Off: looping is cleared, so that the
  // spray dies out by itself. Nothing happens when the spray is already in that state.
  void Switch(bool on);
  bool playing() const { return _playing; }
  size_t size() const { return _systems.size(); }

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> _systems;
  bool _playing = false;
};
