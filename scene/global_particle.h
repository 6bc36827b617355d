#pragma once
// One scene-wide particle effect (a weather) played on request, one at a time, under the
// object's main slot. Scene toys toggle their weather by comparing `playingParticlePath` with
// their own path: the same path stops it, another plays it.

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace Sandbox {

class GlobalParticle : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 100;

  // The instance created last, the variant included.
  static GlobalParticle* instance() { return _instance.Get(); }

  bool AutoPlay = false;
  // Read by the variant only.
  bool multiParticle = false;

  // Stops what plays and spawns the effect at `path`.
  virtual void PlayParticle(const std::string& path);
  void StopParticle();
  // None while stopped.
  const std::optional<std::string>& playingParticlePath() const { return _playingParticlePath; }
  engine::GameObject* lastParticleObject() const { return _lastParticleObject.Get(); }

  void Awake() override { _instance = this; }
  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("AutoPlay", AutoPlay);
    v("multiParticle", multiParticle);
    v("_playingParticlePath", _autoPlayPath);
  }

 protected:
  // Spawns the effect under `parent` with `sortingOrder` and remembers it with its path.
  void Spawn(const std::string& path, engine::Transform* parent, int sortingOrder);
  // The object's main slot (the object itself without one).
  engine::Transform* MainSlotTransform() const;

  std::optional<std::string> _playingParticlePath;
  engine::Ref<engine::GameObject> _lastParticleObject;

 private:
  // The path the content gives to play at start.
  std::string _autoPlayPath;
  static inline engine::Ref<GlobalParticle> _instance;
};

}  // namespace Sandbox
