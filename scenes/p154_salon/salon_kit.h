#pragma once
// What the salon's toys share: their analytics line (the current page, an action code and the
// content paths or texts that follow), a picture sheet shown on a sprite renderer, and the test
// of what a doll is and where its hair is.

#include <string>
#include <vector>

#include "engine/math/vector2.h"

class ClothDeployer;

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace engine::arch {
class IController;
}

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class SalonKit {
 public:
  // The event with the current page, `code` and `values`.
  static void Track(engine::arch::IController& controller, const std::string& eventName, int code,
                    std::vector<std::string> values);
  // The content path of the object, empty for none.
  static std::string PathOf(const Sandbox::SandboxObject* obj);
  // Shows the picture sheet at `path` on the renderer (pivot at the middle); false (logged) when
  // there is no renderer or no such sheet.
  static bool ShowPicture(engine::SpriteRenderer* renderer, const std::string& path);
  // "{0:D3}" of the number into the pattern's "{}".
  static std::string Numbered(const char* pattern, int n);
  // A doll's hair: the slot "ParticleHair" of an object of variety "Adult".
  static bool IsDollHair(const Sandbox::SandboxSlot* slot);

  // The doll's cloth deployer, from the generator of its main slot; none for no doll.
  static ClothDeployer* ClothOf(const Sandbox::SandboxObject* doll);
  // The doll's hair-roller and head-wear slots (on its main slot's NpcTFMgr); none when missing.
  static Sandbox::SandboxSlot* HairRollSlot(const Sandbox::SandboxObject* doll);
  static Sandbox::SandboxSlot* HeadWearSlot(const Sandbox::SandboxObject* doll);
  // Takes the first object off the slot: under the sandbox world's root, scale 1 (z kept), no
  // rotation, its Wear behaviour with the slot ended; it moves to x = `moveToX` when given and
  // falls at `fallAt`. Answers the object taken off, none for an empty slot.
  static Sandbox::SandboxObject* TakeOffAndDrop(Sandbox::SandboxSlot* slot, engine::Vector2 fallAt,
                                                const float* moveToX = nullptr);
  // The sparkle of a new hair style: "Particle_DressUp" at the doll's child "Sounds" and the hair
  // particle under the doll for 1.2 s at its descendant "Hair".
  static void HairSparkle(Sandbox::SandboxObject* doll);
  // The doll's hair colour applied again to its hair, unsaved.
  static void KeepHairColour(ClothDeployer* cloth);

  static constexpr const char* kHairParticle = "Particles/Prefabs/Common/Dress/NpcHairDye.prefab";
};
