#pragma once
// A tap on a slot plays several effects, each with its own point, sound and busy time.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "sandbox/i_prefab_required_assets.h"

namespace Sandbox {

class SandboxSlot;

// One effect of a tap; the fields mean what ClickToPlayParticle's of the same name mean.
struct ParticleInfo {
  std::string particlePath;
  int sortGroup = 100;
  engine::Ref<engine::Transform> particlePlayTs;
  std::string particalSoundEventName;
  bool playFreezing = true;
  float delayDestroy = 0.0f;
  bool isPlaying = false;

  template <class V>
  void VisitFields(V& v) {
    v("particlePath", particlePath);
    v("sortGroup", sortGroup);
    v("particlePlayTs", particlePlayTs);
    v("particalSoundEventName", particalSoundEventName);
    v("playFreezing", playFreezing);
    v("delayDestroy", delayDestroy);
  }
};

class ClickToPlayParticles : public engine::Behaviour, public IPrefabRequiredAssets {
 public:
  std::vector<ParticleInfo> particleInfos;

  void Start() override;
  // Plays the entries in order; a busy entry that freezes ends the tap.
  void OnClick();
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("particleInfos", particleInfos);
  }

 private:
  engine::Vector3 _touchPos;
  engine::Ref<SandboxSlot> _slot;
};

}  // namespace Sandbox
