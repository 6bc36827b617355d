/*
 * Holds the stateless helpers a ride is built from; the speed index, the speed and the tween list
 * belong to the caller and are passed in. Button clicks enter through WireButtons, whose callbacks
 * are meant to lead to TakeStep for speed and PressPlay for start and stop. PressPlay only flips
 * the switch, and a ride learns of the flip through the listener added with ListenToSwitch. The id
 * from that call must be kept, because Stop needs it to detach the listener.
 */
#include "scenes/p105_snowpark/ride_steps.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/log.h"
#include "pets/actions/switch_active_child.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "sound/sound_gate.h"

// Entries of the longer list past this count are never used: 4 speeds with 3 sounds give 3 steps.
int RideSteps::Count(const std::vector<float>& speeds, const std::vector<std::string>& sounds) {
  return static_cast<int>(std::min(speeds.size(), sounds.size()));
}

int RideSteps::Clamp(int index, int step, int count) {
  // std::clamp is undefined when its upper bound is below its lower one, which a count of 0 would
  // cause. Otherwise the ends hold: index 2, step +1, count 3 gives 2.
  if (count <= 0) return 0;
  return std::clamp(index + step, 0, count - 1);
}

bool RideSteps::Shown(const engine::Transform* play) {
  // ActiveInHierarchy also reads false when a parent of the button is hidden, so a hidden button
  // counts as a stopped ride.
  return play != nullptr && play->ChildCount() > 0 && play->GetChild(0)->gameObject()->ActiveInHierarchy();
}

void RideSteps::SetTimeScale(const std::vector<engine::Tween>& tweens, float scale) {
  for (engine::Tween tween : tweens)
    if (tween.IsActive()) tween.SetTimeScale(scale);
}

bool RideSteps::SoundsAllowed() {
  const SoundGate* gate = SoundGate::Current();
  return gate == nullptr || gate->SceneLoadedCanPlaySound;
}

void RideSteps::OnPress(Sandbox::SandboxSlot* button, std::function<void()> action) {
  if (button == nullptr) return;
  // The listener keeps a Ref, not the raw pointer, so a click after the transform is gone does
  // nothing.
  engine::Ref<engine::Transform> at = button->transform();
  button->onClick().AddListener([at, action = std::move(action)] {
    if (engine::Transform* t = at.Get()) ToyKit::PressButton(t, action);
  });
}

void RideSteps::WireButtons(Sandbox::SandboxSlot* up, Sandbox::SandboxSlot* down, engine::Transform* play,
                            std::function<void(int)> changeSpeed, std::function<void()> pressPlay) {
  OnPress(up, [changeSpeed] { changeSpeed(+1); });
  OnPress(down, [changeSpeed] { changeSpeed(-1); });
  // Added directly rather than through OnPress, since PressPlay brings its own pressed look.
  if (auto* slot = play ? play->GetComponent<Sandbox::SandboxSlot>() : nullptr)
    slot->onClick().AddListener(std::move(pressPlay));
}

bool RideSteps::TakeStep(int& index, float& speed, int step, const std::vector<float>& speeds,
                         const std::vector<std::string>& sounds, const engine::Ref<engine::Transform>& at,
                         const std::string& owner) {
  const int count = Count(speeds, sounds);
  if (count == 0) {
    engine::Log::Error("RideSteps", owner + ": no speed step to change to");
    return false;
  }
  // The index is clamped before either list is read, so even a stale index from the caller ends up
  // valid.
  index = Clamp(index, step, count);
  speed = speeds[static_cast<size_t>(index)];
  SoundManager::PlaySound(sounds[static_cast<size_t>(index)], at);
  return true;
}

void RideSteps::PressPlay(Sandbox::SandboxMonoBehaviour* ride, engine::Transform* button,
                          engine::Ref<Sandbox::SwitchActiveChild> sw, engine::Ref<Sandbox::SandboxObject> obj) {
  engine::Ref<Sandbox::SandboxMonoBehaviour> self = ride;
  ToyKit::PressButton(button, [self, sw, obj] {
    if (!self) return;
    // The switch comes before the save, so that the save follows the new state.
    if (Sandbox::SwitchActiveChild* play = sw.Get()) play->Switch();
    PetSaving::Save(*self.Get(), obj.Get());
  });
}

int RideSteps::ListenToSwitch(Sandbox::SwitchActiveChild* sw, std::function<void()> check) {
  if (sw == nullptr) return -1;
  return sw->onSwitch.Add([check = std::move(check)](int32_t) { check(); });
}

void RideSteps::Stop(Sandbox::SwitchActiveChild* sw, int listener, std::vector<engine::Tween>& tweens) {
  if (sw != nullptr) sw->onSwitch.Remove(listener);
  for (engine::Tween tween : tweens) tween.Kill();
  tweens.clear();
}

void RideSteps::CheckSteps(const std::vector<float>& speeds, const std::vector<std::string>& sounds,
                           const std::string& owner) {
  if (Count(speeds, sounds) > 0) return;
  engine::Log::Error("RideSteps", owner + ": no speed step with a sound (" + std::to_string(speeds.size()) +
                                      " speeds, " + std::to_string(sounds.size()) + " sounds); the ride stays stopped");
}
