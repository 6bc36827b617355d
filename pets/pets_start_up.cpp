/*
 * Connects the pet code to the sandbox: Run fills the hooks for decoration placement, pet grade
 * and an animal's landing, then registers the component classes under their names. The hooks are
 * set on each call, the registration is done once.
 */
#include "pets/pets_start_up.h"

#include "engine/core/component_registry.h"
#include "pets/animal_state.h"
#include "pets/custom_action_animal.h"
#include "pets/custom_action_pet.h"
#include "pets/pet_base.h"
#include "pets/pet_bowl.h"
#include "pets/pet_exp_ui.h"
#include "pets/pet_food_item.h"
#include "pets/pet_shit.h"
#include "pets/pet_snack.h"
#include "pets/pet_state.h"
#include "pets/pet_utils.h"
#include "sandbox/behaviours/characters/wear_services.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

void PetsStartUp::Run() {
  Sandbox::WearServices::getPetDecoInfo = &PetUtils::GetPetDecoInfo;
  // An object without a PetBase reports 0, the same type of answer as a real grade, so the caller
  // gets no separate sign that it is not a pet.
  Sandbox::ScrollListHooks::petGrade = [](Sandbox::SandboxObject& pet) {
    const PetBase* base = pet.GetComponent<PetBase>();
    return base ? static_cast<int>(base->petGrade()) : 0;
  };
  Sandbox::SandboxObjectBehaviourHooks::animalGroundIn = [](Sandbox::SandboxObject& horse) {
    Sandbox::SandboxSlot* main = horse.mainSlot();
    // The state is looked for from the main slot down; an animal lacking either is left as it is.
    AnimalState* state = main ? main->GetComponentInChildren<AnimalState>(true) : nullptr;
    if (state) state->PetFsm().ChangeState(AnimalState::State::GroundIn);
  };
  // PetBase is registered first and stands for the whole list below, so a second call stops here.
  if (engine::ComponentRegistry::Find("PetBase")) return;
  engine::ComponentRegistry::Register<PetBase>("PetBase");
  engine::ComponentRegistry::Register<PetExpUI>("PetExpUI");
  engine::ComponentRegistry::Register<PetFoodItem>("PetFoodItem");
  engine::ComponentRegistry::Register<PetState>("PetState");
  engine::ComponentRegistry::Register<PetBowl>("PetBowl");
  engine::ComponentRegistry::Register<PetSnack>("PetSnack");
  engine::ComponentRegistry::Register<PetShit>("PetShit");
  engine::ComponentRegistry::Register<AnimalState>("AnimalState");
  engine::ComponentRegistry::Register<Sandbox::CustomActionPet>("CustomActionPet");
  engine::ComponentRegistry::Register<Sandbox::CustomActionAnimal>("CustomActionAnimal");
}
