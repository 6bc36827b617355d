/*
 * Keeps a list of swimmers that a coroutine bobs, and passes weather changes on to the lake's
 * particles. The swimming callbacks add and remove list entries and switch a pet's idle shows off
 * and on. The weather subscription runs from Awake to OnDestroy, independent of the swimmers.
 */
#include "scenes/p103_farm/custom_action_after_place_lake.h"

#include "pets/pet_base.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "scenes/shared/water_bobbing.h"
#include "state/game_events.h"

namespace {

using Swimming = Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming;

// Ignores null and anything but a pet, so both swimming callbacks can pass their giver unchecked.
void SetIdleShows(Sandbox::SandboxObject* swimmer, bool on) {
  if (swimmer == nullptr || swimmer->variety() != "Pet") return;
  if (auto* pet = swimmer->GetComponentInChildren<PetBase>(true)) pet->idleShowEnable = on;
}

}  // namespace

void CustomActionAfterPlaceLake::Awake() {
  _weatherSubscription =
      RegisterEvent<WeatherChangedEvent>(this, &CustomActionAfterPlaceLake::OnWeatherChanged);
}

// The subscription calls a method of this component, so it must end before the component is gone.
void CustomActionAfterPlaceLake::OnDestroy() { _weatherSubscription.UnRegister(); }

void CustomActionAfterPlaceLake::Start() {
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  if (!_sandboxObject) _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  // Copied here, so a later change of `scope` does not alter bobbing already running.
  const float amplitude = scope;
  StartCoroutine(
      WaterBobbing::Run(_sandboxObject, &_upDownObjects,
                        [amplitude](Sandbox::SandboxObject& obj, float sine, engine::Vector2 saved) {
                          const Swimming& swimming = obj.configs().swimming;
                          // With `scope` 0.2, a correction of 0.5 and a sine of 1 the shift is 0.1
                          // from the saved position.
                          const float a = amplitude * sine * swimming.upDownCorrectScale;
                          const engine::Vector2 now = obj.localPosition();
                          // One axis is written and the other keeps its current value, so movement
                          // along it from elsewhere is not undone.
                          if (swimming.animationType == Swimming::AnimationType::LeftAndRight)
                            obj.SetLocalPosition({saved.x + a, now.y});
                          else
                            obj.SetLocalPosition({now.x, saved.y + a});
                        }));
}

void CustomActionAfterPlaceLake::StartCustomActionAfterSwimming(Sandbox::SandboxSlot*,
                                                                Sandbox::SandboxObject* giver,
                                                                Sandbox::SandboxBehaviour*) {
  SetIdleShows(giver, false);
  WaterBobbing::Add(_upDownObjects, giver);
}

void CustomActionAfterPlaceLake::EndCustomActionAfterSwimming(Sandbox::SandboxSlot*,
                                                              Sandbox::SandboxObject* giver,
                                                              Sandbox::SandboxBehaviour*) {
  SetIdleShows(giver, true);
  WaterBobbing::Remove(_upDownObjects, giver);
}

void CustomActionAfterPlaceLake::OnWeatherChanged(const WeatherChangedEvent& event) {
  Sandbox::SandboxObject* own = _sandboxObject.Get();
  // Subscribed since Awake, the lake can hear of weather before Start has filled `_sandboxObject`;
  // it is then looked up on the spot.
  if (own == nullptr) own = GetComponentInParent<Sandbox::SandboxObject>();
  ToyKit::ShowWeather(own, kSwitcher, event.weatherIndex);
}
