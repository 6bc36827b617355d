/*
 * A tap on the sketch's main slot runs FindEgg, which goes through the object system's list,
 * compares pet keys and passes the match to ScrollScrollRectToObject.
 */
#include "scenes/p006_pet_room/custum_action_pet_sketch.h"

#include "engine/core/game_object.h"
#include "pets/pet_base.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_object_system.h"

void CustumActionPetSketch::Start() {
  auto* sketch = GetComponent<Sandbox::SandboxObject>();
  if (Sandbox::SandboxSlot* main = sketch ? sketch->mainSlot() : nullptr) main->onClick().AddListener([this] { FindEgg(); });
}

Sandbox::SandboxObject* CustumActionPetSketch::FindEgg() {
  auto* system = GetSystem<SandboxObjectSystem>();
  if (system == nullptr) return nullptr;
  Sandbox::SandboxObject* found = nullptr;
  // The loop does not stop at a match, so a later one replaces an earlier one: with matches at
  // positions 2 and 5, the pet at 5 is returned.
  for (const auto& ref : system->objects()) {
    Sandbox::SandboxObject* obj = ref.Get();
    if (obj == nullptr || obj->variety() != "Pet") continue;
    // Our pets carry their pet component on the object itself.
    const PetBase* pet = obj->GetComponent<PetBase>();
    if (pet && pet->petKey() == petKey) found = obj;
  }
  if (found) ScrollScrollRectToObject(found);
  return found;
}
