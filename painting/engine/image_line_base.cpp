/*
 * Paints strokes that join a continuous line of pen texture 0 with larger pictures taken from the
 * other pen textures. A touch-down stamps texture 0 into the paint texture and then into a mask. A
 * drag lays the line for a segment and then lets PlacePicture add that segment's length to
 * dragLength until a picture is due. Subclasses choose the picture's centre through CalcImagePos.
 * SetCurType has to come before painting, since it makes imageMat, the material the pictures are
 * drawn with.
 */
#include "painting/engine/image_line_base.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/graphics.h"

namespace SkeletonPainter {

void ImageLineBase::SetCurType() {
  SetShader(FindShader(kDrawLineShader));
  TexturePainter::SetCurType();
  if (InitMaskPen(m_maskPen)) m_penMat->SetFloat("_FactorA", 1);
  if (!imageMat)
    InitMat(imageMat, FindShader(kDrawImageLineShader), m_penColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 1, 0.01f);
}

void ImageLineBase::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)stamp;
  mat->SetColor(m_penColor);
}

float ImageLineBase::RandomDiscrete() const { return engine::Random::Range(m_discrete.x, m_discrete.y); }

float ImageLineBase::RandomSide() { return engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f; }

void ImageLineBase::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  if (!CurrentPenTexture() || !m_penTexs[0]) return;
  engine::Texture* line = m_penTexs[0].Get();
  engine::Vector2 uv;
  if (!TouchToUV(screenPosition, camera, uv)) return;
  engine::Rect stamp = StampAtUV(line, uv);
  if (!OnCanvas(stamp)) return;
  BeginPixelDraw();
  UpdateDrawingSate(m_penMat.Get(), stamp);
  engine::RenderTexture::SetActive(m_rt.Get());
  engine::Graphics::DrawTexture(stamp, line, m_penMat.Get());
  engine::RenderTexture::SetActive(m_PMRt.Get());
  DrawInColor(stamp, line, m_maskPen.Get(), MaskColor());
  EndPixelDraw();
}

void ImageLineBase::Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) {
  if (!CurrentPenTexture() || !m_penTexs[0]) return;
  // PlacePicture moves m_penTexIndex to the picture it picked, so the line's texture is read from
  // slot 0 by number.
  engine::Texture* line = m_penTexs[0].Get();
  DirectStroke(line, screenPosition, camera, m_penMat.Get(),
               [&](const engine::Vector3& p, const engine::Vector3& previous) {
                 LerpDraw(line, p, previous, drawOutside, m_penMat.Get());
                 PlacePicture(p, previous, drawOutside);
               });
}

void ImageLineBase::PlacePicture(const engine::Vector3& p, const engine::Vector3& previous, bool drawOutside) {
  float c = std::hypot(p.x - previous.x, p.y - previous.y);
  dragLength += c;
  int count = static_cast<int>(m_penTexs.size());
  // At a change rate of 40, segments of 15 bring dragLength to 15, 30 and 45, and the third one
  // places a picture. Fewer than two textures leave nothing to place, as slot 0 belongs to the
  // line.
  if (!(dragLength >= m_changeRate || dragLength == 0) || count < 2) return;
  // Starting again at 1 rather than 0 keeps a resting finger from placing a picture on every call,
  // because a length of 0 counts as due in the test above.
  dragLength = 1;
  int i = PickIndex(1, count, preIndex);
  preIndex = m_penTexIndex = i;
  engine::Texture* picture = m_penTexs[static_cast<size_t>(i)].Get();
  if (!picture) return;
  float w = 3 * m_brushScale * static_cast<float>(picture->Width());
  float h = 3 * m_brushScale * static_cast<float>(picture->Height());
  engine::Vector2 centre = CalcImagePos(p, previous, static_cast<float>(i), w, h, c);
  engine::Rect rect{centre.x - w / 2, centre.y - h / 2, w, h};
  // A picture off the canvas is not drawn, though its index is used up.
  if (!drawOutside && !OnCanvas(rect)) return;
  UpdateDrawingSate(imageMat.Get(), rect);
  engine::Graphics::DrawTexture(rect, picture, imageMat.Get());
  rects.push_back(rect);
}

}  // namespace SkeletonPainter
