#pragma once
// Rounds the corners of the raw image on the same object, each corner by its own radius (in
// units of the element's rectangle): the picture shown is replaced by a copy whose pixels outside
// the rounded outline are clear, with an anti-aliased edge. A new picture set on the image is
// rounded again in the next late update; the copies are the component's own.
//
// It lives beside the textures, since the user interface layer does not reach pixels.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture2D;

class RoundedCorners : public Behaviour {
 public:
  // Top-left, top-right, bottom-right, bottom-left.
  void SetRadius(float topLeft, float topRight, float bottomRight, float bottomLeft);
  void SetRadius(float all) { SetRadius(all, all, all, all); }
  Vector4 Radius() const { return radius_; }

  void LateUpdate() override;
  void OnDestroy() override;

  // A copy of `source` with its corners (radii in the source's pixels) cleared; none for a
  // picture whose pixels cannot be read.
  static Texture2D* Round(const Texture2D& source, const Vector4& radiusInPixels);

  template <class V>
  void VisitFields(V& v) {
    v("radius", radius_);
  }

 private:
  void Refresh();
  Vector4 radius_{0.0f, 0.0f, 0.0f, 0.0f};
  Ref<Texture2D> source_;
  Ref<Texture2D> rounded_;
  Vector4 applied_{-1.0f, -1.0f, -1.0f, -1.0f};
};

}  // namespace engine
