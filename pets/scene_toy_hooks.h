#pragma once
// What the dolls ask of toys the scene actions build above this folder: the shaker seat that
// shakes when a doll sits down, and the broom that stops sweeping while a hand holds it. The scene
// actions' components implement them; the dolls find them on the toy's scene object.

namespace Sandbox {
class SandboxBehaviour;
}

// A seat that shakes its rider ("Shaker").
class ICustumActionAfterPlaceShake {
 public:
  virtual ~ICustumActionAfterPlaceShake() = default;
  virtual void PlayShake(Sandbox::SandboxBehaviour* behaviour) = 0;
};

// A broom ("Broom"): its own sweeping animation, and whether a hand holds it.
class IBroomCustomAction {
 public:
  virtual ~IBroomCustomAction() = default;
  virtual void stopAni() = 0;
  virtual void SetIsHolded(bool isHolded) = 0;
};
