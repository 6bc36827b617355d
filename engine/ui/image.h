#pragma once
// A graphic that shows a sprite (or a plain coloured rectangle without one).
//
// The sprite is a Sprite of the renderer; it is held as an engine object so that this layer does
// not depend on the renderer to build. Read it with the renderer's header included:
//   engine::Sprite* s = image->sprite();

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
 public:
  // Simple stretches the whole sprite over the rectangle; Sliced keeps the sprite's borders at
  // their size and stretches its middle; Tiled draws as Sliced does. Filled draws as Simple does,
  // cut to the left share `fillAmount` of the rectangle.
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  Type type = Type::Simple;
  // The shown share of a Filled image, 0 to 1, from the left.
  float fillAmount = 1.0f;

  template <class S = Sprite>
  S* sprite() const {
    return dynamic_cast<S*>(sprite_.Get());
  }
  template <class S = Sprite>
  void SetSprite(S* sprite) {
    sprite_ = Ref<Object>(sprite);
  }

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("sprite", sprite_);
    v("type", type);
    v("fillAmount", fillAmount);
  }

 private:
  Ref<Object> sprite_;
};

}  // namespace engine
