/*
 * Moves food and droppings through the sandbox in static steps that keep no state in the class.
 * TakeFood separates the food from its giver, and ConsumeFood ends the life of what was eaten.
 * LeaveDropping builds a new object and shares DropAtItsPlace with TakeFood, which reads the
 * object's current position, so an object must be placed before it is dropped. WatchCup leaves a
 * listener behind that carries its own state and ends itself.
 */
#include "pets/pet_feeding.h"

#include <memory>

#include "engine/arch/i_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/function.h"
#include "pets/pet_bowl.h"
#include "pets/pet_services.h"
#include "pets/pet_shit.h"
#include "pets/pet_snack.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;

// An object of another variety, or a snack without the IPetSnack component, counts as not packed.
bool PetFeeding::IsPackedSnack(const SandboxObject& giver) {
  if (giver.variety() != "Snack") return false;
  const auto* snack = giver.GetComponent<Sandbox::IPetSnack>();
  return snack != nullptr && snack->curStatus() == Sandbox::PetFoodStatus::Packing;
}

void PetFeeding::DropAtItsPlace(SandboxObject* obj) {
  if (obj == nullptr) return;
  const engine::Vector3 at = obj->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, engine::Vector2(at.x, at.y));
}

SandboxObject* PetFeeding::TakeFood(SandboxObject& giver) {
  if (giver.variety() != "Feder") return &giver;
  SandboxObject* food = nullptr;
  Sandbox::SandboxSlot* container = giver.FindSlot("Container");
  // The first entry is tested too, since a slot's list may hold an empty reference.
  if (container && container->isFull() && !container->objects().empty() && container->objects().front()) {
    SandboxObject* first = container->objects().front().Get();
    const PetSnack* snack = first->GetComponent<PetSnack>();
    // Food without a PetSnack component has no pack to open, so being a giver is enough for it; a
    // packed snack stays in the bowl.
    if (first->configs().feed.isGiver && (snack == nullptr || snack->curStatus() == Sandbox::PetFoodStatus::Edible)) {
      // The food leaves the container before it is handed out, so the slot no longer holds it when
      // the caller consumes it.
      container->RemoveObject(first, nullptr);
      food = first;
      if (PetBowl* bowl = giver.GetComponent<PetBowl>()) bowl->SetEmpty();
    }
  }
  // The bowl falls back whether or not it gave food, so a null result still means that the bowl
  // has been dropped.
  DropAtItsPlace(&giver);
  return food;
}

void PetFeeding::ClearDropping(SandboxObject& food) {
  if (PetShit* dropping = food.GetComponent<PetShit>()) dropping->ClearData();
}

void PetFeeding::PlayAtMouth(const std::string& path, engine::Transform* owner, engine::Transform* mouth) {
  engine::GameObject* effect = Function::PlayParticleOnSandObject(path, owner, 999, 0.0f, true);
  // Without a mouth the effect stays where it was created under the owner.
  if (effect && mouth) effect->transform()->SetPosition(mouth->Position());
}

void PetFeeding::ConsumeFood(engine::arch::IController& controller, SandboxObject& food) {
  // The record is reset while the object still exists, since the reset needs it; a missing system
  // skips the reset but not the destruction.
  if (SandboxObjectSystem* system = controller.GetSystem<SandboxObjectSystem>()) system->ResetObjectData(food, true, true);
  engine::Object::Destroy(food.gameObject());
}

int PetFeeding::WatchCup(engine::Event<>& watchers, SandboxObject* cup, engine::Ref<engine::Transform> sounds,
                         std::function<void()> onEmpty) {
  // The listener needs its own id to remove itself, but Add returns that id only after the closure
  // is built; the shared integer carries it in. The closure also keeps a plain pointer to the
  // event, which must therefore not move while the watcher is registered.
  auto id = std::make_shared<int>(0);
  engine::Ref<SandboxObject> cupRef(cup);
  engine::Event<>* list = &watchers;
  *id = watchers.Add([list, id, cupRef, sounds, onEmpty] {
    const IDrinkCup* drink = cupRef ? cupRef->GetComponent<IDrinkCup>() : nullptr;
    // A cup gone from the scene has nothing left to report.
    if (drink == nullptr) {
      list->Remove(*id);
      return;
    }
    // A level of 0.06 keeps the watcher waiting; 0.05 or less ends it.
    if (drink->liquidprogress() > 0.05f) return;
    if (onEmpty) onEmpty();
    SoundManager::PlaySound("Common_Drink_Stop", sounds);
    // Removal comes last because it may release this closure together with the values it captured.
    list->Remove(*id);
  });
  return *id;
}

void PetFeeding::LeaveDropping(engine::arch::IController& controller, const std::string& prefab,
                               const std::string& picture, Sandbox::SandboxSlot* toilet, engine::Transform* animal) {
  SandboxObjectSystem* system = controller.GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (system == nullptr || animal == nullptr) return;
  engine::Ref<SandboxObject> dropping = system->CreateObject(prefab, world ? world->transform() : nullptr);
  if (!dropping) return;
  dropping->transform()->SetLocalScale(engine::Vector3::One());
  // The animal's own position is the fallback when there is no toilet, no hook or no place to
  // offer.
  engine::Vector3 at = animal->Position();
  if (toilet && PetServices::getRandomShitPos) {
    if (std::optional<engine::Vector3> place = PetServices::getRandomShitPos(*toilet, at)) at = *place;
  }
  // The depth taken from the toilet or the animal is discarded before the drop reads the position.
  at.z = 0.0f;
  dropping->transform()->SetPosition(at);
  if (PetShit* shit = dropping->GetComponent<PetShit>()) shit->SetPoopShit(picture);
  DropAtItsPlace(dropping.Get());
  if (dropping) system->MarkObjectCreatedType(*dropping, Sandbox::CreatedType::New);
}
