#pragma once
// The weather picked at random by weight, its emitter kept above the camera within the chosen
// entry's horizontal ranges: inside a range it rides 10.8 units above its parent, outside them it
// waits at the nearest range edge at the world height 10.8.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "scene/global_particle.h"

namespace Sandbox {

class MultiGlobalParticles : public GlobalParticle {
 public:
  static constexpr float kEmitterHeight = 10.8f;

  struct GlobalParticleInfo {
    std::string soundEventName;
    std::string path;
    int weight = 0;
    // Ranges (from, to) of camera x in world units, ascending and not overlapping.
    std::vector<engine::Vector2> limits;
    engine::Ref<engine::Object> par;

    template <class V>
    void VisitFields(V& v) {
      v("soundEventName", soundEventName);
      v("path", path);
      v("weight", weight);
      v("limits", limits);
      v("par", par);
    }
  };

  bool playSound = false;
  engine::Ref<engine::Transform> camera;
  bool inScrollWorld = false;
  int scrollWorldOrder = 100;
  std::vector<GlobalParticleInfo> exPlayingParticleInfoList;

  // The path is ignored: the entry is picked by weight.
  void PlayParticle(const std::string& path) override;
  // The entry now playing; none before the first pick.
  const GlobalParticleInfo* curParInfo() const {
    return _curParIndex < exPlayingParticleInfoList.size() ? &exPlayingParticleInfoList[_curParIndex] : nullptr;
  }

  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    GlobalParticle::VisitFields(v);
    v("playSound", playSound);
    v("camera", camera);
    v("inScrollWorld", inScrollWorld);
    v("scrollWorldOrder", scrollWorldOrder);
    v("exPlayingParticleInfoList", exPlayingParticleInfoList);
  }

 private:
  // The entry of a draw r from 1 to the sum of the weights; the first when all weigh 0.
  size_t Pick(int r) const;

  // Past the list's end before the first pick.
  size_t _curParIndex = static_cast<size_t>(-1);
};

}  // namespace Sandbox
