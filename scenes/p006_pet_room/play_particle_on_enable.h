#pragma once
// Plays a particle effect whenever its scene object is shown again (a switch showing another child
// of an object), standing in the scene or following a given parent, and declares the effect so the
// page loads it in advance.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class PlayParticleOnEnable : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  // Settings.
  std::string particlePath;
  int32_t sortGroup = 1;
  bool isFollowed = false;
  engine::Ref<engine::Transform> parTF;
  bool defaultEnable = true;
  bool dontCareDefaultEnable = false;
  bool autoKill = true;

  void OnEnable() override;
  void OnDisable() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("particlePath", particlePath);
    v("sortGroup", sortGroup);
    v("isFollowed", isFollowed);
    v("parTF", parTF);
    v("defaultEnable", defaultEnable);
    v("dontCareDefaultEnable", dontCareDefaultEnable);
    v("autoKill", autoKill);
  }

 private:
  // Effects that do not destroy themselves, to go when the object hides.
  std::vector<engine::Ref<engine::GameObject>> _kept;
};
