/*
 * Start launches one coroutine that moves whatever _upDownObjects lists, and the swimming hooks
 * add and remove entries while it runs. The hooks also call SetSwimming, which holds back the
 * swimmer's own motion on the way in and gives it back on the way out. Weather changes arrive
 * through a subscription kept from Awake to OnDestroy, and the fountain's sound is asked for by
 * message name.
 */
#include "scenes/p006_pet_room/custum_action_after_swimming_pool.h"

#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"
#include "engine/core/game_object.h"
#include "pets/pet_base.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/game_events.h"

using Sandbox::SandboxObject;
using Swimming = Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming;

// A missing sculpture reads as Off, so PlaySoundByState then takes its stop branch.
SculptureState::WaterState CustumActionAfterSwimmingPool::state() const {
  const SculptureState* sculpture = sculpture1State.Get();
  return sculpture ? sculpture->state : SculptureState::WaterState::Off;
}

void CustumActionAfterSwimmingPool::Awake() {
  _weatherSubscription = RegisterEvent<WeatherChangedEvent>(this, &CustumActionAfterSwimmingPool::OnWeatherChanged);
}

// The subscription calls a method of this object, so it must end before the object does.
void CustumActionAfterSwimmingPool::OnDestroy() { _weatherSubscription.UnRegister(); }

void CustumActionAfterSwimmingPool::Start() {
  _sandboxObject = GetComponent<SandboxObject>();
  StartCoroutine(WaterBobbing::Run(_sandboxObject, &_upDownObjects, [](SandboxObject& obj, float s, engine::Vector2 saved) {
    const Swimming& swimming = obj.configs().swimming;
    // The swimmer's own scale adjusts the swing: at 0.5 it moves half of kAmplitude when s is 1,
    // at 0 it stays still.
    const float offset = WaterBobbing::kAmplitude * s * swimming.upDownCorrectScale;
    // Only the bobbing axis is set from the saved position; the other keeps its present value, so
    // a move made along it elsewhere is not undone.
    const engine::Vector2 now = obj.localPosition();
    if (swimming.animationType == Swimming::AnimationType::LeftAndRight)
      obj.SetLocalPosition({saved.x + offset, now.y});
    else
      obj.SetLocalPosition({now.x, saved.y + offset});
  }));
}

void CustumActionAfterSwimmingPool::SetSwimming(SandboxObject& giver, bool swimming) {
  if (giver.variety() == "Pet")
    if (PetBase* pet = giver.GetComponent<PetBase>()) pet->idleShowEnable = !swimming;
  // Unlike the idle shows, this is not tied to a variety: any swimmer whose main slot has a
  // ragdoll gets it switched.
  Sandbox::SandboxSlot* main = giver.mainSlot();
  if (auto* ragdoll = main ? main->GetComponent<FreeSkeletonRagdoll2D>() : nullptr) ragdoll->disableRagdoll = swimming;
}

void CustumActionAfterSwimmingPool::StartCustomActionAfterSwimming(Sandbox::SandboxSlot*, SandboxObject* giver,
                                                                   Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  SetSwimming(*giver, true);
  WaterBobbing::Add(_upDownObjects, giver);
}

void CustumActionAfterSwimmingPool::EndCustomActionAfterSwimming(Sandbox::SandboxSlot*, SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  // Taken off the list first, so the bobbing has let go before the swimmer's own motion returns.
  WaterBobbing::Remove(_upDownObjects, giver);
  SetSwimming(*giver, false);
}

void CustumActionAfterSwimmingPool::OnWeatherChanged(const WeatherChangedEvent& event) {
  // The subscription starts in Awake but _sandboxObject is filled in Start, so an event in between
  // has to look the pool up here.
  SandboxObject* pool = _sandboxObject ? _sandboxObject.Get() : GetComponent<SandboxObject>();
  ToyKit::ShowWeather(pool, kSwitcherSlot, event.weatherIndex);
}

void CustumActionAfterSwimmingPool::PlaySoundByState() {
  // Any state but Open plays the name with "_Stop" added, "P004Garden_sculpture_Stop".
  const std::string name = state() == SculptureState::WaterState::Open ? std::string(kFountainSound)
                                                                        : std::string(kFountainSound) + "_Stop";
  SoundManager::PlaySound(name, engine::Ref<engine::Transform>(ToyKit::SoundsOf(transform())), true);
}
