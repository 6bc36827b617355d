#pragma once
// The saving companion of a skin-colour tube: a tube whose colour differs from its template's
// table colour keeps it in its record, and a tube the pot made says so.

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustumActionSkinColorTube;

class SkinColorTubeSerialization {
 public:
  static constexpr const char* kTypeName = "SkinColorTubeSerialization";

  explicit SkinColorTubeSerialization(CustumActionSkinColorTube* tube);

  CustumActionSkinColorTube* action = nullptr;
  // The table colour of the tube's template, the reference for saving.
  engine::Color initColor{0, 0, 0, 0};
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;

  void Serialize();
  void Deserialize();

  // "RGBA(r, g, b, a)", each component fixed-point with three decimals, culture-invariant.
  static std::string ColorText(const engine::Color& color);
  // The four numbers after "RGBA(", or none (logged) when the text does not hold four.
  static std::optional<engine::Color> ParseColorText(const std::string& text);

 private:
  Sandbox::SandboxObject* Object();
  std::string Key(const char* suffix);
};
