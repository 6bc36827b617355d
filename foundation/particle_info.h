#pragma once
// A request to the game's particle system: the effect template to instantiate, where it goes, how
// it sorts and when it is removed.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

struct ParticleInfo {
  // The content path of the particle object template.
  std::string path;
  // The instance goes under it.
  engine::Ref<engine::Transform> parent;
  // Local position under `parent`.
  engine::Vector3 pos;
  // The order of the sorting group added to an instance that has none.
  int sortGroup = 0;
  // Seconds until the instance goes; 0 or less means the effect's own length.
  float destroyTime = 0.0f;
  bool autoDestroy = true;
  // Told the lifetime of an auto-destroyed instance; may be empty.
  std::function<void(float)> action;

  ParticleInfo(std::string path, engine::Ref<engine::Transform> parent, const engine::Vector3& pos,
               int sortGroup, float destroyTime, bool autoDestroy = true,
               std::function<void(float)> action = nullptr)
      : path(std::move(path)),
        parent(std::move(parent)),
        pos(pos),
        sortGroup(sortGroup),
        destroyTime(destroyTime),
        autoDestroy(autoDestroy),
        action(std::move(action)) {}
};
