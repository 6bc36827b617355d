#pragma once
// What the snow park's rides share: a table of speed steps (a time scale and a sound each) stepped
// up and down within its ends, the run state read from the play button's look, the speed buttons'
// pressed look, the time scale set on all of a ride's tweens at once, and the wait for sounds.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace Sandbox {
class SandboxMonoBehaviour;
class SandboxObject;
class SandboxSlot;
class SwitchActiveChild;
}  // namespace Sandbox

class RideSteps {
 public:
  // The steps a ride can take: the shorter of its two lists (they should be of equal length).
  static int Count(const std::vector<float>& speeds, const std::vector<std::string>& sounds);
  // `index` moved by `step` and kept within 0 .. count - 1; 0 for no steps.
  static int Clamp(int index, int step, int count);
  // The ride runs while the first child of its play button is shown.
  static bool Shown(const engine::Transform* play);
  // Sets the time scale of every tween of the list that is still alive.
  static void SetTimeScale(const std::vector<engine::Tween>& tweens, float scale);
  // The scene may play sounds (also when no audio system is installed).
  static bool SoundsAllowed();
  // A click on the button shows its pressed look for a moment, then runs `action`.
  static void OnPress(Sandbox::SandboxSlot* button, std::function<void()> action);
  // The buttons of a ride: the speed buttons press and step by +1 and -1; the play button's own
  // slot, when it has one, runs `pressPlay`.
  static void WireButtons(Sandbox::SandboxSlot* up, Sandbox::SandboxSlot* down, engine::Transform* play,
                          std::function<void(int)> changeSpeed, std::function<void()> pressPlay);
  // Every switch of the play switch runs `check`; answers the listener's id (-1 without a switch).
  static int ListenToSwitch(Sandbox::SwitchActiveChild* sw, std::function<void()> check);
  // Leaves the switch and kills the ride's tweens.
  static void Stop(Sandbox::SwitchActiveChild* sw, int listener, std::vector<engine::Tween>& tweens);
  // Logs, for `owner`, a ride without a speed step that has its sound.
  static void CheckSteps(const std::vector<float>& speeds, const std::vector<std::string>& sounds,
                         const std::string& owner);
  // Moves `index` by `step` within the steps, sets `speed` to the step's time scale and plays the
  // step's sound at `at` (on every press, also when the step stays). False, logged for `owner`,
  // without steps.
  static bool TakeStep(int& index, float& speed, int step, const std::vector<float>& speeds,
                       const std::vector<std::string>& sounds, const engine::Ref<engine::Transform>& at,
                       const std::string& owner);
  // The play button's pressed look, then one switch of the ride's play switch and a save of the
  // ride's object (while the ride is alive).
  static void PressPlay(Sandbox::SandboxMonoBehaviour* ride, engine::Transform* button,
                        engine::Ref<Sandbox::SwitchActiveChild> sw, engine::Ref<Sandbox::SandboxObject> obj);
};
