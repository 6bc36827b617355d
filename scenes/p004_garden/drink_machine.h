#pragma once
// The garden's drink machine and its mixes: the ingredients dropped into its container make the
// finished drink of the first mix they complete, or one of three dark foods when they make none.
// Placing the last missing ingredient of a mix starts the machine by itself; closing its door on
// something, or its button with the door open, starts it too. The mixes come from the drink-mix
// table, read once into a dictionary in table order.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace P004 {

struct DrinkObjectInfo {
  std::string prefabPath;
  std::string texturePath;
};

struct DrinkMixInfo {
  std::string drinkMixKey;
  std::vector<DrinkObjectInfo> parts;
  DrinkObjectInfo product;
};

class DrinkMixManager {
 public:
  // The mixes in the table's order (a later row of a key replaces the earlier one in its place);
  // a row without any ingredient is left out (logged). Built on first use and kept.
  static const std::vector<DrinkMixInfo>& drinkMixInfoDict();
  // The mix of that key; none when there is no such mix.
  static const DrinkMixInfo* Find(const std::string& key);
  // Forgets the dictionary, so the next use reads the table again.
  static void ResetForTesting();
};

class CustomActionDrinkMachine : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kButton = "Button";
  static constexpr const char* kContainer = "Container";
  static constexpr const char* kDoor = "Door";
  static constexpr const char* kCloseSound = "P104Sweets_DrinkMachine_Close";
  static constexpr const char* kDarkFood = "Contents/P004Garden/Prefabs/DrinkFinal/Food_P004_DarkFood{:03d}.prefab";
  static constexpr const char* kSuccessParticle = "Particles/Prefabs/P004Garden/P004_DrinkMachineG.prefab";
  static constexpr const char* kFailParticle = "Particles/Prefabs/P004Garden/P004_DrinkMachineB.prefab";
  static constexpr float kParticleDelay = 0.4f;
  static constexpr float kSuccessSoundDelay = 0.2f;

  std::string runningSoundEventName;
  std::string successSoundEventName;
  std::string failSoundEventName;
  std::string doorOpenSoundEventName;
  engine::Ref<engine::Transform> soundsTF;
  engine::Ref<engine::SkeletonAnimation> animation;

  template <class V>
  void VisitFields(V& v) {
    v("runningSoundEventName", runningSoundEventName);
    v("successSoundEventName", successSoundEventName);
    v("failSoundEventName", failSoundEventName);
    v("doorOpenSoundEventName", doorOpenSoundEventName);
    v("soundsTF", soundsTF);
    v("animation", animation);
  }

  // The key of the first mix the container completes; none when it completes none.
  std::optional<std::string> Compound();
  // Consumes the container and lays the mix's drink (a dark food without a key) in it.
  void Process(const std::optional<std::string>& finishedFoodKey);
  // Closes, runs (calling `startCallback` as the result is to appear) and opens again.
  void MachineRun(const std::optional<std::string>& finishedFoodKey, std::function<void()> startCallback);
  void PlayAnimation(const std::string& name, std::function<void()> onComplete);
  // True from the start of a run until it has opened again.
  bool running() const { return _running; }
  Sandbox::SwitchActiveChild* door() const { return _door.Get(); }

  void ClickButton();

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  void Start() override;

 private:
  void OnDoorSwitched(int32_t index);
  void Run(const std::optional<std::string>& key);
  void Unlock();
  std::string DoorLook() const;
  engine::Transform* Sounds() const;

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _buttonSlot;
  engine::Ref<Sandbox::SandboxSlot> _containerSlot;
  engine::Ref<Sandbox::SwitchActiveChild> _door;
  bool _running = false;
};

}  // namespace P004
