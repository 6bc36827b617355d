#pragma once
// A sandbox object that is not picked up but slides sideways along a rail when the child drags
// it, turning its wheels as it rolls: it follows the finger between its two limits, rolls with a
// sound, stops with another and is saved when the drag ends. The component sits on a child of the
// sliding object that carries one of its slots; the rail starts where the object's template put
// it.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "scenes/hair_machines/rail_drag.h"

namespace Sandbox {
class SandboxObject;
}  // namespace Sandbox

class RestrictedDrag : public Sandbox::SandboxMonoBehaviour {
 public:
  // A wheel that turns as the object rolls.
  struct Wheel {
    engine::Ref<engine::Transform> wheelTf;
    float radius = 0.5f;

    template <class V>
    void VisitFields(V& v) {
      v("wheelTf", wheelTf);
      v("radius", radius);
    }
  };

  // Settings of the template.
  std::string dragSoundEventName;
  std::string dragSoundStopEventName;
  engine::Ref<engine::Transform> soundsTF;
  float minOffsetX = 0.0f;
  float maxOffsetX = 0.0f;
  engine::Ref<engine::Transform> dragTF;
  std::vector<Wheel> wheels;
  std::string atLimittedPosSound;

  engine::Ref<engine::Transform> DragObjTF;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  RailDrag drag;

  void Start() override;
  void Update() override;
  // Turns the wheels for the sliding object standing at world x `nowPosX`, when that is on the
  // rail (its ends included).
  void UpdateWheels(float nowPosX);
  // The rail's origin: the world x of the object's template position.
  float initPosX() const;
  bool isAtLimittedPos() const { return drag.isAtLimittedPos; }
  // A restore's flag, kept over the start.
  void RestoreLimitFlag(bool atLimit);

  template <class V>
  void VisitFields(V& v) {
    v("dragSoundEventName", dragSoundEventName);
    v("dragSoundStopEventName", dragSoundStopEventName);
    v("soundsTF", soundsTF);
    v("minOffsetX", minOffsetX);
    v("maxOffsetX", maxOffsetX);
    v("dragTF", dragTF);
    v("wheels", wheels);
    v("atLimittedPosSound", atLimittedPosSound);
  }

 private:
  void Find();
  void TurnWheels(float offset);

  bool started_ = false;
  bool limitRestored_ = false;
};
