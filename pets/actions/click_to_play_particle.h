#pragma once
// A tap on a slot plays one effect at the tap point or at a set point, with a sound; a tap can
// also use the object up (it plays its effect and goes away).

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {

class SandboxSlot;

class ClickToPlayParticle : public SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  // The effect's content path; empty turns the component off.
  std::string particlePath;
  int sortGroup = 100;
  // A set play point; none plays at the tap point.
  engine::Ref<engine::Transform> particlePlayTs;
  std::string particalSoundEventName;
  // Put the effect under the sandbox world rather than under the slot's object.
  bool toworld = false;
  // Draw the effect further back the higher its play point is.
  bool IsSortByLocalY = false;
  // Ignore taps while the effect plays.
  bool playFreezing = true;
  // The effect's destroy time, and how long the component stays busy.
  float delayDestroy = 0.0f;
  // The tap uses up the slot's object.
  bool DestroySelf = false;
  std::string DestroySound;
  bool isUsingLocalRotation = false;

  void Start() override;
  void OnClick();
  bool isPlaying() const { return _isPlaying; }
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("particlePath", particlePath);
    v("sortGroup", sortGroup);
    v("particlePlayTs", particlePlayTs);
    v("particalSoundEventName", particalSoundEventName);
    v("toworld", toworld);
    v("IsSortByLocalY", IsSortByLocalY);
    v("playFreezing", playFreezing);
    v("delayDestroy", delayDestroy);
    v("DestroySelf", DestroySelf);
    v("DestroySound", DestroySound);
    v("isUsingLocalRotation", isUsingLocalRotation);
  }

 private:
  // Takes the object out of a hand that holds it, resets its record, destroys it and frees what
  // nothing uses any more.
  void UseUp(engine::GameObject* effect);

  bool _isPlaying = false;
  engine::Vector3 _touchPos;
  engine::Ref<SandboxSlot> _slot;
};

}  // namespace Sandbox
