#pragma once
// A large sprite that drops its picture while it lies far outside the view: it shows the first
// sprite of its runtime atlas only while the clipping manager finds it valid, and nothing before
// the first valid check.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/i_renderer_clipper.h"

namespace Sandbox {

class SpriteRendererClipper : public engine::Behaviour, public IRendererClipper {
 public:
  // Content path of the runtime sprite atlas whose first sprite the renderer shows.
  std::string spritePath;
  // Only the size is used: the drawn sprite in world units.
  engine::Rect rendererRect;
  // From the object's world position to the lower left corner of the drawn sprite.
  engine::Vector2 rendererOffset;

  template <class V>
  void VisitFields(V& v) {
    v("spritePath", spritePath);
    v("rendererRect", rendererRect);
    v("rendererOffset", rendererOffset);
  }

  engine::Rect GetRendererRect() override;
  void Cull(const engine::Rect& clipRect, bool valid) override;
  // Adds the atlas path, when there is one, to what the object's template needs; the list's
  // earlier entries stay, so a caller may collect several components' assets in one list.
  void GetRequiredAssets(std::vector<std::string>& assets) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::SpriteRenderer> _sr;
};

}  // namespace Sandbox
