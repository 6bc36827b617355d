/*
 * Behaviour of four small salon toys, driven by contact, placing, click and frame hooks. The towel
 * changes a doll's hair as soon as it touches it. The card holder makes a card at the start and
 * again when its slot runs empty, and swallows a card put on top of another. The photo frame
 * scales the main slot of what is placed in it, and the billboard shares one timer between its
 * automatic switch and taps. The card tween and the click listener outlive a single call, so
 * OnDestroy releases them.
 */
#include "scenes/p154_salon/salon_small_toys.h"

#include "dolls/cloth_deployer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p154_salon/salon_kit.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

// ---- The towel --------------------------------------------------------------------------------

void CustomActionAfterDragP154Towel::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // This test also proves that the slot belongs to an object, so `doll` is not null below.
  if (!SalonKit::IsDollHair(receiver)) return;
  SandboxObject* doll = receiver->sandboxObject();
  // A doll in the shampoo chair is still being washed.
  if (const SandboxSlot* seat = doll->belongSlot(); seat && seat->sandboxObject() && seat->sandboxObject()->variety() == "ShampooChair")
    return;
  ToyKit::TrackInteract(*this, giver, SalonKit::PathOf(doll));
  ClothDeployer* cloth = SalonKit::ClothOf(doll);
  // Only style 96 changes, to 80. A doll with another style keeps it but still gets the sparkle
  // and the colour.
  if (cloth && cloth->HairIndex() == kWetHair) cloth->ChangeHair(kDryHair, true);
  SalonKit::HairSparkle(doll);
  // After ChangeHair, so that the colour lands on the style now worn.
  SalonKit::KeepHairColour(cloth);
}

void CustomActionAfterDragP154Towel::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

void CustomActionAfterDragP154Towel::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(SalonKit::kHairParticle); }

// ---- The card holder --------------------------------------------------------------------------

void CustomActionAfterPlaceCard::Start() { Refill(); }

// Stops a swallow still under way, so the tween does not run on after its owner is gone.
void CustomActionAfterPlaceCard::OnDestroy() { _tween.Kill(); }

void CustomActionAfterPlaceCard::Refill() {
  SandboxSlot* holder = container.Get();
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (holder == nullptr || system == nullptr) return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<SandboxObject> card = system->CreateObject(kCardPath, world ? world->transform() : nullptr);
  if (!card) {
    engine::Log::Warning("CustomActionAfterPlaceCard", std::string("the card ") + kCardPath + " could not be made");
    return;
  }
  // The card is moved to the holder before the Place behaviour takes it, and its scale is set to
  // one only afterwards, so whatever scale placing leaves is overridden.
  card->transform()->SetPosition(holder->transform()->Position());
  if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, holder, card.Get()))
    place->DeserializeStart();
  card->transform()->SetLocalScale(engine::Vector3::One());
}

void CustomActionAfterPlaceCard::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // Other slots can report here too; only the container counts. If `container` is unset, no
  // receiver passes.
  if (receiver == nullptr || receiver != container.Get() || giver == nullptr) return;
  engine::Transform* parent = receiver->transform()->Parent();
  SoundManager::PlaySound(Sandbox::ObjectBehaviourSupport::FallSoundName(giver->configs().sound.fallSound),
                          engine::Ref<engine::Transform>(parent ? parent : receiver->transform()));
  // A lone card stays on offer. With two or more objects in the slot, the one just placed is
  // swallowed into the holder.
  if (receiver->objects().size() < 2) return;
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  SandboxObject* holder = GetComponent<SandboxObject>();
  if (system && holder) ToyKit::SwallowIntoDispenser(*system, *receiver, *giver, *holder, _tween, 0.0f, kSwallowSeconds);
}

void CustomActionAfterPlaceCard::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // Taking one of two cards leaves the slot filled and does nothing; only taking the last one
  // brings a new card.
  if (receiver == nullptr || receiver != container.Get() || giver == nullptr || !receiver->objects().empty()) return;
  Refill();
  // `giver` is the card taken away, not the one Refill has just made.
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) system->MarkObjectCreatedType(*giver, Sandbox::CreatedType::New);
}

void CustomActionAfterPlaceCard::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(kCardPath); }

// ---- The photo frame --------------------------------------------------------------------------

void CustomActionAfterPlacePhotoFrame::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // The scale goes on the main slot of the placed object, so its root transform is left alone.
  if (SandboxSlot* main = giver ? giver->mainSlot() : nullptr) main->transform()->SetLocalScale(Scale);
}

void CustomActionAfterPlacePhotoFrame::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  SandboxSlot* main = giver ? giver->mainSlot() : nullptr;
  // Only photos carry their size; anything else keeps the frame's.
  auto* photo = giver ? giver->GetComponentInChildren<P004::CustomActionPhoto>() : nullptr;
  // The photo's one number is used for all three axes, replacing the frame's Scale.
  if (main && photo) main->transform()->SetLocalScale({photo->CurrentScale, photo->CurrentScale, photo->CurrentScale});
}

// ---- The billboard ----------------------------------------------------------------------------

void CustomActionAfterClickAdvertising::Start() {
  if (SandboxSlot* tapped = slot.Get()) _clickId = tapped->onClick().AddListener([this] { Click(); });
}

void CustomActionAfterClickAdvertising::OnDestroy() {
  // An id below 0 means that Start added no listener. The slot is tested again because it may be
  // gone by now.
  if (SandboxSlot* tapped = slot.Get(); tapped && _clickId >= 0) tapped->onClick().RemoveListener(_clickId);
}

void CustomActionAfterClickAdvertising::Update() {
  _changeCount += engine::Time::DeltaTime();
  if (_changeCount < maxCount) return;
  if (Sandbox::SwitchActiveChild* pictures = switchActiveChild.Get()) pictures->Switch();
  // Set to zero rather than reduced by maxCount, so a late frame's surplus is dropped: with 3 s, a
  // count of 3.02 restarts at 0. A maxCount of 0 or less switches on every update.
  _changeCount = 0.0f;
}

void CustomActionAfterClickAdvertising::Click() {
  // A tap restarts the wait, so the tapped picture gets a full maxCount before the next automatic
  // switch.
  _changeCount = 0.0f;
  if (Sandbox::SwitchActiveChild* pictures = switchActiveChild.Get()) pictures->Switch();
}
