/*
 * Mixes the skin colours of tubes in the pot's water and makes a new tube of the result. A tube
 * held over the pot goes through Pour and stays in the hand; an object let go there dives in,
 * unless it is listed as unresponsive, and Landed then mixes, swallows or spits it out. Both ways
 * of adding a tube meet in MixPotColor, which starts the fade in DoChangeWaterColor. Update
 * spreads the water's colour to everything that shares it. The shared state is potColor, the mix
 * aimed at, and dropTubeCount, the tubes accepted whose change has not begun.
 */
#include "scenes/p007_magic/custum_action_after_place_pot.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p007_magic/custum_action_skin_color_tube.h"
#include "scenes/p007_magic/custum_action_spoon.h"
#include "scenes/p007_magic/magic_skin.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr float kResultEffectSeconds = 5.0f;

bool Listed(const std::vector<std::string>& list, const std::string& variety) {
  return std::find(list.begin(), list.end(), variety) != list.end();
}

engine::Color WithAlpha(const engine::Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace

SandboxObject* CustumActionAfterPlacePot::PotObject() {
  // Looked up on first use and kept; callers have to handle null.
  if (!potObj) potObj = GetComponent<SandboxObject>();
  return potObj.Get();
}

bool CustumActionAfterPlacePot::IsTube(const SandboxObject* obj) const {
  return obj != nullptr && obj->variety() == skinTubeName;
}

void CustumActionAfterPlacePot::StopRoutine(engine::RoutineHandle& handle) {
  // Coroutines are started on the pot object, so they are stopped there too. potObj is read
  // without a lookup, because no routine can have started before PotObject filled it.
  if (SandboxObject* pot = potObj.Get()) pot->StopCoroutine(handle);
  handle = {};
}

void CustumActionAfterPlacePot::Start() {
  // Until a first mix, the water's own colour is what a tube is averaged with.
  if (engine::SpriteRenderer* water = waterSR.Get()) potColor = water->color();
}

void CustumActionAfterPlacePot::Update() {
  engine::SpriteRenderer* water = waterSR.Get();
  engine::SpriteRenderer* second = waterSR2.Get();
  // The second water doubles as the record of the colour last passed on: while it matches the
  // first, the glows and particles need no update.
  if (water == nullptr || second == nullptr || MagicSkin::SameColor(second->color(), water->color())) return;
  const engine::Color colour = water->color();
  second->SetColor(colour);
  for (const engine::Ref<engine::SpriteRenderer>& glow : lightSprite2Ds)
    if (engine::SpriteRenderer* g = glow.Get()) g->SetColor(colour);
  for (const engine::Ref<engine::ParticleSystem>& system : parSystems)
    if (engine::ParticleSystem* s = system.Get()) RecolorFromWater(*s, colour);
}

void CustumActionAfterPlacePot::RecolorFromWater(engine::ParticleSystem& system, const engine::Color& water) {
  engine::ParticleSystem::MainModule& main = system.main();
  switch (main.startColorMode) {
    case engine::ParticleSystemGradientMode::Color:
      main.SetStartColor(water);
      break;
    case engine::ParticleSystemGradientMode::TwoColors:
      // Each end of the range keeps its own alpha and takes only the water's red, green and blue.
      // The single colour above takes the water's alpha as well.
      main.SetStartColors(WithAlpha(water, main.startColorMin.a), WithAlpha(water, main.startColorMax.a));
      break;
  }
}

void CustumActionAfterPlacePot::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                         Sandbox::SandboxBehaviour*) {
  // Only a tube is remembered, so another object held over the pot keeps no tube from pouring.
  if (!IsTube(giver) || curTube) return;
  SandboxObject* pot = PotObject();
  if (pot == nullptr) return;
  curTube = giver;
  StopRoutine(contactCor);
  contactCor = pot->StartCoroutine(Pour(giver, receiver));
}

// Counts the time a tube is held over the pot and mixes it, undropped, once contactMaxTime is
// reached. The refs are tested after each frame because the tube may be destroyed during the wait.
engine::Routine CustumActionAfterPlacePot::Pour(engine::Ref<SandboxObject> tubeObj, engine::Ref<SandboxSlot> receiver) {
  CustumActionSkinColorTube* tube = tubeObj ? tubeObj->GetComponent<CustumActionSkinColorTube>() : nullptr;
  if (tube == nullptr) co_return;
  engine::Ref<CustumActionSkinColorTube> tubeRef(tube);
  tube->DoTubeTween(tubeObj.Get(), true, false);
  while (contactCountTime < contactMaxTime) {
    // The count is a member so that EndCustomActionContact can reset it when the tube leaves
    // early.
    contactCountTime += engine::Time::DeltaTime();
    co_await engine::NextFrame{};
    if (!tubeObj || !tubeRef) co_return;
  }
  ToyKit::TrackInteract(*this, tubeObj.Get(), PotObject() ? PotObject()->path() : std::string());
  tubeRef->DoTubeTween(tubeObj.Get(), false, false);
  TryMixPotColor(receiver.Get(), tubeObj.Get(), nullptr, false);
  // curTube stays set, so no further pour begins until this tube has left the pot.
  contactCountTime = 0.0f;
}

void CustumActionAfterPlacePot::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                         Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  ToyKit::TrackInteract(*this, giver, PotObject() ? PotObject()->path() : std::string());
  TryMixPotColor(receiver, giver, behaviour, true);
}

void CustumActionAfterPlacePot::TryMixPotColor(SandboxSlot* receiver, SandboxObject* giver,
                                               Sandbox::SandboxBehaviour* behaviour, bool isDropped) {
  if (giver == nullptr) return;
  CustumActionSkinColorTube* tube = IsTube(giver) ? giver->GetComponent<CustumActionSkinColorTube>() : nullptr;
  if (tube != nullptr) {
    // The flag turns away a tube that is already accepted, so one tube isn't counted or mixed
    // twice at once. MixPotColor raises it again.
    if (!tube->CanMixPot()) return;
    tube->SetCanMixPot(false);
    // Given back when the tube's colour change begins. In between, the count tells a running
    // change that another tube is coming.
    ++dropTubeCount;
  }
  // Taken before the reparenting and the end of the behaviour, either of which may move the
  // object; the jump's start puts it back here.
  const engine::Vector3 from = giver->transform()->Position();
  if (Listed(unresponsiveObj, giver->variety())) return;
  // A swallowed object counts as neither tube nor potion, whatever its variety.
  const bool swallowed = Listed(noSpitObj, giver->variety());
  const bool isTube = !swallowed && tube != nullptr;
  const bool isMagic = !swallowed && giver->variety() == kPotionVariety;
  if (!isDropped) {
    if (isTube) MixPotColor(giver, *tube, false);
    return;
  }

  if (receiver != nullptr) giver->transform()->SetParent(receiver->transform(), true);
  // Locked and untouchable for the length of the dive; Landed lifts both.
  giver->interactiveLockers().Add(this);
  ToyKit::SetTouchable(giver, false);
  if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
  ToyKit::SilenceFallSound(giver);

  SandboxObject* pot = PotObject();
  const SandboxSlot* potMain = pot ? pot->mainSlot() : nullptr;
  const engine::Vector3 into = (potMain ? potMain->transform()->Position() : transform()->Position()) + offset;
  // Pot and object may each be destroyed during the dive, so the callbacks hold refs and test
  // them.
  engine::Ref<SandboxObject> giverRef(giver);
  engine::Ref<CustumActionAfterPlacePot> self(this);
  engine::Tween jump = engine::DOJump(giver->transform(), into, 1.0f, 1, kJumpSeconds);
  jump.OnStart([giverRef, from] {
    if (SandboxObject* g = giverRef.Get()) g->transform()->SetPosition(from);
  });
  engine::Sequence dive = engine::Tweens::Sequence();
  dive.Append(jump);
  // Joined to the jump with the same duration, so the object has shrunk to nothing just as it
  // reaches the water. The callback appended next runs after both.
  dive.Join(Sandbox::SandboxObjectTween::DoLocalScale(giver, {0, 0}, kJumpSeconds));
  dive.AppendCallback([self, giverRef, isTube, isMagic, swallowed] {
    CustumActionAfterPlacePot* me = self.Get();
    if (me != nullptr && giverRef) me->Landed(giverRef.Get(), isTube, isMagic, swallowed);
  });
}

void CustumActionAfterPlacePot::Landed(SandboxObject* giver, bool isTube, bool isMagic, bool swallowed) {
  // The dive may have parented the object to the receiving slot, so it goes back under the world
  // before anything else.
  if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) giver->transform()->SetParent(world->transform(), true);
  ToyKit::SetTouchable(giver, true);
  giver->interactiveLockers().Remove(this);
  // A tube returns before the fail sound and effect, as MixPotColor destroys it.
  if (isTube) {
    if (CustumActionSkinColorTube* tube = giver->GetComponent<CustumActionSkinColorTube>()) MixPotColor(giver, *tube, true);
    return;
  }
  SoundManager::PlaySound(failSoundEventName, soundsTF);
  PlayCreateParticle(false, isMagic);
  if (swallowed) {
    // The object's data are reset while it still exists; the destroy comes after.
    if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *giver);
    engine::Object::Destroy(giver->gameObject());
    engine::Resources::UnloadUnusedAssets();
    return;
  }
  const float rX = engine::Random::Range(RandmX.x, RandmX.y);
  const float rY = engine::Random::Range(RandmY.x, RandmY.y);
  // The dive left the scale at zero, so the initial scale is put back before the object is shown
  // again.
  const engine::Vector2 rest = giver->initialLocalScale();
  giver->transform()->SetLocalScale({rest.x, rest.y, 0.0f});
  const engine::Vector3 pot = PotObject() ? PotObject()->transform()->Position() : transform()->Position();
  // With the pot at (2, 1), rX 0.5 and rY 0.2, the object appears at (2.5, 0.7) and is cast with
  // the point (3.5, 0.7), one unit further right.
  giver->transform()->SetPosition({pot.x + rX, pot.y + rY - 0.5f, 0.0f});
  giver->transform()->SetEulerAngles(engine::Vector3::Zero());
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {pot.x + 1.0f + rX, pot.y + rY - 0.5f});
  ToyKit::RestoreFallSound(giver);
}

void CustumActionAfterPlacePot::MixPotColor(SandboxObject* giver, CustumActionSkinColorTube& tubeAction, bool isDropped) {
  tubeAction.SetCanMixPot(true);
  // A change still running stops at its present shade and makes no tube; the new one fades on from
  // there.
  StopRoutine(mixColorCor);
  SandboxObject* pot = PotObject();
  if (pot == nullptr) return;
  // Only a tube that is still held is remembered. The change of a dropped tube, which is destroyed
  // below, is thus not stopped by the end of its contact.
  _pouredMixTube = isDropped ? engine::Ref<SandboxObject>() : engine::Ref<SandboxObject>(giver);
  mixColorCor = pot->StartCoroutine(DoChangeWaterColor(giver, &tubeAction, randomX, randomY, isRevertWater, isDropped));
  if (!isDropped) return;
  // The tube is used up: back to its designer's data, and gone from the scene.
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *giver);
  engine::Object::Destroy(giver->gameObject());
  engine::Resources::UnloadUnusedAssets();
}

engine::Routine CustumActionAfterPlacePot::DoChangeWaterColor(engine::Ref<SandboxObject>,
                                                              engine::Ref<CustumActionSkinColorTube> tubeAction,
                                                              engine::Vector2 rX, engine::Vector2 rY,
                                                              bool isFirstMixedColor, bool) {
  // Counted down before the early exits, so a tube that is lost doesn't go on counting as one on
  // its way.
  --dropTubeCount;
  // What is needed from the tube is read before the first wait, since a dropped tube is destroyed
  // as soon as this has been started.
  CustumActionSkinColorTube* tube = tubeAction.Get();
  engine::SpriteRenderer* water = waterSR.Get();
  if (tube == nullptr || water == nullptr) co_return;
  bool first = isFirstMixedColor;
  engine::Color target;
  if (tube->isRevertTube) {
    // The water turns white, and the flag makes the next tube give its own colour instead of an
    // average with white. Setting first also means that no new tube comes of it.
    target = engine::Color::White();
    isRevertWater = true;
    first = true;
  } else {
    isRevertWater = false;
    const engine::Color& c = tube->tubeSkinColor;
    // The average is taken per channel: a tube of (1, 0.2, 0) in a pot of (0.5, 0.6, 1) gives
    // (0.75, 0.4, 0.5). The alpha is the tube's.
    target = first ? c : engine::Color((c.r + potColor.r) * 0.5f, (c.g + potColor.g) * 0.5f, (c.b + potColor.b) * 0.5f, c.a);
  }
  const engine::Color current = water->color();
  const engine::Color mix = WithAlpha(target, current.a);
  // Stored before the fade, so a change that interrupts this one mixes with the full result and
  // not with a shade halfway.
  potColor = mix;
  CustumActionSpoon* scoop = spoon.Get();
  // A dose is coloured only while something lies in containerTF, and it takes the final mix at
  // once while the water still fades.
  if (scoop != nullptr && containerTF && containerTF->ChildCount() > 0)
    if (engine::SpriteRenderer* dose = scoop->liquidSR.Get()) dose->SetColor(mix);

  engine::Ref<engine::SpriteRenderer> waterRef(water);
  float elapsed = 0.0f;
  while (elapsed < mixDuration) {
    elapsed += engine::Time::DeltaTime();
    // With a mixDuration of 2, 0.5 seconds give t = 0.25, so a channel going from 0.2 to 0.6
    // stands at 0.3. The clamp keeps the last frame from overshooting.
    const float t = engine::Mathf::Clamp01(elapsed / mixDuration);
    if (engine::SpriteRenderer* w = waterRef.Get()) w->SetColor(current + (mix - current) * t);
    co_await engine::NextFrame{};
  }
  engine::SpriteRenderer* w = waterRef.Get();
  if (w == nullptr) co_return;
  w->SetColor(WithAlpha(target, w->color().a));
  // The fade is complete, so the pouring tube may leave without stopping the rest.
  _pouredMixTube = {};
  // Another tube is on its way: its own change makes the tube.
  if (dropTubeCount >= 1 || first) co_return;
  SoundManager::PlaySound(succSoundEventName, soundsTF);
  for (engine::ParticleSystem* system : PlayCreateParticle(true, false)) RecolorFromWater(*system, w->color());
  // The new tube's colour is made opaque, whatever the alpha of the water or the tube.
  CustumActionSkinColorTube::CreateTube(false, *this, WithAlpha(target, 1.0f), rX, rY);
}

void CustumActionAfterPlacePot::EndCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  if (giver == curTube.Get()) {
    curTube = {};
    contactCountTime = 0.0f;
    // The leaving tube's own pour stops; a pour of another tube held here goes on.
    StopRoutine(contactCor);
  }
  if (!IsTube(giver)) return;
  if (CustumActionSkinColorTube* tube = giver->GetComponent<CustumActionSkinColorTube>())
    tube->DoTubeTween(giver, false, !tube->isDragging);
  // Only the colour change this tube poured stops where it is (potColor already holds the mix); a
  // change started by another tube runs to its end and makes its tube.
  if (_pouredMixTube && _pouredMixTube.Get() == giver) {
    StopRoutine(mixColorCor);
    _pouredMixTube = {};
  }
}

void CustumActionAfterPlacePot::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (giver == nullptr || giver->variety() != kSpoonVariety) return;
  CustumActionSpoon* laid = giver->GetComponent<CustumActionSpoon>();
  if (laid == nullptr) return;
  if (!spoon) spoon = laid;
  // Both links are set only when empty, so an earlier pairing of pot and spoon is kept.
  if (!laid->pot) laid->pot = this;
  // The dose takes the water's present colour before it is shown.
  if (engine::SpriteRenderer* dose = laid->liquidSR.Get())
    if (engine::SpriteRenderer* water = waterSR.Get()) dose->SetColor(water->color());
  laid->ShowDose(true);
}

std::vector<engine::ParticleSystem*> CustumActionAfterPlacePot::PlayCreateParticle(bool success, bool isMagic) {
  // isMagic matters only for a failure: a potion gets ColorBuling, other objects ColorFail.
  const char* name = success ? "ColorSuccess" : isMagic ? "ColorBuling" : "ColorFail";
  engine::Transform* at = createParticle.Get();
  if (at == nullptr) at = transform();
  engine::GameObject* effect =
      Function::PlayParticleOnSandObject(std::string(kEffectStem) + name + ".prefab", at, 999, kResultEffectSeconds, false);
  if (effect == nullptr) return {};
  effect->transform()->SetPosition(at->Position());
  // Only the success effect hands back its particle systems, as the caller tints those with the
  // mix; the others keep their own colours.
  if (!success) return {};
  return effect->GetComponentsInChildren<engine::ParticleSystem>(true);
}

void CustumActionAfterPlacePot::SetParticleAlive(bool setAlive) {
  for (const engine::Ref<engine::ParticleSystem>& system : parSystems) {
    engine::ParticleSystem* s = system.Get();
    if (s == nullptr) continue;
    // Switching off merely ends the loop, so particles already out live on to their end. Switching
    // on has to play as well, because a system that has run out doesn't restart by itself.
    s->main().loop = setAlive;
    if (setAlive) s->Play();
  }
}

void CustumActionAfterPlacePot::GetRequiredAssets(std::vector<std::string>& assets) {
  // These are the names PlayCreateParticle chooses from, so a new result effect has to be added in
  // both places.
  for (const char* name : {"ColorSuccess", "ColorBuling", "ColorFail"})
    assets.push_back(std::string(kEffectStem) + name + ".prefab");
}
