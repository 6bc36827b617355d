#pragma once
// The swimming pool: dolls, pets and animals swim in it and bob on the water, a pet's idle shows
// pause while it swims and a doll's ragdoll stays off; the pool's particles follow the weather and
// its fountain plays by its sculpture's state. It saves nothing of its own.

#include "engine/arch/i_unregister.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/water_bobbing.h"
#include "scenes/shared/sculpture_state.h"

struct WeatherChangedEvent;

class CustumActionAfterSwimmingPool : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterSwimming,
                                      public engine::IMessageReceiver {
 public:
  static constexpr const char* kSwitcherSlot = "PartilcesSwitcher";
  static constexpr const char* kFountainSound = "P004Garden_sculpture";

  // Setting: the state of the pool's fountain.
  engine::Ref<SculptureState> sculpture1State;

  SculptureState::WaterState state() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StartCustomActionAfterSwimming(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                      Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterSwimming(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                    Sandbox::SandboxBehaviour* behaviour) override;
  void OnWeatherChanged(const WeatherChangedEvent& event);
  // The fountain's sound by its state, bound to its controls by the template.
  void PlaySoundByState();
  // "PlaySoundByState", as the fountain's controls bind it.
  bool ReceiveMessage(std::string_view methodName, const std::any&) override {
    if (methodName != "PlaySoundByState") return false;
    PlaySoundByState();
    return true;
  }

  const WaterBobbing::Objects& upDownObjects() const { return _upDownObjects; }

  template <class V>
  void VisitFields(V& v) {
    v("sculpture1State", sculpture1State);
  }

 private:
  // A pet's idle shows and a doll's ragdoll, for a swimmer going in (`swimming`) or out.
  static void SetSwimming(Sandbox::SandboxObject& giver, bool swimming);

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  WaterBobbing::Objects _upDownObjects;
  engine::arch::IUnRegister _weatherSubscription;
};
