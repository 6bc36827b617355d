#pragma once
// What dressing asks of the dolls and of wearable items besides their deployers (declared with the
// object behaviours): the doll's painted-suit record and face anchors, and the fold animation of a
// suit. The doll characters implement them as components; dressing finds them by interface on the
// scene objects.

#include "engine/core/routine.h"
#include "sandbox/behaviours/objects/doll_deployers.h"

namespace engine {
class Texture;
class Transform;
}  // namespace engine

namespace Sandbox {

// On the doll's main node: which painted suit the doll wears.
class INpcManager {
 public:
  virtual ~INpcManager() = default;
  virtual void SetIsDiyDress(bool isDiyDress) = 0;
  virtual void SetDiyIndex(int diyIndex) = 0;
};

// On the doll's main node: its form changes, each saving the doll when asked to.
class ISkeletonChanger {
 public:
  virtual ~ISkeletonChanger() = default;
  // Child to adult proportions (or back).
  virtual void ChangeAdult(bool isChild2Adult, bool serialize) = 0;
  // Mermaid to human skeleton (or back).
  virtual void ChangeMermaid(bool isMermaid2Human, bool serialize) = 0;
};

// On the doll's main slot: anchor nodes on its face.
class INpcTFMgr {
 public:
  virtual ~INpcTFMgr() = default;
  virtual engine::Transform* facePaintingTf() const = 0;
  virtual engine::Transform* faceLiquidTf() const = 0;
  // Where effects that play on the whole doll go.
  virtual engine::Transform* beChildParTf() const = 0;
};

// The fold animation of a folded suit.
class IAnimatedMeshAnimator {
 public:
  virtual ~IAnimatedMeshAnimator() = default;
  // From time 0; nothing when the animator cannot play.
  virtual void Play() = 0;
  // When it differs from the current texture it is kept and, while the game runs and the texture
  // exists, becomes the main texture of both fold materials.
  virtual void SetTexture(engine::Texture* texture) = 0;
  // Waits until the shared fold mesh of `foldState` is loaded, then shows it; run as a routine on
  // the animator's object.
  virtual engine::Routine SetFoldState(int foldState) = 0;
};

}  // namespace Sandbox
