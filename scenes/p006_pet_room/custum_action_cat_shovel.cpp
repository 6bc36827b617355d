/*
 * Clearing happens on contact, in EnterCustomActionContact, while StartCustomActionContact only
 * handles the drop. The clearing runs in a fixed order: effect and sound, then the saved data,
 * then the destruction, with the analytics call last.
 */
#include "scenes/p006_pet_room/custum_action_cat_shovel.h"

#include "engine/core/game_object.h"
#include "foundation/function.h"
#include "pets/pet_shit.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

void CustumActionCatShovel::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                     Sandbox::SandboxBehaviour*) {
  // The slot touched is only a part of the food; the object that owns it is what gets cleared.
  Sandbox::SandboxObject* food = receiver ? receiver->sandboxObject() : nullptr;
  if (food == nullptr || food->variety() != "PetFood") return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // The puff is parented to the world and not to the food, so it does not vanish with the food
  // destroyed below.
  if (engine::GameObject* puff = Function::PlayParticleOnSandObject(kPuff, world ? world->transform() : nullptr, 100, 0.0f, true))
    puff->transform()->SetPosition(food->transform()->Position());
  // Bound to the shovel for the same reason, or to this component's transform when there is no
  // giver.
  SoundManager::PlaySound(kClearSound, engine::Ref<engine::Transform>(giver ? giver->transform() : transform()));
  if (PetShit* shit = food->GetComponent<PetShit>()) {
    shit->ClearData();
  } else if (auto* system = GetSystem<SandboxObjectSystem>()) {
    // Other pet food goes back to its designer's data, or it would come back with a stale holder.
    ToyKit::ResetToDesign(*system, *food);
  }
  // Both paths are copied before Destroy because the tracking call needs them afterwards. Without
  // a giver the shovel's path is empty.
  const std::string shovelPath = giver ? giver->path() : std::string();
  const std::string foodPath = food->path();
  engine::Object::Destroy(food->gameObject());
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2", shovelPath, foodPath});
}

void CustumActionCatShovel::StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                     Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropWhereItIs(giver, behaviour);
}
