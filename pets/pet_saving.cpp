/*
 * Gives components a common key format and a common way to save their object. A component sets its
 * new state before calling Save.
 */
#include "pets/pet_saving.h"

#include "engine/arch/i_controller.h"
#include "sandbox/sandbox_object.h"
#include "state/sandbox_object_system.h"

std::string PetSaving::Key(const Sandbox::SandboxObject* obj, std::string_view className) {
  // Without an object the key is just "_" and the class name.
  return (obj ? obj->Name() : std::string()) + "_" + std::string(className);
}

void PetSaving::Save(engine::arch::IController& controller, Sandbox::SandboxObject* obj) {
  SandboxObjectSystem* system = controller.GetSystem<SandboxObjectSystem>();
  if (system != nullptr && obj != nullptr) system->SerializeObjectAndBehaviour(*obj, false, false, true);
}
