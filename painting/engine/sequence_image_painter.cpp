/*
 * Strews pictures along a stroke, or sets a single one at a touch-down in the sticker kind. For a
 * strewn picture, PrepareSquare draws a random angle and works out tiling and offsets,
 * UpdateDrawingSate passes them to the material, and the square is stamped and recorded in rects.
 * dragLength decides which segments carry pictures, and preIndex keeps the last pick. The sticker
 * kind keeps the setup but empties the methods for turning and dragging.
 */
#include "painting/engine/sequence_image_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/graphics.h"

namespace SkeletonPainter {

void SequenceImagePainter::SetCurType() {
  SetShader(FindShader(kDrawImageLineShader));
  TexturePainter::SetCurType();
  if (InitMaskPen(m_maskPen)) {
    m_penMat->SetFloat("_BlendDst", kBlendOneMinusSrcAlpha);
    m_penMat->SetFloat("_FactorA", 1);
    m_penMat->SetFloat("_BlendSrc", kBlendSrcAlpha);
  }
}

void SequenceImagePainter::ResetValue() {
  engine::Material* pen = m_penMat.Get();
  if (!pen) return;
  pen->SetFloat("_Angle", 0);
  pen->SetFloat("_TileX", 1);
  pen->SetFloat("_TileY", 1);
  pen->SetFloat("_OffsetX", 0);
  pen->SetFloat("_OffsetY", 0);
}

void SequenceImagePainter::OnDestroy() {
  ResetValue();
  TexturePainter::OnDestroy();
}

void SequenceImagePainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& square) {
  (void)square;
  // Turning may have been switched off since the last stamp, so the old values are cleared here
  // rather than left on the material.
  if (!m_imgRotate) {
    ResetValue();
    return;
  }
  mat->SetFloat("_Angle", m_rotateAngle);
  mat->SetFloat("_TileX", m_tileX);
  mat->SetFloat("_TileY", m_tileY);
  mat->SetFloat("_OffsetX", m_offsetX);
  mat->SetFloat("_OffsetY", m_offsetY);
}

float SequenceImagePainter::PrepareSquare(engine::Texture* picture) {
  float w = m_brushScale * static_cast<float>(picture->Width());
  float h = m_brushScale * static_cast<float>(picture->Height());
  // A square with the diagonal as its side holds the picture at any angle. A 3 x 4 picture at
  // scale 1 gives g = 5, tiling 5/3 and 5/4, and offsets 2/6 and 1/8, which is the border on each
  // side as a share of the picture. Width, height and brush scale must not be 0, as w and h are
  // divided by.
  float g = std::sqrt(w * w + h * h);
  m_rotateAngle = engine::Random::Range(minAngleZ, maxAngleZ);
  m_tileX = g / w;
  m_tileY = g / h;
  m_offsetX = (g - w) / (2 * w);
  m_offsetY = (g - h) / (2 * h);
  return g;
}

void SequenceImagePainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  if (!CurrentPenTexture()) return;
  engine::Vector2 uv;
  if (!TouchToUV(screenPosition, camera, uv)) return;
  dragLength = 0;
  int i = engine::Random::Range(0, static_cast<int>(m_penTexs.size()));
  preIndex = m_penTexIndex = i;
  engine::Texture* picture = m_penTexs[static_cast<size_t>(i)].Get();
  if (!picture) return;
  float g = PrepareSquare(picture);
  // The uv runs upwards and canvas y downwards, hence 1 - uv.y: on a 64 x 64 canvas, uv (0.25,
  // 0.75) centres the square at (16, 16).
  engine::Rect square{uv.x * m_canvasSize.x - g / 2, (1 - uv.y) * m_canvasSize.y - g / 2, g, g};
  if (!OnCanvas(square)) return;
  BeginPixelDraw();
  m_penMat->SetColor(engine::Color::White());
  UpdateDrawingSate(m_penMat.Get(), square);
  ClipStamp(square, picture, m_penMat.Get(), m_maskPen.Get());
  EndPixelDraw();
  rects.push_back(square);
}

void SequenceImagePainter::LerpDraw(engine::Texture* penTex, const engine::Vector3& current,
                                    const engine::Vector3& previous, bool drawOutside, engine::Material* mat) {
  float dx = current.x - previous.x, dy = current.y - previous.y;
  float d = std::sqrt(dx * dx + dy * dy);
  if (!(d > 0)) return;
  float s = m_drawLerpDamp * m_brushScale * static_cast<float>(std::min(penTex->Width(), penTex->Height()));
  // With a step of 0, as at brush scale 0, t would never advance and the loop would not end.
  if (!(s > 0)) return;
  dragLength += d;
  int count = static_cast<int>(m_penTexs.size());
  for (float t = 0; t < d; t += s) {
    // The length is added once per segment, so with a rate above 0 a segment tries pictures at all
    // of its steps or at none. At a rate of 8, a length of 5 plus a segment of 4 gives 9: the
    // first step sets it to 0, and later steps pass because 0 is let through. The next segment
    // adds its own length first and must reach the rate again.
    if (dragLength >= m_changeRate)
      dragLength = 0;
    else if (dragLength != 0)
      continue;
    int i = PickIndex(0, count, preIndex);
    preIndex = m_penTexIndex = i;
    engine::Texture* picture = m_penTexs[static_cast<size_t>(i)].Get();
    if (!picture) continue;
    float g = PrepareSquare(picture);
    engine::Rect square{previous.x + dx * t / d - g / 2, previous.y + dy * t / d - g / 2, g, g};
    if (!drawOutside && !OnCanvas(square)) continue;
    UpdateDrawingSate(m_penMat.Get(), square);
    engine::Graphics::DrawTexture(square, picture, mat);
    rects.push_back(square);
  }
}

// Stickers never call PrepareSquare, so there are no turning values to pass on.
void StickerPainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)mat;
  (void)stamp;
}

void StickerPainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  if (!CurrentPenTexture()) return;
  engine::Vector2 uv;
  if (!TouchToUV(screenPosition, camera, uv)) return;
  // This is a plain random pick that ignores preIndex, so two stickers in a row may show the same
  // picture.
  int i = engine::Random::Range(0, static_cast<int>(m_penTexs.size()));
  preIndex = m_penTexIndex = i;
  engine::Texture* picture = m_penTexs[static_cast<size_t>(i)].Get();
  if (!picture) return;
  engine::Rect stamp = StampAtUV(picture, uv);
  if (!OnCanvas(stamp)) return;
  BeginPixelDraw();
  m_penMat->SetColor(engine::Color::White());
  ClipStamp(stamp, picture, m_penMat.Get(), m_maskPen.Get());
  EndPixelDraw();
  rects.push_back(stamp);
}

void StickerPainter::Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) {
  (void)screenPosition;
  (void)camera;
  (void)drawOutside;
}

void StickerPainter::LerpDraw(engine::Texture* penTex, const engine::Vector3& current,
                              const engine::Vector3& previous, bool drawOutside, engine::Material* mat) {
  (void)penTex;
  (void)current;
  (void)previous;
  (void)drawOutside;
  (void)mat;
}

}  // namespace SkeletonPainter
