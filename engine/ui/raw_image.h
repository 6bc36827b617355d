#pragma once
// A graphic that shows a texture, or the part of it that its uv rectangle selects.
//
// The texture is a Texture of the renderer, held as an engine object (see Image).

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
 public:
  // The part of the texture shown, in 0..1 texture coordinates.
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  template <class T = Texture>
  T* texture() const {
    return dynamic_cast<T*>(texture_.Get());
  }
  template <class T = Texture>
  void SetTexture(T* texture) {
    texture_ = Ref<Object>(texture);
  }

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("texture", texture_);
    v("uvRect", uvRect);
  }

 private:
  Ref<Object> texture_;
};

}  // namespace engine
