/*
 * A press and a drag step both end in Fill, which ignores the touch position and floods the paint
 * texture first, then the particle mask with MaskColor.
 */
#include "painting/engine/bucket_painter.h"

#include "engine/render/gl.h"

namespace SkeletonPainter {

void BucketPainter::SetCurType() {
  SetShader(FindShader(kDrawLineShader));
  TexturePainter::SetCurType();
}

void BucketPainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)stamp;
  mat->SetColor(m_penColor);
}

void BucketPainter::Fill() {
  // The clear sits between BeginClip and EndClip on the same target, so each texture gets its own
  // clip pass.
  BeginClip(m_rt.Get());
  engine::GL::Clear(false, true, m_penColor);
  EndClip(m_rt.Get());
  BeginClip(m_PMRt.Get());
  engine::GL::Clear(false, true, MaskColor());
  EndClip(m_PMRt.Get());
  // Leaves no render texture active, so later drawing does not land in the mask.
  engine::RenderTexture::SetActive(nullptr);
}

void BucketPainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  (void)screenPosition;
  (void)camera;
  Fill();
}

void BucketPainter::Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) {
  (void)screenPosition;
  (void)camera;
  (void)drawOutside;
  Fill();
}

}  // namespace SkeletonPainter
