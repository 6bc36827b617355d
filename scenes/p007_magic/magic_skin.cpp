/*
 * Finds the skin that belongs to a doll's outfit and paints a given skin onto a doll. DollOf leads
 * from the touched slot to the doll's deployers, which OutfitSkinOf follows to the outfit's colour
 * row and PaintSkin to the body. Nothing is kept between calls, and a caller has to unwrap the
 * optional skin before painting.
 */
#include "scenes/p007_magic/magic_skin.h"

#include <string>
#include <string_view>
#include <vector>

#include "config/body_config_template.h"
#include "config/config_number.h"
#include "config/config_text.h"
#include "config/dress_outfit_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "foundation/function.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

bool MagicSkin::SameColor(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // The limit applies to the squared distance, so colours match when they lie within about 0.00001
  // of each other. A single 8-bit step in one channel, 1/255, squares to about 0.000015 and
  // already counts as different.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

const Sandbox::IDeployersGenerator* MagicSkin::DollOf(const Sandbox::SandboxSlot* receiver) {
  const Sandbox::SandboxObject* doll = receiver ? receiver->sandboxObject() : nullptr;
  return doll ? Sandbox::IDeployersGenerator::On(doll->mainSlot()) : nullptr;
}

std::optional<MagicSkin::Skin> MagicSkin::OutfitSkinOf(const Sandbox::IDeployersGenerator* doll) {
  const Sandbox::IClothDeployer* cloth = doll ? doll->ClothDeployer() : nullptr;
  const DressOutfitTemplate* outfit = cloth ? cloth->NpcConfig() : nullptr;
  if (outfit == nullptr) return std::nullopt;
  const BodyConfigTemplate* row = BodyConfigTemplateByte::Instance().Tem(outfit->BodyColor);
  if (row == nullptr) {
    engine::Log::Warning("MagicSkin", "no skin colour row \"" + outfit->BodyColor + "\"");
    return std::nullopt;
  }
  float channels[4] = {0, 0, 0, 0};
  const std::vector<std::string_view> parts = ConfigText::Split(row->skinColor, ",", true);
  // For "255,128,0" the channels become 1, about 0.5, 0 and 0: the absent fourth part is logged
  // and leaves the alpha at 0. Parts after the fourth are ignored.
  for (size_t i = 0; i < 4; ++i) {
    // A part that is missing or does not parse counts 0.
    const std::optional<float> value = i < parts.size() ? ConfigNumber::ParseFloat(parts[i]) : std::nullopt;
    if (!value) engine::Log::Warning("MagicSkin", "skin colour \"" + row->skinColor + "\": part " + std::to_string(i) + " counts 0");
    channels[i] = value.value_or(0.0f) / 255.0f;
  }
  return Skin{{channels[0], channels[1], channels[2], channels[3]}, row->SaturationParm};
}

void MagicSkin::PaintSkin(const Sandbox::SandboxSlot* receiver, const Skin& skin, engine::Transform* soundsTF) {
  // Each lookup passes a null along instead of returning early, so a receiver without a doll still
  // gets the change sound, but no sparkle and no paint.
  const Sandbox::IDeployersGenerator* doll = DollOf(receiver);
  Sandbox::IAnimatorDeployer* body = doll ? doll->AnimatorDeployer() : nullptr;
  const Sandbox::SandboxObject* dollObj = receiver ? receiver->sandboxObject() : nullptr;
  const Sandbox::SandboxSlot* main = dollObj ? dollObj->mainSlot() : nullptr;
  const Sandbox::INpcTFMgr* nodes = main ? main->gameObject()->GetComponent<Sandbox::INpcTFMgr>() : nullptr;
  if (engine::Transform* parent = nodes ? nodes->beChildParTf() : nullptr) {
    if (engine::GameObject* sparkle = Function::PlayParticleOnSandObject(kChangeSkinEffect, parent, 999, 0.0f, true))
      sparkle->transform()->SetPosition(parent->Position());
  }
  SoundManager::PlaySound(kChangeSound, soundsTF);
  if (body != nullptr) body->ChangeSkinColor(skin.color, skin.saturation, true);
}
