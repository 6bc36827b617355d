/*
 * Draws a stroke in two layers, wide tinted halos and then narrow white cores. A press clears the
 * segment cache and seeds it with its own stamp; each drag segment then draws its halos, repaints
 * the cached cores and joins the cache. The pen material carries the changing colour, while a
 * white copy of it draws the cores.
 */
#include "painting/engine/glow_line_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/asset_store.h"
#include "engine/render/graphics.h"

namespace SkeletonPainter {

void GlowLinePainter::SetPenColors(const ColorList& colors) {
  TexturePainter::SetPenColors(colors);
  // A new colour list starts its cycle from the beginning, so an old index is not applied to a
  // list of another length.
  m_colorfulIndex = 0;
  m_colorfulTime = 0;
}

void GlowLinePainter::SetCurType() {
  SetShader(FindShader(kDrawLineShader));
  // Picked before the base setup runs, so that setup already sees the first colour.
  if (!m_penColors.empty()) m_penColor = m_penColors.front();
  TexturePainter::SetCurType();
  // The earlier copy is destroyed before its replacement is made, so repeated calls do not pile up
  // materials.
  if (engine::Material* old = m_matLight.Get()) engine::Object::DestroyImmediate(old);
  m_matLight = engine::AssetStore::Create<engine::Material>(*m_penMat.Get());
  Own(m_matLight.Get());
  m_matLight->SetColor(engine::Color::White());
}

void GlowLinePainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)stamp;
  // Runs once per stamp and may change m_penColor, so colour can shift within a single segment.
  CycleColor(m_colorfulIndex, m_colorfulTime);
  mat->SetColor(m_penColor);
}

engine::Texture* GlowLinePainter::CoreTexture() const {
  if (m_penTexs.size() < 2 || !m_penTexs[MLightTexIndex]) return nullptr;
  return m_penTexs[MPenTexIndex].Get();
}

void GlowLinePainter::DrawGlow(const engine::Rect& s, engine::Texture* texture, engine::Material* mat) {
  // Keeps the centre: a 10 by 10 stamp at (100, 100) has its centre at (105, 105), so the halo
  // starts at (75, 75) and is 60 by 60.
  engine::Graphics::DrawTexture({s.x + s.width / 2 - 3 * s.width, s.y + s.height / 2 - 3 * s.height, 6 * s.width,
                                 6 * s.height},
                                texture, mat);
}

void GlowLinePainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  engine::Texture* core = CoreTexture();
  if (!core) return;
  engine::Vector2 uv;
  if (!TouchToUV(screenPosition, camera, uv)) return;
  engine::Rect stamp = StampAtUV(core, uv);
  if (!OnCanvas(stamp)) return;
  // Called only after the touch has passed the tests above, so a refused touch does not use up a
  // colour.
  OnAcceptedTouchDown();
  engine::Material* pen = m_penMat.Get();
  BeginPixelDraw();
  engine::RenderTexture::SetActive(m_rt.Get());
  UpdateDrawingSate(pen, stamp);
  DrawGlow(stamp, m_penTexs[MLightTexIndex].Get(), pen);
  engine::Graphics::DrawTexture(stamp, core, m_matLight.Get());
  engine::RenderTexture::SetActive(m_PMRt.Get());
  if (m_drawParticle)
    engine::Graphics::DrawTexture(stamp, core, pen);
  else
    DrawInColor(stamp, core, pen, DMaskC);
  EndPixelDraw();
  // Drops the previous stroke's segments; otherwise their cores would be repainted over this one.
  m_listLightCache.clear();
  AddCache({stamp});
}

void GlowLinePainter::Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) {
  engine::Texture* core = CoreTexture();
  DirectStroke(core, screenPosition, camera, m_penMat.Get(),
               [&](const engine::Vector3& p, const engine::Vector3& previous) {
                 LerpDraw(core, p, previous, drawOutside, m_penMat.Get());
               });
}

// Needs a pen that has texture 1, as CoreTexture checks. The segment's halos are all drawn before
// any core, and since a wide halo can cover cores of earlier segments, those are painted again
// afterwards.
void GlowLinePainter::LerpDraw(engine::Texture* penTex, const engine::Vector3& current,
                               const engine::Vector3& previous, bool drawOutside, engine::Material* mat) {
  float length = std::hypot(current.x - previous.x, current.y - previous.y);
  if (!(length > 0)) return;
  engine::Texture* halo = m_penTexs[MLightTexIndex].Get();
  std::vector<engine::Rect> segment;
  ForEachStamp(penTex, current, previous, length, drawOutside, [&](const engine::Rect& stamp) {
    UpdateDrawingSate(mat, stamp);
    DrawGlow(stamp, halo, mat);
    rects.push_back(stamp);
    segment.push_back(stamp);
  });
  // Cores over the halos: the cached segments, oldest first, then this one.
  for (const std::vector<engine::Rect>& cached : m_listLightCache)
    engine::Graphics::DrawTextures(cached, penTex, m_matLight.Get());
  engine::Graphics::DrawTextures(segment, penTex, m_matLight.Get());
  // The list is moved away here, so it has to come after the last use of segment.
  AddCache(std::move(segment));
}

// Trims only what later segments repaint; the stamps themselves are already drawn. From 15 stamps,
// indexes 4 to 13 are kept. A seventh list pushes out the oldest, and an empty list takes a place
// too.
void GlowLinePainter::AddCache(std::vector<engine::Rect> list) {
  if (list.size() > static_cast<size_t>(MaxRectNumOfFrame)) {
    // The ten stamps before the last one.
    std::vector<engine::Rect> kept(list.end() - MaxRectNumOfFrame - 1, list.end() - 1);
    list = std::move(kept);
  }
  m_listLightCache.push_back(std::move(list));
  if (m_listLightCache.size() > static_cast<size_t>(MaxFrameNumOfCache)) m_listLightCache.erase(m_listLightCache.begin());
}

void SimpleColorGlowLinePainter::SetPenColors(const ColorList& colors) {
  GlowLinePainter::SetPenColors(colors);
  // This class declares its own m_colorfulIndex, separate from the base's, so the base call does
  // not reset it.
  m_colorfulIndex = 0;
}

// Leaves the material untouched, so stamps do not advance the colour; OnAcceptedTouchDown does
// that once per press.
void SimpleColorGlowLinePainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)mat;
  (void)stamp;
}

}  // namespace SkeletonPainter
