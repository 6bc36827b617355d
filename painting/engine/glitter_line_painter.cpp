/*
 * Stamps a tiled source picture through the clip pass, using the pen texture as the brush shape.
 * SetCurType builds the pen and mask materials; before a stamp, UpdateDrawingSate tells the shader
 * where the stamp and canvas lie.
 */
#include "painting/engine/glitter_line_painter.h"

#include "engine/core/transform.h"

namespace SkeletonPainter {

void GlitterLinePainter::SetCurType() {
  SetShader(FindShader(kShader));
  TexturePainter::SetCurType();
  // The blend values are written only when InitMaskPen reports true.
  if (InitMaskPen(m_maskPen)) {
    m_penMat->SetFloat("_BlendDst", kBlendOneMinusSrcAlpha);
    m_penMat->SetFloat("_FactorA", 1);
    m_penMat->SetFloat("_BlendSrc", kBlendSrcAlpha);
  }
}

engine::Vector4 GlitterLinePainter::CanvasVector() const {
  // For a 1000 by 600 canvas at local height 0.5 this gives left -500, top 300 + 100 = 400, width
  // 1000 and height 600.
  return {-m_canvasSize.x / 2, m_canvasSize.y / 2 + 200 * transform()->LocalPosition().y, m_canvasSize.x,
          m_canvasSize.y};
}

void GlitterLinePainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  mat->SetColor(engine::Color::White());
  if (engine::Texture* source = m_sourceTex.Get()) {
    // A 1024 wide canvas with a 256 wide source repeats it 4 times. Without a source the tile
    // values keep their last setting.
    mat->SetFloat("_TileX", m_canvasSize.x / static_cast<float>(source->Width()));
    mat->SetFloat("_TileY", m_canvasSize.y / static_cast<float>(source->Height()));
  }
  mat->SetVector("_Rect", {stamp.x, stamp.y, stamp.width, stamp.height});
  mat->SetVector("_Canvas", CanvasVector());
  mat->SetTexture("_BrushTex", m_sourceTex.Get());
}

bool GlitterLinePainter::ClipClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera,
                                       engine::Rect& stamp) {
  engine::Texture* penTex = nullptr;
  if (!AcceptTouchDown(screenPosition, camera, penTex, stamp)) return false;
  BeginPixelDraw();
  UpdateDrawingSate(m_penMat.Get(), stamp);
  ClipStamp(stamp, penTex, m_penMat.Get(), m_maskPen.Get());
  EndPixelDraw();
  return true;
}

void GlitterLinePainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  engine::Rect stamp;
  ClipClickDraw(screenPosition, camera, stamp);
}

}  // namespace SkeletonPainter
