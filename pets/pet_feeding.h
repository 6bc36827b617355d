#pragma once
// The steps of feeding shared by the pets' and the animals' custom actions: refusing packed
// snacks, taking the food out of a bowl, clearing fed droppings, the effects at the mouth, the
// food's consumption, the watcher of a drinking cup and the droppings left on the pet toilet.

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}
namespace engine::arch {
class IController;
}

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class PetFeeding {
 public:
  // A snack ("Snack") still in its pack.
  static bool IsPackedSnack(const Sandbox::SandboxObject& giver);
  // Lets the object fall from where it is.
  static void DropAtItsPlace(Sandbox::SandboxObject* obj);
  // The food a giver offers: a bowl ("Feder") gives up an edible first object of its container
  // (and is emptied) and falls back down; any other giver is the food itself. None: nothing to eat.
  static Sandbox::SandboxObject* TakeFood(Sandbox::SandboxObject& giver);
  // A dropping that is fed has its saved record reset.
  static void ClearDropping(Sandbox::SandboxObject& food);
  // An effect under `owner` (sorting group 999) moved to the mouth when there is one.
  static void PlayAtMouth(const std::string& path, engine::Transform* owner, engine::Transform* mouth);
  // Resets the food's saved record and destroys it.
  static void ConsumeFood(engine::arch::IController& controller, Sandbox::SandboxObject& food);
  // Adds a watcher that calls `onEmpty` (when set) and plays "Common_Drink_Stop" once the cup is
  // nearly empty and then removes itself; also removed when the cup is gone. Answers its id in
  // `watchers`.
  static int WatchCup(engine::Event<>& watchers, Sandbox::SandboxObject* cup, engine::Ref<engine::Transform> sounds,
                      std::function<void()> onEmpty = nullptr);
  // Creates a dropping of `prefab` showing `picture` at the toilet's place for the animal at
  // `animal`, lets it fall there and marks it new.
  static void LeaveDropping(engine::arch::IController& controller, const std::string& prefab,
                            const std::string& picture, Sandbox::SandboxSlot* toilet, engine::Transform* animal);
};
