#pragma once
// What a painter does with touches: the operations the painter manager forwards to it.

#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace SkeletonPainter {

class ITexturePainter {
 public:
  virtual ~ITexturePainter() = default;

  virtual void Init() = 0;
  // Picks the reference colour of the region under the touch; true when the touch may paint.
  virtual bool ColorTest(const engine::Vector3& screenPosition, engine::Camera* camera) = 0;
  virtual void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) = 0;
  virtual void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) = 0;
  virtual void EndDraw() = 0;
  virtual void ClearCanvas() = 0;
  // Pastes the picture at its own size, centred on the touch.
  virtual void ClickDraw(const engine::Vector3& screenPosition, engine::Texture2D* picture, engine::Camera* camera) = 0;
};

}  // namespace SkeletonPainter
