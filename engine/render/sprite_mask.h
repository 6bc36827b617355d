#pragma once
// A sprite's shape as a mask: renderers whose mask interaction asks for it are drawn only inside
// or only outside it. With a custom range it masks only the renderers sorted after its back
// bound and up to its front bound; otherwise it masks every renderer.

#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask final : public Renderer {
 public:
  Sprite* sprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* sprite) { sprite_ = sprite; }
  // Pixels of the sprite less opaque than this leave the mask open.
  float AlphaCutoff() const { return alphaCutoff_; }
  void SetAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }

  bool IsCustomRangeActive() const { return isCustomRangeActive_; }
  void SetIsCustomRangeActive(bool active) { isCustomRangeActive_ = active; }
  int FrontSortingLayerID() const { return frontSortingLayerID_; }
  void SetFrontSortingLayerID(int id) { frontSortingLayerID_ = id; }
  int FrontSortingOrder() const { return frontSortingOrder_; }
  void SetFrontSortingOrder(int order) { frontSortingOrder_ = order; }
  int BackSortingLayerID() const { return backSortingLayerID_; }
  void SetBackSortingLayerID(int id) { backSortingLayerID_ = id; }
  int BackSortingOrder() const { return backSortingOrder_; }
  void SetBackSortingOrder(int order) { backSortingOrder_ = order; }

  // Whether the renderer's sorting layer and order fall in the mask's range: above the back
  // bound (excluded) and up to the front bound (included); always without a custom range.
  bool CoversSortingOf(const Renderer& renderer) const;

  // The sprite's box in world space; a zero box at the object without a sprite.
  Bounds bounds() const override;

  template <class V>
  void VisitFields(V& v) {
    Renderer::VisitFields(v);
    v("sprite", sprite_);
    v("alphaCutoff", alphaCutoff_);
    v("isCustomRangeActive", isCustomRangeActive_);
    v("frontSortingLayerID", frontSortingLayerID_);
    v("frontSortingOrder", frontSortingOrder_);
    v("backSortingLayerID", backSortingLayerID_);
    v("backSortingOrder", backSortingOrder_);
  }

 private:
  Ref<Sprite> sprite_;
  float alphaCutoff_ = 0.2f;
  bool isCustomRangeActive_ = false;
  int frontSortingLayerID_ = 0;
  int frontSortingOrder_ = 0;
  int backSortingLayerID_ = 0;
  int backSortingOrder_ = 0;
};

}  // namespace engine
