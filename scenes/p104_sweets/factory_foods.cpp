/*
 * Gathers static helpers that hold no state, for finding a food's free slot, starting and ending
 * behaviours, and naming tweens. Placing goes through the behaviour manager, and the silent form
 * wraps the plain one, passing a callback that puts the sound back when the place ends.
 */
#include "scenes/p104_sweets/factory_foods.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "sandbox/behaviour_type.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

bool FactoryFoods::IsFood(const Sandbox::SandboxObject* obj) {
  if (obj == nullptr) return false;
  const std::string& v = obj->variety();
  return v == kCake || v == kCream || v == kFruit;
}

Sandbox::SandboxSlot* FactoryFoods::FreeContainer(Sandbox::SandboxObject* obj) {
  // IsFood also turns away a null object, so the lookup below needs no check of its own.
  if (!IsFood(obj)) return nullptr;
  Sandbox::SandboxSlot* slot = obj->FindSlot(kContainer);
  return slot != nullptr && !slot->isFull() ? slot : nullptr;
}

Sandbox::SandboxObject* FactoryFoods::ObjectOfHit(const engine::RaycastHit2D& hit) {
  if (hit.collider == nullptr) return nullptr;
  auto* slot = hit.collider->gameObject()->GetComponent<Sandbox::SandboxSlot>();
  return slot ? slot->sandboxObject() : nullptr;
}

SandboxObjectSystem* FactoryFoods::System() { return MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>(); }

void FactoryFoods::MarkNew(Sandbox::SandboxObject& obj) {
  if (SandboxObjectSystem* system = System())
    system->MarkObjectCreatedType(obj, Sandbox::SandboxSettings::isEditSandboxDataMode() ? Sandbox::CreatedType::Preset
                                                                                      : Sandbox::CreatedType::New);
}

bool FactoryFoods::StartPlace(Sandbox::SandboxObject* obj, Sandbox::SandboxSlot* slot, std::function<void()> onEnd) {
  if (obj == nullptr || slot == nullptr) return false;
  Sandbox::SandboxBehaviour* place =
      Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, slot, obj);
  if (place == nullptr) return false;
  // The callback is handed over only here; on either false return it is dropped without being
  // called.
  place->Start(nullptr, std::move(onEnd));
  return true;
}

bool FactoryFoods::PlaceSilently(Sandbox::SandboxObject* obj, Sandbox::SandboxSlot* slot) {
  if (obj == nullptr) return false;
  // Copied before the silencing changes it. An object that had no custom sound gets its empty
  // optional back.
  const std::optional<std::string> fallSound = obj->configs().sound.customFallSound;
  ToyKit::SilenceFallSound(obj);
  engine::Ref<Sandbox::SandboxObject> ref = obj;
  return StartPlace(obj, slot, [ref, fallSound] {
    if (Sandbox::SandboxObject* o = ref.Get()) o->configs().sound.customFallSound = fallSound;
  });
}

void FactoryFoods::EndCurrentBehaviour(Sandbox::SandboxObject* obj) {
  if (obj == nullptr) return;
  // The shared pointer keeps the behaviour alive while End runs, even if the object lets go of it.
  const std::shared_ptr<Sandbox::SandboxBehaviour> current = obj->currentBehaviour();
  if (current && current->status() != Sandbox::BehaviourStatus::Ended) current->End();
}

// Prefix puddingJump with instance number 42 gives puddingJump42. A null object counts as 0, so
// null objects with the same prefix and suffix share one id.
std::string FactoryFoods::TweenId(std::string_view prefix, const engine::Object* obj, std::string_view suffix) {
  std::string id(prefix);
  id += std::to_string(obj ? obj->GetInstanceID() : 0);
  id += suffix;
  return id;
}
