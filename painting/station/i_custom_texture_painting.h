#pragma once
// What a station painter does with the pen's tip: the operations the station's painter manager
// forwards to it. A position is a world position.

#include "engine/math/vector3.h"

namespace engine {
class Texture2D;
}  // namespace engine

class ICustomTexturePainting {
 public:
  virtual ~ICustomTexturePainting() = default;

  virtual void Init() = 0;
  // Picks the reference colour of the region under the position; true when it may paint.
  virtual bool ColorTest(const engine::Vector3& screenPos) = 0;
  virtual void ClickDraw(const engine::Vector3& screenPos) = 0;
  virtual void Drawing(const engine::Vector3& screenPos, bool drawOutside) = 0;
  virtual void EndDraw() = 0;
  virtual void ClearCanvas() = 0;
  virtual void ClickDraw(const engine::Vector3& screenPos, engine::Texture2D* picture) = 0;
};
