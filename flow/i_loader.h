#pragma once
// What produces and releases a view's scene object.

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace Framework {

class ILoader {
 public:
  virtual ~ILoader() = default;
  // The object it has produced, or none.
  virtual engine::GameObject* target() const = 0;
  virtual bool isLoaded() const = 0;
  // A load or unload is in progress. A loader whose routine is stopped half-way must not stay
  // working, or the view's next load or unload would wait for it for ever.
  virtual bool isWorking() const = 0;
  virtual engine::Routine Load() = 0;
  virtual engine::Routine Unload() = 0;
};

}  // namespace Framework
