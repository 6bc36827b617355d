#pragma once
// What the magic room's skin tools share: the one rule by which two colours are the same, a
// doll's deployers and the skin colour of its outfit, and the painting of a doll's skin with its
// sparkle and sound.

#include <optional>

#include "engine/math/color.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Sandbox {
class IDeployersGenerator;
class SandboxSlot;
}  // namespace Sandbox

class MagicSkin {
 public:
  // The receiving slot of a doll's head, the one the skin tools answer.
  static constexpr const char* kHeadSlot = "ParticleHair";
  static constexpr const char* kChangeSkinEffect = "Particles/Prefabs/P007Magic/P007_ChangeSkinColor.prefab";
  static constexpr const char* kChangeSound = "P007Magic_change";
  // The saturation of a tube's or the spoon's colour.
  static constexpr float kTubeSaturation = 4.0f;

  struct Skin {
    engine::Color color;
    float saturation = 0.0f;
  };

  // The sum of the squared differences of the four components is below 1e-10.
  static bool SameColor(const engine::Color& a, const engine::Color& b);

  // The deployers of the doll whose slot received the tool: the generator of its main slot.
  static const Sandbox::IDeployersGenerator* DollOf(const Sandbox::SandboxSlot* receiver);
  // The skin of the doll's outfit: the BodyConfig row of its outfit's BodyColor, its skinColor's
  // four numbers (a part that does not parse counts 0) divided by 255, and its SaturationParm.
  // None for a doll without an outfit or without such a row.
  static std::optional<Skin> OutfitSkinOf(const Sandbox::IDeployersGenerator* doll);

  // Paints the doll's skin and saves it: the sparkle under the doll's effect parent and the change
  // sound at `soundsTF`.
  static void PaintSkin(const Sandbox::SandboxSlot* receiver, const Skin& skin, engine::Transform* soundsTF);
};
