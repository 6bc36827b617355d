/*
 * Runs one cooking cycle as a tween sequence and keeps the particles of the contents masked to the
 * window. CoodFood is reached by a click on the open door's slot, or from Start when the door is
 * already shut, and it queues three timed steps: hum, cook, open. The lamp and the lock on the
 * shut door are set at its beginning and undone in the last step. Separately, the place hooks mask
 * particles when food goes in and unmask them when it comes out.
 */
#include "scenes/p151_market/custom_action_after_click_microwave_oven.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "pets/actions/particle_playing.h"
#include "pets/pet_snack.h"
#include "scenes/p103_farm/cooked.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace {

// The particles of an object's hierarchy drawn only inside sprite masks (the oven's window), or
// again everywhere.
void MaskParticles(Sandbox::SandboxObject* obj, engine::SpriteMaskInteraction mode) {
  // Null is accepted because the place hooks pass their giver on unchecked.
  if (obj != nullptr) Sandbox::ParticlePlaying::SetMaskInteraction(*obj->gameObject(), mode);
}

}  // namespace

std::string CustomActionAfterClickMicrowaveOven::TweenId() const {
  // Instance 42 gives "P105MicrowaveOven_42". OnDestroy builds the id again to find the run, so it
  // must not change during the oven's life.
  return std::string(kTweenId) + "_" + std::to_string(GetInstanceID());
}

void CustomActionAfterClickMicrowaveOven::Start() {
  // Set before anything can start a run, because CoodFood uses this object as the key of its lock.
  _sandobj = gameObject()->GetComponent<Sandbox::SandboxObject>();
  engine::Ref<CustomActionAfterClickMicrowaveOven> self = this;
  if (Sandbox::SandboxSlot* open = DoorOpened.Get())
    _listener = open->onClick().AddListener([self] {
      if (CustomActionAfterClickMicrowaveOven* oven = self.Get()) oven->CoodFood();
    });
  // An oven that appears with its door shut on food gets no click, so its run is started here.
  if (Sandbox::SandboxSlot* shut = DoorCloseed.Get())
    if (shut->gameObject()->ActiveInHierarchy()) CoodFood();
}

void CustomActionAfterClickMicrowaveOven::OnDestroy() {
  if (Sandbox::SandboxSlot* open = DoorOpened.Get()) open->onClick().RemoveListener(_listener);
  // Stops a run still under way, so that its remaining steps do not fire for an oven that is gone.
  engine::Tweens::Kill(TweenId());
}

void CustomActionAfterClickMicrowaveOven::CoodFood() {
  Sandbox::SandboxSlot* inside = Container.Get();
  // Returns before the lamp and the lock are touched, as no run would follow to undo them.
  if (inside == nullptr || inside->objects().empty()) return;
  if (engine::GameObject* light = RedLight.Get()) light->SetActive(true);
  // Keeps the door from being used during the run. The last step must remove the same key, or the
  // door would stay locked.
  if (Sandbox::SandboxSlot* shut = DoorCloseed.Get()) shut->interactiveLockers().Add(_sandobj.Get());
  engine::Ref<CustomActionAfterClickMicrowaveOven> self = this;
  engine::Sequence run = engine::Tweens::Sequence();
  run.SetId(TweenId());
  // The intervals add up: the hum comes at 0.1 s, cooking at 1.6 s and the opening at 3.1 s.
  run.AppendInterval(kHumAfter).AppendCallback([self] {
    if (CustomActionAfterClickMicrowaveOven* oven = self.Get())
      SoundManager::PlaySound(kWorkSound, engine::Ref<engine::Transform>(oven->transform()));
  });
  run.AppendInterval(kCookAfter).AppendCallback([self] {
    CustomActionAfterClickMicrowaveOven* oven = self.Get();
    Sandbox::SandboxSlot* slot = oven ? oven->Container.Get() : nullptr;
    if (slot == nullptr) return;
    // The contents are read at this moment, not when the door shut, and copied so that a change to
    // the slot during cooking cannot upset the loop.
    const std::vector<engine::Ref<Sandbox::SandboxObject>> food = slot->objects();
    for (const engine::Ref<Sandbox::SandboxObject>& obj : food) oven->Cook(obj.Get());
  });
  run.AppendInterval(kOpenAfter).AppendCallback([self] {
    CustomActionAfterClickMicrowaveOven* oven = self.Get();
    if (oven == nullptr) return;
    SoundManager::PlaySound(kDoneSound, engine::Ref<engine::Transform>(oven->transform()));
    if (engine::GameObject* light = oven->RedLight.Get()) light->SetActive(false);
    if (Sandbox::SandboxSlot* shut = oven->DoorCloseed.Get()) shut->interactiveLockers().Remove(oven->_sandobj.Get());
    if (Sandbox::SwitchActiveChild* door = oven->DoorCtrl.Get()) door->Switch();
    // Saved after the door has switched, so that the record shows it open.
    if (SandboxObjectSystem* objects = oven->GetSystem<SandboxObjectSystem>())
      if (Sandbox::SandboxObject* own = oven->_sandobj.Get()) objects->SerializeObjectAndBehaviour(*own, false, false, true);
  });
}

void CustomActionAfterClickMicrowaveOven::Cook(Sandbox::SandboxObject* obj) {
  if (obj == nullptr) return;
  const auto* snack = obj->gameObject()->GetComponent<PetSnack>();
  // A snack still in its packing is not cooked itself, but the slots it has are searched below all
  // the same.
  if (snack == nullptr || snack->curStatus() != Sandbox::PetFoodStatus::Packing) {
    if (auto* cooked = obj->gameObject()->GetComponent<Runtime::P103::Cooked>()) {
      cooked->Cooking();
      if (SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>()) objects->SerializeObjectAndBehaviour(*obj, false, false, true);
      // Cooking can add particles, such as smoke, that the mask set on placing did not reach.
      MaskParticles(obj, engine::SpriteMaskInteraction::VisibleInsideMask);
    }
  }
  // Goes down through the slots, so food in a bowl on a plate is found two calls deeper. Objects
  // that are not active in the hierarchy are skipped with all they hold.
  for (const engine::Ref<Sandbox::SandboxSlot>& slot : obj->slots()) {
    if (!slot) continue;
    const std::vector<engine::Ref<Sandbox::SandboxObject>> held = slot->objects();
    for (const engine::Ref<Sandbox::SandboxObject>& inner : held)
      if (inner && inner->gameObject()->ActiveInHierarchy()) Cook(inner.Get());
  }
}

void CustomActionAfterClickMicrowaveOven::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                      Sandbox::SandboxBehaviour*) {
  MaskParticles(giver, engine::SpriteMaskInteraction::VisibleInsideMask);
  // Food put back in while the page is rebuilt has not started yet: its start gives every renderer
  // of its hierarchy its own mask again, the smoke of cooked food made on reading its record too.
  if (giver != nullptr && !giver->isLoaded()) StartCoroutine(MaskOnceStarted(receiver, giver));
}

engine::Routine CustomActionAfterClickMicrowaveOven::MaskOnceStarted(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver) {
  // The raw pointers are turned into references before the first wait, since either object may be
  // destroyed during it.
  engine::Ref<Sandbox::SandboxSlot> slot = receiver;
  engine::Ref<Sandbox::SandboxObject> food = giver;
  // Food that is destroyed ends the wait too, which would otherwise never finish.
  co_await engine::WaitUntil{[food] { return !food || food->isLoaded(); }};
  // Food taken out in the meantime has already been unmasked, and masking it again would make its
  // particles vanish outside the window.
  if (food && slot && food->belongSlot() == slot.Get())
    MaskParticles(food.Get(), engine::SpriteMaskInteraction::VisibleInsideMask);
}

void CustomActionAfterClickMicrowaveOven::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour*) {
  MaskParticles(giver, engine::SpriteMaskInteraction::None);
}
