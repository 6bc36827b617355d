/*
 * Paints brush stamps onto a canvas made of three render textures of equal size. Draw turns a
 * world position into evenly spaced stamps and puts them into the draw texture, which is then
 * rendered with the current colour or picture into the temp texture; erasing works on the canvas
 * texture directly and patterns go straight into the temp one. The mesh's material is given all
 * three. Update merges the temp texture into the canvas whenever mode, colour or scratch picture
 * changes, and it starts a new path at each mouse press or release. Awake must have run before
 * anything is drawn.
 */
#include "painting/tools/paint.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/input.h"
#include "painting/engine/texture2d_io.h"

namespace {

constexpr std::string_view kTag = "Paint";

// A shader name that is not found is registered on the spot, so the material is always created
// from a looked-up or newly registered shader.
engine::Material* MakeMaterial(const char* shaderName) {
  engine::Shader* shader = engine::Shader::Find(shaderName);
  if (!shader) shader = engine::Shader::Register(shaderName, nullptr);
  auto* mat = engine::AssetStore::Create<engine::Material>(shader);
  mat->SetName(shaderName);
  return mat;
}

// Leaves out the square root, so limits are squared too: 1e-10 stands for a distance of 0.00001. A
// change of 0.5 in alpha alone gives 0.25.
float SquaredDifference(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da;
}

// One white pixel shared by all painters, used where the scratch material needs a texture but the
// mode has no picture. It is kept across scene loads and made again if the reference has become
// empty.
engine::Texture2D* WhiteTexture() {
  static engine::Ref<engine::Texture2D> white;
  if (!white) {
    white = engine::AssetStore::Create<engine::Texture2D>(1, 1);
    white->SetPixel(0, 0, engine::Color(1, 1, 1, 1));
    white->Apply();
    white->SetName("White");
    engine::Object::DontDestroyOnLoad(white.Get());
  }
  return white.Get();
}

}  // namespace

const engine::Color Paint::s_ClearColor{0, 0, 0, 0};

void Paint::Awake() {
  m_DrawMat = MakeMaterial("Paint/Draw");
  m_EraseMat = MakeMaterial("Paint/Erase");
  // Erasing keeps target x (1 - stamp alpha) in colour and alpha.
  m_EraseMat->SetFloat("_BlendSrc", 0);
  m_EraseMat->SetFloat("_BlendDst", 10);
  m_EraseMat->SetFloat("_BlendSrcAlpha", 0);
  m_ScratchMat = MakeMaterial("Paint/Scratch");
  m_RenderTempToCanvasMat = MakeMaterial("Paint/Canvas");
  m_RenderTempToCanvasMat->SetFloat("_BlendSrc", 1);
  m_RenderTempToCanvasMat->SetFloat("_BlendDst", 0);
  m_ClearTexMat = MakeMaterial("Paint/CoverTexture");

  m_MeshFilter = gameObject()->GetOrAddComponent<engine::MeshFilter>();
  m_MeshRenderer = gameObject()->GetOrAddComponent<engine::MeshRenderer>();
  m_Mesh = engine::AssetStore::Create<engine::Mesh>();
  m_Mesh->SetName("Paint");
  m_MeshFilter->SetSharedMesh(m_Mesh.Get());
  m_CanvasMat = MakeMaterial("Paint/Canvas");
  m_MeshRenderer->SetSharedMaterial(m_CanvasMat.Get());
  m_MeshRenderer->SetSortingOrder(sortingOrder_);

  // Start equal to the current values, so that the first Update does not take them for a change.
  m_LastMode = mode;
  m_LastBrushColor = brushColor;
  m_LastScratchTexture = scratchTexture;
  // An assigned brush wins over the resource file. With neither, the modes that stamp the brush
  // draw nothing; Pattern does not need it.
  if (!brushTexture)
    if (std::optional<std::filesystem::path> file = engine::Resources::FindFile(kBrushResource))
      brushTexture = SkeletonPainter::Texture2DIO::LoadTexture2DByIO(file->string());
  if (!drawCamera) drawCamera = engine::Camera::main();
  // Called with the mode it already has, for the sake of the colour rule that SetMode applies to
  // the scratch modes.
  SetMode(mode);
  Initialize();
}

void Paint::OnDestroy() {
  // The pooled textures go back for other painters.
  DestroyRenderTexture(m_CanvasRt);
  DestroyRenderTexture(m_DrawRt);
  DestroyRenderTexture(m_TempRt);
  // Awake created these and the mesh for this painter, outside the pool, so they are destroyed
  // rather than released.
  for (engine::Ref<engine::Material>* m :
       {&m_DrawMat, &m_EraseMat, &m_ScratchMat, &m_RenderTempToCanvasMat, &m_ClearTexMat, &m_CanvasMat})
    if (*m) engine::Object::Destroy(m->Get());
  if (m_Mesh) engine::Object::Destroy(m_Mesh.Get());
}

// The sized clear comes first because it creates the textures that ClearWithTexture renders into.
// With a scratch texture the start colour goes to the material that draws the picture, and no
// longer fills the canvas.
void Paint::Initialize() {
  ClearWithNewSize(canvasWidth, canvasHeight, startCanvasColor);
  if (startClearWithScratchTexture && scratchTexture) ClearWithTexture(scratchTexture.Get(), startCanvasColor);
}

std::string Paint::sortingLayerName() const { return m_MeshRenderer ? m_MeshRenderer->SortingLayerName() : ""; }
void Paint::sortingLayerName(const std::string& name) {
  if (m_MeshRenderer) m_MeshRenderer->SetSortingLayerName(name);
}
int Paint::sortingOrder() const { return m_MeshRenderer ? m_MeshRenderer->SortingOrder() : sortingOrder_; }
// An order set before Awake is kept in the field, and Awake passes it to the renderer.
void Paint::sortingOrder(int order) {
  sortingOrder_ = order;
  if (m_MeshRenderer) m_MeshRenderer->SetSortingOrder(order);
}

engine::Mesh* Paint::CanvasMesh() const { return m_Mesh.Get(); }

// ---- Canvas textures ----

engine::RenderTexture* Paint::CreateRenderTexture() const {
  engine::RenderTexture* rt =
      engine::RenderTexture::GetTemporary(canvasWidth, canvasHeight, 0, engine::RenderTextureFormat::ARGB32);
  rt->SetUseMipMap(false);
  return rt;
}

// Takes the reference itself so that it can be emptied; a second call then does nothing, and no
// released texture stays in use.
void Paint::DestroyRenderTexture(engine::Ref<engine::RenderTexture>& texture) {
  if (texture) engine::RenderTexture::ReleaseTemporary(texture.Get());
  texture = nullptr;
}

void Paint::CreateRenderTextures() {
  DestroyRenderTexture(m_CanvasRt);
  DestroyRenderTexture(m_DrawRt);
  DestroyRenderTexture(m_TempRt);
  m_CanvasRt = CreateRenderTexture();
  m_DrawRt = CreateRenderTexture();
  m_TempRt = CreateRenderTexture();
}

void Paint::SetRenderTexturesToCanvasMaterial() {
  if (!m_CanvasMat) return;
  m_CanvasMat->SetMainTexture(m_CanvasRt.Get());
  m_CanvasMat->SetTexture("_TempTex", m_TempRt.Get());
  m_CanvasMat->SetTexture("_DrawTex", m_DrawRt.Get());
}

void Paint::ResizeCanvasMesh() {
  if (!m_Mesh) return;
  // At 100 pixels a unit, a 64 x 64 canvas spans -0.32 to 0.32 around the origin.
  // CalculatePositionInDrawTexture uses the same halves and the same scale, so change both
  // together or stamps will land beside the pointer.
  const int hw = canvasWidth / 2, hh = canvasHeight / 2;
  const float u = 0.01f;
  m_Mesh->Clear();
  m_Mesh->SetVertices({{-hw * u, -hh * u, 0}, {-hw * u, hh * u, 0}, {hw * u, hh * u, 0}, {hw * u, -hh * u, 0}});
  m_Mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  m_Mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  m_Mesh->RecalculateBounds();
}

// GL::Clear works on the active texture, so the target is made active for the call and the former
// one put back.
void Paint::ClearRenderTexture(engine::RenderTexture* destTexture, const engine::Color& color) {
  if (!destTexture) return;
  engine::RenderTexture* previous = engine::RenderTexture::Active();
  engine::RenderTexture::SetActive(destTexture);
  engine::GL::Clear(true, true, color);
  engine::RenderTexture::SetActive(previous);
}

// The source is the material's main texture, which the caller must have set and which must not be
// dest.
void Paint::RenderToRenderTexture(engine::RenderTexture* dest, engine::Material* mat, int pass) {
  if (!dest || !mat) return;
  engine::RenderTexture* previous = engine::RenderTexture::Active();
  engine::Graphics::Blit(mat->MainTexture(), dest, mat, pass);
  engine::RenderTexture::SetActive(previous);
}

void Paint::Clear(const engine::Color& color) {
  ClearRenderTexture(m_CanvasRt.Get(), color);
  ClearRenderTexture(m_TempRt.Get(), s_ClearColor);
  ClearRenderTexture(m_DrawRt.Get(), s_ClearColor);
}

// The order matters: mesh and textures read the new size, the material must let go of the released
// textures, and the clear comes last because pooled textures may still hold old pixels.
void Paint::ClearWithNewSize(int width, int height, const engine::Color& color) {
  canvasWidth = width;
  canvasHeight = height;
  ResizeCanvasMesh();
  CreateRenderTextures();
  SetRenderTexturesToCanvasMaterial();
  Clear(color);
}

void Paint::ClearWithTexture(engine::Texture* texture, const engine::Color& color) {
  ENGINE_FAIL_COND_MSG(!texture, kTag, "ClearWithTexture: no texture");
  if (canvasSizeFollowClearTexture && (texture->Width() != canvasWidth || texture->Height() != canvasHeight))
    ClearWithNewSize(texture->Width(), texture->Height(), s_ClearColor);
  else
    Clear(s_ClearColor);
  m_ClearTexMat->SetMainTexture(texture);
  m_ClearTexMat->SetColor(color);
  RenderToRenderTexture(m_CanvasRt.Get(), m_ClearTexMat.Get(), 0);
}

// Makes the pending paint permanent. Canvas and temp are combined in the draw texture and then
// copied back, since the canvas cannot be read and written in the same pass. The stamps this
// overwrites are no longer needed, because the temp texture already holds them coloured.
void Paint::RenderTempToCanvas() {
  m_RenderTempToCanvasMat->SetMainTexture(m_CanvasRt.Get());
  m_RenderTempToCanvasMat->SetTexture("_TempTex", m_TempRt.Get());
  RenderToRenderTexture(m_DrawRt.Get(), m_RenderTempToCanvasMat.Get(), 0);
  m_ClearTexMat->SetMainTexture(m_DrawRt.Get());
  // ClearWithTexture uses the same material and may have left another colour in it.
  m_ClearTexMat->SetColor(engine::Color(1, 1, 1, 1));
  RenderToRenderTexture(m_CanvasRt.Get(), m_ClearTexMat.Get(), 0);
  // Both must end up empty: the temp paint would otherwise show a second time over the canvas, and
  // old stamps would come back with the next Draw.
  ClearRenderTexture(m_TempRt.Get(), s_ClearColor);
  ClearRenderTexture(m_DrawRt.Get(), s_ClearColor);
}

// ---- Strokes ----

engine::Vector2 Paint::CalculatePositionInDrawTexture(const engine::Vector3& worldPosition) const {
  // Canvas pixels count from the lower left corner. On a 64 x 64 canvas the local point (0.1,
  // -0.2) becomes (42, 12).
  const engine::Vector3 local = transform()->InverseTransformPoint(worldPosition);
  return {local.x * 100 + static_cast<float>(canvasWidth / 2), local.y * 100 + static_cast<float>(canvasHeight / 2)};
}

// Draw divides by this value and takes a remainder with it, so it must not be 0.
unsigned Paint::Spacing() const {
  if (drawSpacing > 0) return drawSpacing;
  engine::Log::Error(kTag, "drawSpacing 0 is not a spacing; stamps are 1 pixel apart");
  return 1;
}

void Paint::Draw(const engine::Vector3& worldPosition) {
  _tempLerpPath.clear();
  lastPatternIndices_.clear();
  const engine::Vector2 p = CalculatePositionInDrawTexture(worldPosition);
  // A repeated point has distance 0, which the interpolation below would divide by. It adds no
  // stamps.
  const bool repeated = !m_DrawPathInDrawTexture.empty() && m_DrawPathInDrawTexture.back().x == p.x &&
                        m_DrawPathInDrawTexture.back().y == p.y;
  if (!repeated) {
    m_DrawPathInDrawTexture.push_back(p);
    if (m_DrawPathInDrawTexture.size() == 1) {
      _tempLerpPath.push_back(p);
    } else {
      const engine::Vector2 a = m_DrawPathInDrawTexture[m_DrawPathInDrawTexture.size() - 2];
      const float d = std::hypot(p.x - a.x, p.y - a.y);
      // r is the distance already covered since the last stamp. With spacing 4, going from x 0 to
      // 10 stamps at 4 and 8 and leaves 2; going on to 20 stamps at 12, 16 and 20 and leaves 0.
      // Without the remainder the gaps would depend on how fast the pointer moves.
      const float r = m_DrawRemainder, s = static_cast<float>(Spacing());
      const int n = static_cast<int>((d + r) / s);
      for (int i = 0; i < n; ++i) {
        const float t = std::clamp(((s - r) + static_cast<float>(i) * s) / d, 0.0f, 1.0f);
        _tempLerpPath.emplace_back(a.x + (p.x - a.x) * t, a.y + (p.y - a.y) * t);
      }
      m_DrawRemainder = std::fmod(d + r, s);
    }
  }
  // The mode can hold a number outside the enum. The path has already been extended by then, so a
  // later valid Draw continues from this point.
  const int m = static_cast<int>(mode);
  if (m < 0 || m > static_cast<int>(Mode::Pattern)) {
    engine::Log::Error(kTag, "Draw: no brush mode " + std::to_string(m) + " (0 to 4); nothing is drawn");
    return;
  }
  engine::Texture* brush = brushTexture.Get();
  // ScratchCover first removes the paint under the stamps from the canvas, using white instead of
  // the brush colour, and then goes on like Scratch.
  if (mode == Mode::ScratchCover && brush) {
    m_EraseMat->SetColor(engine::Color(1, 1, 1, 1));
    BeginDraw(m_CanvasRt.Get());
    DrawPoints(_tempLerpPath, brush, m_EraseMat.Get());
    EndDraw();
  }
  m_LastActiveRt = engine::RenderTexture::Active();
  switch (mode) {
    case Mode::Color:
    case Mode::Scratch:
    case Mode::ScratchCover:
      if (!brush) break;
      m_DrawMat->SetColor(brushColor);
      BeginDraw(m_DrawRt.Get());
      DrawPoints(_tempLerpPath, brush, m_DrawMat.Get());
      EndDraw();
      break;
    case Mode::Erase:
      if (!brush) break;
      m_EraseMat->SetColor(brushColor);
      BeginDraw(m_CanvasRt.Get());
      DrawPoints(_tempLerpPath, brush, m_EraseMat.Get());
      EndDraw();
      break;
    case Mode::Pattern: {
      if (patternTextures.empty()) break;
      m_DrawMat->SetColor(brushColor);
      const int count = static_cast<int>(patternTextures.size());
      for (const engine::Vector2& point : _tempLerpPath) {
        // Tested before an index is chosen, so points off the canvas do not use up a turn in the
        // sequence.
        if (!Inside(point)) continue;
        int index;
        if (randomizePatternTexures) {
          index = engine::Random::Range(0, count);
        } else {
          // With three textures the sequence runs 0, 1, 2, 0. An index left too high by a
          // shortened list, or a negative one, also returns to 0.
          index = m_PatternTexturesIndex + 1;
          if (index >= count || index < 0) index = 0;
          m_PatternTexturesIndex = index;
        }
        lastPatternIndices_.push_back(index);
        engine::Texture* stamp = patternTextures[static_cast<size_t>(index)].Get();
        // An empty slot still counts as its turn and stays in lastPatternIndices_, but draws
        // nothing.
        if (!stamp) continue;
        // Each point may need another texture, so the stamps cannot share a batch. They go
        // straight into the temp texture, and the pass at the end must leave this mode out, as it
        // would render the draw texture over them.
        BeginDraw(m_TempRt.Get());
        DrawPoint(point.x, point.y, stamp, brushScale, m_DrawMat.Get());
        EndDraw();
      }
      break;
    }
  }
  engine::RenderTexture::SetActive(m_LastActiveRt);
  if (mode == Mode::Color || mode == Mode::Scratch || mode == Mode::ScratchCover) {
    m_ScratchMat->SetTexture("_DrawTex", m_DrawRt.Get());
    m_ScratchMat->SetTexture("_ScratchTex",
                             mode == Mode::Color ? WhiteTexture() : static_cast<engine::Texture*>(scratchTexture.Get()));
    m_ScratchMat->SetColor("_BrushColor", brushColor);
    // The blit takes its source from the main texture, so the draw texture is set here as well as
    // under its own name.
    m_ScratchMat->SetMainTexture(m_DrawRt.Get());
    RenderToRenderTexture(m_TempRt.Get(), m_ScratchMat.Get(), 0);
  }
}

void Paint::DrawByScreenPosition(const engine::Vector2& screenPosition) {
  engine::Camera* camera = drawCamera.Get();
  ENGINE_FAIL_COND_MSG(!camera, kTag, "DrawByScreenPosition: no draw camera");
  // The depth is measured along the view direction, not straight to the canvas: a camera at z -10
  // looking along +z at a canvas at z 0 gets 10, even if it stands off to one side.
  const engine::Vector3 toPaint = transform()->Position() - camera->transform()->Position();
  const float depth = engine::Vector3::Dot(camera->transform()->Forward(), toPaint);
  Draw(camera->ScreenToWorldPoint(engine::Vector3(screenPosition.x, screenPosition.y, depth)));
}

// Tests the centre of a stamp, borders included, so a stamp near the edge may reach beyond the
// canvas.
bool Paint::Inside(const engine::Vector2& p) const {
  return p.x >= 0 && p.x <= static_cast<float>(canvasWidth) && p.y >= 0 && p.y <= static_cast<float>(canvasHeight);
}

// In the unit square of the canvas: pixel coordinates over the canvas size.
engine::Rect Paint::StampRect(float x, float y, const engine::Texture& brush, float scale) const {
  // A 4 x 4 brush at scale 1 on pixel (32, 32) of a 64 x 64 canvas starts at 30 / 64 = 0.46875 and
  // is 0.0625 wide and high.
  const float w = static_cast<float>(brush.Width()) * scale, h = static_cast<float>(brush.Height()) * scale;
  const float cw = static_cast<float>(canvasWidth), ch = static_cast<float>(canvasHeight);
  return engine::Rect((x - w / 2) / cw, (y - h / 2) / ch, w / cw, h / ch);
}

// LoadOrtho maps the target to the unit square that StampRect computes in. Every call needs its
// EndDraw to balance the matrix stack.
void Paint::BeginDraw(engine::RenderTexture* target) {
  engine::RenderTexture::SetActive(target);
  engine::GL::PushMatrix();
  engine::GL::LoadOrtho();
}

// Restores only the matrix; the texture made active by BeginDraw stays active until the caller
// changes it.
void Paint::EndDraw() { engine::GL::PopMatrix(); }

// The brush is dereferenced here, so callers check it for null first.
void Paint::DrawPoints(const std::vector<engine::Vector2>& points, engine::Texture* brush, engine::Material* mat) {
  std::vector<engine::Rect> rects;
  rects.reserve(points.size());
  for (const engine::Vector2& p : points)
    if (Inside(p)) rects.push_back(StampRect(p.x, p.y, *brush, brushScale));
  if (!rects.empty()) engine::Graphics::DrawQuadBatch(rects, brush, mat);
}

void Paint::DrawPoint(float x, float y, engine::Texture* brush, float scale, engine::Material* mat) {
  const engine::Rect rect = StampRect(x, y, *brush, scale);
  engine::Graphics::DrawQuadBatch(std::span<const engine::Rect>(&rect, 1), brush, mat);
}

// Keeps the former mode in m_LastMode, which lets Update see the difference and merge. Update then
// calls this again with the current mode, which makes the two equal.
void Paint::SetMode(Mode newMode) {
  m_LastMode = mode;
  mode = newMode;
  if ((newMode == Mode::Scratch || newMode == Mode::ScratchCover) &&
      SquaredDifference(brushColor, engine::Color(0, 0, 0, 1)) < 1e-10f)
    brushColor = engine::Color(1, 1, 1, 1);
}

void Paint::Update() {
  // Without this a new stroke would be joined to the end of the last one by a line of stamps.
  if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0)) {
    m_DrawPathInDrawTexture.clear();
    m_DrawRemainder = 0;
  }
  if (debugDraw && engine::Input::GetMouseButton(0)) {
    const engine::Vector3 p = engine::Input::MousePosition();
    DrawByScreenPosition({p.x, p.y});
  }
  if (mode != m_LastMode) {
    RenderTempToCanvas();
    SetMode(mode);
  }
  // Draw renders the whole draw texture again with the current colour, so earlier stamps must be
  // merged first: a red stroke followed by a blue one would otherwise turn blue as well.
  if (SquaredDifference(brushColor, m_LastBrushColor) >= 1e-10f) {
    RenderTempToCanvas();
    m_LastBrushColor = brushColor;
  }
  // The same holds for the picture: unmerged stamps would show the new one. Textures are compared
  // by identity, so changed pixels in the same texture do not cause a merge.
  if (scratchTexture.Get() != m_LastScratchTexture.Get()) {
    RenderTempToCanvas();
    m_LastScratchTexture = scratchTexture;
  }
}
