/*
 * Gives a skin-colour tube its colour, lets it paint a doll on contact, and builds the new tubes
 * that rise from the pot. The colour is settled in Awake, from the tube's own setting or the
 * table, and tubeSkinColor then decides what a touch on a doll's head paints. CreateTube replaces
 * that colour on a freshly made tube and runs its flight as one tween sequence, with touch
 * switched off until landing. That sequence lives in _seq, which the delayed particle start also
 * uses, so starting or stopping the particles ends whatever _seq was still running.
 */
#include "scenes/p007_magic/custum_action_skin_color_tube.h"

#include <algorithm>
#include <cstdio>

#include "config/config_text.h"
#include "config/p007_color_mix_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p005_party/drink.h"
#include "scenes/p007_magic/custum_action_after_place_pot.h"
#include "scenes/p007_magic/magic_skin.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

// Compared with tubeSkinColor in SetUpColor, so a tube deliberately set to opaque black cannot be
// told from an unset one.
constexpr engine::Color kTakeFromTable{0, 0, 0, 1};
// The pot's tubes rise, fly to the table and settle in these many seconds.
constexpr float kRiseSeconds = 0.5f;
// Rise, delay and flight run one after another, so the landing steps come 0.5 + 0.5 + 1.0 = 2
// seconds after the start. The settling starts only then and ends at about 2.4 seconds.
constexpr float kFlyDelay = 0.5f;
constexpr float kFlySeconds = 1.0f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kLightDuration = 1.6f;
constexpr float kLightLifetime = 0.5f;
const engine::Vector3 kSettledSlotScale{2.0f / 3.0f, 1.5f, 1.0f};

// The table colour of the tube's id; none without a row or with one that does not give four whole
// numbers.
std::optional<engine::Color> TableColor(const std::string& tubeName) {
  const P007ColorMixTemplate* row = P007ColorMixTemplateByte::TemByTubeName(tubeName);
  ConfigColor c;
  if (row == nullptr || !ConfigText::ReadTubeColor(row->color, c)) return std::nullopt;
  return engine::Color(c.r, c.g, c.b, c.a);
}

}  // namespace

// The order matters: the slot is read from the object found just before it, and SetUpColor writes
// into drinkData, so a missing one is looked up first.
void CustumActionSkinColorTube::Awake() {
  sandboxObject = GetComponent<SandboxObject>();
  if (SandboxObject* obj = sandboxObject.Get()) slot = obj->mainSlot();
  if (!drinkData) drinkData = GetComponentInChildren<DrinkData>(true);
  SetUpColor();
}

void CustumActionSkinColorTube::OnDestroy() {
  tubeTween.Kill();
  _seq.Kill();
}

// A colour set on the tube wins over the table. An unset tube takes its table colour, and if the
// table has none, nothing is painted and tubeSkinColor stays opaque black. A revert tube gets its
// effect coloured, but its liquid colours are left alone.
void CustumActionSkinColorTube::SetUpColor() {
  const std::optional<engine::Color> table = TableColor(gameObject()->Name());
  const bool fromTable = MagicSkin::SameColor(tubeSkinColor, kTakeFromTable);
  if (!fromTable || table) {
    if (fromTable) tubeSkinColor = *table;
    ColorEffect(tubeSkinColor);
    if (!isRevertTube) {
      if (DrinkData* liquid = drinkData.Get()) {
        liquid->currentcolor = tubeSkinColor;
        liquid->sufacecolor = SetSurfaceColor(tubeSkinColor);
      }
    }
  }
  skinColorTubeSerialization = std::make_unique<SkinColorTubeSerialization>(this);
  // This is the table's colour even when the tube has a colour of its own, so the two may differ
  // from the start. Transparent black stands for a tube without a table colour.
  skinColorTubeSerialization->initColor = table.value_or(engine::Color(0, 0, 0, 0));
}

void CustumActionSkinColorTube::ColorEffect(const engine::Color& color) {
  if (engine::ParticleSystem* effect = particleSystem.Get()) effect->main().SetStartColor(color);
}

engine::Color CustumActionSkinColorTube::SetSurfaceColor(const engine::Color& color) {
  // In HSV the value is the largest channel and red, green and blue scale with it, so raising the
  // value scales the colour; black has no hue and becomes a grey.
  const float value = std::max({color.r, color.g, color.b});
  const float raised = value + 0.15f;
  if (value <= 0.0f) return {raised, raised, raised, 1.0f};
  // For example, (0.4, 0.2, 0.1) has value 0.4, raised to 0.55, so k is 1.375 and the result is
  // (0.55, 0.275, 0.1375). White gives 1.15 in each channel, above 1.
  const float k = raised / value;
  return {color.r * k, color.g * k, color.b * k, 1.0f};
}

// Does not touch tubeSkinColor, so a caller that wants the tube to paint dolls in the new colour
// must set that as well. The effect is recoloured even when changeColor is false, and the save
// comes last, once the colours are in place.
void CustumActionSkinColorTube::ChangeLiquidColor(const engine::Color& color, CustumActionSkinColorTube& tube,
                                                  bool canSerialize, bool changeColor) {
  DrinkData* liquid = tube.drinkData.Get();
  if (changeColor && liquid != nullptr && liquid->liquid) {
    liquid->currentcolor = color;
    liquid->sufacecolor = SetSurfaceColor(color);
    if (engine::Material* mat = liquid->liquid->material()) {
      mat->SetColor("_Color1", color);
      mat->SetColor("_Color0", liquid->sufacecolor);
    }
  }
  tube.ColorEffect(color);
  if (canSerialize) ToyKit::SaveNow(tube, tube.sandboxObject.Get());
}

void CustumActionSkinColorTube::DoTubeTween(SandboxObject* giver, bool isDumping, bool zeroAngle) {
  if (giver == nullptr) return;
  const float angle = zeroAngle ? 0.0f : isDumping ? kPourAngle : giver->configs().drag.dragAngle;
  // Entering and leaving a contact can follow each other faster than tubeTweenDur, and the old
  // rotation must not pull against the new one.
  tubeTween.Kill();
  tubeTween = Sandbox::SandboxObjectTween::DoLocalRotate(giver, angle, tubeTweenDur);
}

// The tube tilts over any head slot, even when nothing gets painted. Painting also needs a doll
// with a body and a skin to give, which for a revert tube comes from the doll's outfit and may be
// absent.
void CustumActionSkinColorTube::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                         Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || receiver->gameObject()->Name() != MagicSkin::kHeadSlot) return;
  DoTubeTween(giver, true, false);
  const Sandbox::IDeployersGenerator* doll = MagicSkin::DollOf(receiver);
  Sandbox::IAnimatorDeployer* body = doll ? doll->AnimatorDeployer() : nullptr;
  if (body == nullptr) return;
  std::optional<MagicSkin::Skin> skin =
      isRevertTube ? MagicSkin::OutfitSkinOf(doll) : MagicSkin::Skin{tubeSkinColor, MagicSkin::kTubeSaturation};
  // A doll that already has this skin is neither tracked nor painted again, so holding the tube
  // over the same head repeatedly has no further effect.
  if (!skin || MagicSkin::SameColor(body->skinColor(), skin->color)) return;
  ToyKit::TrackInteract(*this, sandboxObject.Get(), receiver->sandboxObject()->path());
  MagicSkin::PaintSkin(receiver, *skin, soundsTF.Get());
}

void CustumActionSkinColorTube::EndCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                       Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || receiver->gameObject()->Name() != MagicSkin::kHeadSlot) return;
  // While the drag goes on, the tube returns to its drag angle. If the drag ended before the
  // contact did, it goes upright to 0 degrees instead.
  DoTubeTween(giver, false, !isDragging);
}

void CustumActionSkinColorTube::Serialize() {
  if (skinColorTubeSerialization) skinColorTubeSerialization->Serialize();
}

void CustumActionSkinColorTube::Deserialize() {
  if (skinColorTubeSerialization) skinColorTubeSerialization->Deserialize();
}

void CustumActionSkinColorTube::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kLightSpot);
  assets.emplace_back(MagicSkin::kChangeSkinEffect);
}

// The sound plays at once, while the particles wait for delayTime. The callback holds a Ref
// because the root may be gone by the time the delay is over.
void CustumActionSkinColorTube::StartPartical() {
  engine::GameObject* root = particleRoot.Get();
  if (root == nullptr) return;
  engine::Ref<engine::GameObject> rootRef(root);
  _seq.Kill();
  _seq = engine::Tweens::Sequence();
  _seq.AppendInterval(delayTime);
  _seq.AppendCallback([rootRef] {
    engine::GameObject* go = rootRef.Get();
    if (go == nullptr) return;
    go->SetActive(true);
    for (engine::ParticleSystem* system : go->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Play(false);
  });
  if (!parStartSoundEventName.empty()) SoundManager::PlaySound(parStartSoundEventName, soundsTF);
}

void CustumActionSkinColorTube::StopPartical() {
  // Without this, a start still waiting out its delay would switch the root on again after the
  // stop.
  _seq.Kill();
  if (engine::GameObject* root = particleRoot.Get()) {
    root->SetActive(false);
    for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Stop(false);
  }
  if (!parStopSoundEventName.empty()) SoundManager::PlaySound(parStopSoundEventName, soundsTF);
}

void CustumActionSkinColorTube::CreateTube(bool isFirstMixedColor, CustumActionAfterPlacePot& pot,
                                           const engine::Color& color, engine::Vector2 randomX, engine::Vector2 randomY) {
  // The first colour only tints clean water; a tube is the product of a mix.
  if (isFirstMixedColor) return;
  SandboxObjectSystem* system = pot.GetSystem<SandboxObjectSystem>();
  engine::Transform* container = pot.containerTF.Get();
  if (system == nullptr || container == nullptr) return;
  // The number picks which tube prefab serves as the body; its own colour is replaced below. With
  // n = 7 the text is "07", and the path ends in SkinColorTube_P007_007.prefab.
  const int n = engine::Random::Range(1, 21);
  char number[8];
  std::snprintf(number, sizeof number, "%02d", n);
  const std::string path = std::string(kTubePathStem) + number + ".prefab";
  engine::Ref<SandboxObject> made = system->CreateObject(path, container);
  CustumActionSkinColorTube* tube = made ? made->GetComponent<CustumActionSkinColorTube>() : nullptr;
  if (tube == nullptr) {
    engine::Log::Error("CustumActionSkinColorTube", "no skin-colour tube at " + path);
    // An object without the tube component is of no use here and would otherwise stay behind in
    // the pot's container.
    if (SandboxObject* wrong = made.Get()) engine::Object::Destroy(wrong->gameObject());
    return;
  }

  // The liquid's fields are set here directly, because the ChangeLiquidColor call below passes
  // changeColor as false and so skips them.
  if (DrinkData* liquid = tube->drinkData.Get()) {
    liquid->currentcolor = color;
    liquid->sufacecolor = SetSurfaceColor(color);
  }
  // Contact with a doll paints from this field, so the mixed colour has to replace the one the
  // prefab came with. Alpha is forced to 1, whereas the liquid keeps the alpha it was given.
  tube->tubeSkinColor = engine::Color(color.r, color.g, color.b, 1.0f);
  tube->isOriginalTube = false;
  ChangeLiquidColor(color, *tube, true, false);
  tube->ColorEffect(color);

  engine::Transform* tf = made->transform();
  tf->SetPosition(container->Position());
  tf->SetLocalScale({1.0f, 1.0f, tf->LocalScale().z});
  // Nobody may grab the tube while the sequence is moving it; the landing callback turns touch
  // back on.
  ToyKit::SetTouchable(made.Get(), false);

  engine::Transform* lightParent = TransformUtility::GetChildByName(tf, "Particles");
  engine::GameObject* light = Function::PlayParticleOnSandObject(kLightSpot, lightParent ? lightParent : tf, 999, 0.0f, false);
  engine::Ref<engine::GameObject> lightRef(light);
  if (light != nullptr) {
    for (engine::ParticleSystem* system : light->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      // Each system is stopped and emptied before its duration changes, so the light starts afresh
      // with the new length.
      system->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
      system->Clear(false);
      system->main().duration = kLightDuration;
      system->Play(false);
    }
  }

  // Without tubeCreatedPos the tube stays at its own height during the rise, and without tableTf
  // it lands around its starting point. The random ranges are offsets: a table at x = 2 with
  // randomX (-1, 1) gives a landing x between 1 and 3.
  const float riseTo = pot.tubeCreatedPos ? pot.tubeCreatedPos->Position().y : tf->Position().y;
  engine::Vector3 landing = pot.tableTf ? pot.tableTf->Position() : tf->Position();
  landing.x += engine::Random::Range(randomX.x, randomX.y);
  landing.y += engine::Random::Range(randomY.x, randomY.y);
  engine::Ref<CustumActionSkinColorTube> tubeRef(tube);
  engine::Sequence& seq = tube->_seq;
  seq.Kill();
  seq = engine::Tweens::Sequence();
  seq.Append(engine::DOMoveY(tf, riseTo, kRiseSeconds));
  // At the top the light stops looping and fades out during the flight, and the tube moves from
  // the pot's container to the world. The callbacks hold Refs, since the tube or the light may be
  // destroyed on the way.
  seq.AppendCallback([lightRef, made] {
    if (engine::GameObject* l = lightRef.Get()) {
      for (engine::ParticleSystem* system : l->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->main().SetStartLifetimeMultiplier(kLightLifetime);
        system->main().loop = false;
      }
    }
    SandboxObject* obj = made.Get();
    Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
    if (obj != nullptr && world != nullptr) obj->transform()->SetParent(world->transform(), true);
  });
  seq.AppendInterval(kFlyDelay);
  seq.Append(engine::DOMove(tf, landing, kFlySeconds));
  seq.AppendCallback([lightRef, tubeRef] {
    if (engine::GameObject* l = lightRef.Get()) engine::Object::Destroy(l);
    CustumActionSkinColorTube* me = tubeRef.Get();
    SandboxObject* obj = me ? me->sandboxObject.Get() : nullptr;
    if (obj == nullptr) return;
    if (SandboxSlot* main = obj->mainSlot()) {
      // This tween runs outside the sequence, so touch, placement and saving below do not wait for
      // it to finish.
      engine::Tween settle = engine::DOScale(main->transform(), kSettledSlotScale, kSettleSeconds);
      ToyKit::EasedBy(settle, obj->configs().click.CustomCurve);
    }
    ToyKit::SetTouchable(obj, true);
    // The placement uses the position the tube has really reached, and follows the return of
    // touch.
    const engine::Vector3 at = obj->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {at.x, at.y});
    if (SandboxObjectSystem* objects = me->GetSystem<SandboxObjectSystem>()) {
      objects->MarkObjectCreatedType(*obj, Sandbox::CreatedType::New);
      // The saves before were refused, the tube being nobody's yet: its colour is written now.
      ToyKit::SaveNow(*me, obj);
    }
  });
}
