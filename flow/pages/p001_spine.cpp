/*
 * Acts out random plots and prepares the character's mesh materials. Awake sets the stencil values
 * once; PlayPlot then picks a plot, plays one of its sounds, sets an animator value and hands the
 * picture's path to SetBubble. Each part is optional except the plot itself, so a plot without
 * sounds or a character without an animator still shows its bubble.
 */
#include "flow/pages/p001_spine.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "flow/pages/page_buttons.h"
#include "foundation/transform_utility.h"
#include "sound/game_sound_manager.h"

namespace {

constexpr const char* kTag = "P001Spine";

// The body value a character plays for a plot, hashed once.
int BodyInt() {
  static const int hash = engine::Animator::StringToHash("aniBodyNum");
  return hash;
}

}  // namespace

std::string P001Spine::BubblePath(PageNumber page, std::string_view kind, int bubbleInt) {
  char number[16];
  // Number 7 of kind "Npc" ends in "NpcDem007.dyn", while 1234 keeps its four digits. Sixteen
  // characters hold any 32-bit int with its sign.
  std::snprintf(number, sizeof number, "%03d", bubbleInt);
  return std::string(kBubbleFolder) + PageNumberName(page) + std::string(kind) + "Dem" + number + ".dyn";
}

void P001Spine::Awake() { SetStencil(transform()); }

void P001Spine::SetStencil(engine::Transform* root) {
  if (!root) return;
  for (engine::MeshRenderer* renderer : root->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // The values are written to the shared material, so they also reach other renderers that use
    // it.
    engine::Material* material = renderer->sharedMaterial();
    if (!material) continue;
    material->SetInt("_StencilRef", 1);
    material->SetInt("_StencilComp", 8);
    material->SetInt("_Cull", 0);
  }
}

void P001Spine::PlayPlot(engine::GameObject* bubbleGO) {
  // Without this check an empty list would be indexed below.
  ENGINE_FAIL_COND_MSG(plots.empty(), kTag, "no plots on " + gameObject()->Name());
  // The upper bound is exclusive, so three plots give index 0, 1 or 2.
  const Plot& plot = plots[engine::Random::Range(0, static_cast<int>(plots.size()))];
  if (!plot.AudioKeys.empty())
    SoundManager::PlaySound(plot.AudioKeys[engine::Random::Range(0, static_cast<int>(plot.AudioKeys.size()))],
                            soundsTF);
  // A character is animated on its child "Main" with 31, 32 or 33; a pet on its own object with 10
  // or 5 at even odds.
  if (isNpc) {
    engine::Transform* body = transform()->Find("Main");
    if (auto* animator = body ? body->gameObject()->GetComponent<engine::Animator>() : nullptr)
      animator->SetInteger(BodyInt(), engine::Random::Range(31, 34));
  } else if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
    animator->SetInteger("aniInt", engine::Random::Range(0, 2) == 0 ? 10 : 5);
  }
  SetBubble(bubbleGO, BubblePath(poltPage, variety(), plot.bubbleInt));
}

void P001Spine::SetBubble(engine::GameObject* bubbleGO, const std::string& dynPath) {
  engine::Log::Message("P001NpcBubble_DynamicTexturePath:" + dynPath);
  // The picture is loaded before the bubble is checked, so a missing picture is logged even when
  // there is no bubble to show it.
  engine::Sprite* sprite = PageButtons::WholeSprite(dynPath);
  if (!sprite) {
    engine::Log::Error(kTag, dynPath);
    return;
  }
  if (!bubbleGO) return;
  engine::Transform* picture = TransformUtility::GetChildByNameRecursively(bubbleGO->transform(), "Sprite");
  if (auto* renderer = picture ? picture->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr)
    renderer->SetSprite(sprite);
  if (auto* animator = bubbleGO->GetComponent<engine::Animator>()) animator->Play("SenceBubble_Idle");
}
