/*
 * Places an accessory in a matching slot of a pet or pet model, changes its picture where the kind
 * of pet needs another one, and puts the picture back when the wearing ends. OnStart and
 * Deserialize share DoWear, which adds the giver to the slot, looks up the placement, picks
 * sorting order and particle by variety and returns the running sequence. A start also brings
 * particle, sound and a save on completion; loading has none of these. The current sequence stays
 * in _tween, so that a new start can kill it first.
 */
#include "sandbox/behaviours/characters/sandbox_behaviour_pet_wear.h"

#include "assets/dynamic_texture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_wear.h"
#include "sandbox/behaviours/characters/wear_constants.h"
#include "sandbox/behaviours/characters/wear_services.h"
#include "sandbox/behaviours/characters/wear_support.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_drag.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"

namespace Sandbox {

namespace {

using engine::Transform;
using engine::Vector3;
using Consts = PetWearConstants;

// These three kinds take their facewear picture from a folder of their own. DoWear and OnEnd both
// rely on this test, so that what one changes the other puts back.
bool IsUnicornKind(const std::string& petKey) { return petKey == "Unicorn" || petKey == "Rainbow" || petKey == "Evil"; }

const IPetBase* PetOf(const SandboxObject* wearer) {
  return wearer ? wearer->gameObject()->GetComponent<IPetBase>() : nullptr;
}

}  // namespace

bool SandboxBehaviourPetWear::Filter() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  SandboxObject* wearer = slot ? slot->sandboxObject() : nullptr;
  if (obj == nullptr || wearer == nullptr) return false;
  const std::string& name = slot->gameObject()->Name();
  // A slot named exactly like the variety needs no further slot test. A slot that matches only the
  // head of the variety must also have an active main slot and carry the Wearable tag.
  if (obj->variety() != name) {
    if (SandboxBehaviourWear::VarietyHead(obj->variety()) != name) return false;
    const SandboxSlot* main = slot->main();
    if (main == nullptr || !main->gameObject()->ActiveSelf()) return false;
    if (slot->slotTag() != SandboxSlot::SlotTag::Wearable) return false;
  }
  // A pet model is not asked for a growth stage, while a real pet must have its component and be
  // past the egg.
  if (wearer->variety() == "PetModel") return true;
  if (wearer->variety() == "Pet") {
    const IPetBase* pet = PetOf(wearer);
    return pet != nullptr && pet->petGrade() != PetGrade::Egg;
  }
  return false;
}

bool SandboxBehaviourPetWear::Overlap() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr || slot->isFull()) return false;
  return ObjectBehaviourSupport::GiverInsideReceiver(slot->main(), obj);
}

bool SandboxBehaviourPetWear::IsEnabled() { return receiver() != nullptr && !receiver()->isFull(); }

void SandboxBehaviourPetWear::OnStart(const BehaviourArgs*) {
  SandboxObject* obj = giver();
  if (obj == nullptr || receiver() == nullptr) return;
  _tween.Kill();
  // The drag's settle would go on moving the accessory away from its place.
  if (auto* drag = dynamic_cast<SandboxBehaviourDrag*>(obj->lastBehaviour().get())) drag->tween.Kill();
  _tween = DoWear(true, true);
  // Handed over as a weak pointer, so the pending save does not keep this behaviour alive.
  WearSupport::SaveGiverWhenComplete(_tween, weak_from_this());
}

std::string SandboxBehaviourPetWear::PetKey() const {
  const SandboxObject* wearer = receiver()->sandboxObject();
  // A pet model is named after its kind; a real pet reports the kind through its component, and
  // without one the key is empty.
  if (wearer->variety() == "PetModel") return wearer->Name();
  const IPetBase* pet = PetOf(wearer);
  return pet ? pet->petKey() : std::string();
}

void SandboxBehaviourPetWear::ShowFacewearPicture(const char* folder) {
  SandboxObject* obj = giver();
  SandboxSlot* main = obj->mainSlot();
  engine::SpriteRenderer* renderer = main ? main->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  const std::string path = std::string(folder) + obj->Name() + ".dyn";
  using QVLibraryUnityDynamicTexture::DynamicTexture;
  const DynamicTexture* atlas = Utilities::LoadByRelativePathIfExists<DynamicTexture>(path);
  engine::Texture2D* texture = atlas ? atlas->texture.Get() : nullptr;
  // With no renderer or no texture the accessory keeps the picture it has, and the wearing goes on
  // after a warning.
  if (renderer == nullptr || texture == nullptr) {
    LogWarning("Facewear picture missing: " + path);
    return;
  }
  // The sprite spans the full texture: one of 200 by 100 gives a rect of that size with its pivot
  // in the centre, at (100, 50) in pixels.
  const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  if (engine::Sprite* sprite = engine::Sprite::Create(texture, whole, {0.5f, 0.5f})) renderer->SetSprite(sprite);
}

engine::Tween SandboxBehaviourPetWear::DoWear(bool playParticle, bool playSound) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  SandboxObject* wearer = slot ? slot->sandboxObject() : nullptr;
  if (obj == nullptr || wearer == nullptr) return {};
  slot->AddObject(obj, true);

  const std::string petKey = PetKey();
  // Adult is the stage used for pet models and for a pet without the component.
  PetGrade grade = PetGrade::Adult;
  if (wearer->variety() != "PetModel")
    if (const IPetBase* pet = PetOf(wearer)) grade = pet->petGrade();
  std::optional<PetDecoInfo> placement;
  if (WearServices::getPetDecoInfo) placement = WearServices::getPetDecoInfo(petKey, obj->Name(), grade);
  if (!placement) {
    LogWarning("No placement of " + obj->Name() + " on " + petKey);
    // Without a table entry the accessory still goes on, at the slot's origin, unturned and at
    // scale 1.
    placement = PetDecoInfo{};
  }

  // A variety outside the three below keeps the body's own order and shows no particle.
  int order = _bodySort;
  const char* particle = nullptr;
  const std::string& variety = obj->variety();
  if (variety == "Pet_Necklace") {
    particle = Consts::kNecklaceParticle;
    order = _bodySort + Consts::kNecklaceOrder;
  } else if (variety == "Pet_Facewear") {
    if (IsUnicornKind(petKey)) ShowFacewearPicture(Consts::kUnicornFacewearFolder);
    particle = Consts::kFacewearParticle;
    order = _bodySort + Consts::kFacewearOrder;
  } else if (variety == "Pet_Headwear") {
    particle = Consts::kHeadwearParticle;
    order = _bodySort + Consts::kHeadwearOrder;
  }

  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.Append(SandboxObjectTween::DoLocalMove(obj, placement->offset, Consts::kPlaceDuration))
      .Join(SandboxObjectTween::DoLocalRotate(obj, placement->rotate, Consts::kPlaceDuration))
      .Join(SandboxObjectTween::DoLocalScale(obj, placement->scale, Consts::kPlaceDuration));
  // Both references are tested again inside the callback, because accessory or pet may be gone by
  // the time the tween ends.
  engine::Ref<SandboxObject> item(obj);
  engine::Ref<SandboxObject> pet(wearer);
  sequence.OnComplete([item, pet, particle, playParticle, playSound] {
    if (playSound && pet)
      SoundManager::PlaySound(WearConstants::kDressUpSound,
                              engine::Ref<Transform>(ObjectBehaviourSupport::SoundParent(pet.Get())));
    if (playParticle && particle != nullptr && item)
      Function::PlayParticleOnSandObject(particle, item->transform(), Consts::kParticleSortGroup, 0.0f, true);
  });
  // The order goes to the slot, not the accessory, and is set at once rather than on arrival.
  slot->SetOrder(order);

  if (slot->isFull() && slot->transform()->ChildCount() > 0) {
    Transform* first = slot->transform()->GetChild(0);
    if (SandboxObject* old = first->gameObject()->GetComponentInChildren<SandboxObject>(true)) {
      CheckBehaviourWhenReplace(old);
      old->sortingGroup()->SetEnabled(true);
    }
  }
  return sequence;
}

void SandboxBehaviourPetWear::CheckBehaviourWhenReplace(SandboxObject* oldGiver) {
  SandboxSlot* slot = receiver();
  if (slot == nullptr || oldGiver == nullptr) return;
  slot->RemoveObject(oldGiver, nullptr);
  SandboxWorld* world = SandboxWorld::instance();
  oldGiver->transform()->SetParent(world ? world->transform() : nullptr, true);
  // Scale and rotation are reset after the reparenting, which keeps the world pose and so rewrites
  // the local values; reset earlier, the pet's own scale and tilt would be carried over.
  oldGiver->transform()->SetLocalScale(Vector3::One());
  oldGiver->transform()->SetLocalRotation(engine::Quaternion::Identity());
  const Vector3 at = slot->sandboxObject()->transform()->Position();
  SandboxObjectExtensions::CastBehaviourAndStart(oldGiver, {at.x, at.y});
}

void SandboxBehaviourPetWear::OnEnd() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr || slot->sandboxObject() == nullptr) return;
  // The picture goes back before the emptiness test, so it is restored even if the slot still
  // holds something.
  if (obj->variety() == "Pet_Facewear" && IsUnicornKind(PetKey())) ShowFacewearPicture(Consts::kFacewearFolder);
  if (!slot->objects().empty()) return;
  WearSupport::EnableOwnSortingGroups(obj, slot);
}

// The accessory still moves into place by tween here instead of being set at once.
void SandboxBehaviourPetWear::Deserialize() { _tween = DoWear(false, false); }

}  // namespace Sandbox
