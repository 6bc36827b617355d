/*
 * Swaps the picture of the object's RawImage for a copy whose corners fade to transparent. Refresh
 * runs at every LateUpdate but makes a new copy only when the image shows another texture or the
 * radii changed. The component owns that copy, and destroys it when a newer one replaces it or
 * when it is itself destroyed.
 */
#include "engine/render/rounded_corners.h"

#include <algorithm>
#include <cmath>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RoundedCorners::SetRadius(float topLeft, float topRight, float bottomRight, float bottomLeft) {
  radius_ = Vector4(topLeft, topRight, bottomRight, bottomLeft);
}

void RoundedCorners::LateUpdate() { Refresh(); }

void RoundedCorners::OnDestroy() {
  if (Texture2D* copy = rounded_.Get()) Object::Destroy(copy);
}

void RoundedCorners::Refresh() {
  RawImage* image = gameObject()->GetComponent<RawImage>();
  if (!image) return;
  Texture2D* shown = image->texture<Texture2D>();
  if (!shown || (shown == rounded_.Get() && applied_ == radius_)) return;
  // A texture other than the own copy was set from outside and becomes the new source. Rounding
  // starts from the source each time, so a smaller radius brings back corners that a larger one
  // had cut.
  if (shown != rounded_.Get()) source_ = shown;
  Texture2D* source = source_.Get();
  if (!source) return;
  // The radii are in units of the element; the picture may have more or fewer pixels.
  float scale = 1.0f;
  // A picture 256 pixels wide on an element 128 units wide gives a scale of 2, so a radius of 10
  // units becomes 20 pixels. Without a width the radii count as pixels.
  if (auto* rect = gameObject()->GetComponent<RectTransform>(); rect && rect->rect().width > 0.0f)
    scale = static_cast<float>(source->Width()) / rect->rect().width;
  Texture2D* copy = Round(*source, radius_ * scale);
  // An unreadable source gives no copy; the image keeps its texture and the next LateUpdate tries
  // again.
  if (!copy) return;
  if (Texture2D* old = rounded_.Get()) Object::Destroy(old);
  rounded_ = copy;
  applied_ = radius_;
  image->SetTexture(copy);
}

Texture2D* RoundedCorners::Round(const Texture2D& source, const Vector4& r) {
  if (!source.IsReadable()) return nullptr;
  const int w = source.Width(), h = source.Height();
  std::vector<Color32> pixels = source.GetPixels32();
  // Half the shorter side at most, so that neighbouring corners cannot overlap: 20 for a picture
  // of 100 by 40.
  const float limit = 0.5f * static_cast<float>(std::min(w, h));
  // Rows run bottom-up: the top corners are at high y.
  const float radii[4] = {std::clamp(r.x, 0.0f, limit), std::clamp(r.y, 0.0f, limit), std::clamp(r.z, 0.0f, limit),
                          std::clamp(r.w, 0.0f, limit)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const bool left = px < 0.5f * static_cast<float>(w), top = py > 0.5f * static_cast<float>(h);
      // The indices follow SetRadius: top left, top right, bottom right, bottom left.
      const float radius = radii[top ? (left ? 0 : 1) : (left ? 3 : 2)];
      if (radius <= 0.0f) continue;
      const float cx = left ? radius : static_cast<float>(w) - radius;
      const float cy = top ? static_cast<float>(h) - radius : radius;
      const bool inCorner = (left ? px < cx : px > cx) && (top ? py > cy : py < cy);
      if (!inCorner) continue;
      const float distance = std::hypot(px - cx, py - cy);
      // The edge fades over one pixel: with a radius of 10, a pixel centre 9.5 away keeps all its
      // alpha, one at 10 half, one at 10.5 none.
      const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
      Color32& p = pixels[static_cast<size_t>(y) * w + x];
      // Scaling the alpha keeps transparency the picture already had: 200 at half coverage becomes
      // 100.
      p.a = static_cast<uint8_t>(std::lround(p.a * coverage));
    }
  }
  auto* copy = AssetStore::Create<Texture2D>(w, h, TextureFormat::RGBA32, false);
  copy->SetPixels32(pixels);
  copy->Apply(false);
  copy->SetName(source.Name());
  return copy;
}

}  // namespace engine
