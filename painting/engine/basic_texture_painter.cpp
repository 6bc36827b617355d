/*
 * Turns touches into pen stamps on a paint texture and a particle mask, and shows the result on a
 * quad. A touch becomes a world point, then canvas UV, then a stamp rectangle in canvas pixels,
 * which is drawn into both textures. Init has to run before the first touch, because it makes the
 * textures and, through SetCurType, the materials that the drawing passes use. Within a stroke,
 * Drawing joins each touch to the previous one and collects the stamps so that the mask can be
 * redrawn from them; EndDraw ends the stroke. Both clip passes share one scratch texture, so they
 * run one after the other.
 */
#include "painting/engine/basic_texture_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "painting/engine/texture2d_io.h"

namespace SkeletonPainter {

using engine::Color;
using engine::Material;
using engine::Rect;
using engine::RenderTexture;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;

namespace {

// A picture of the packaged resources folder by name ("ParticleTexture/Auto" finds
// "ParticleTexture/Auto.png"); none when it is missing or undecodable.
engine::Texture2D* LoadPackagedPicture(std::string_view name) {
  std::optional<std::filesystem::path> file = engine::Resources::FindFile(name);
  if (!file) return nullptr;
  std::optional<std::string> bytes = engine::ReadFile(*file);
  if (!bytes) return nullptr;
  // Nothing else holds this texture yet, so a failed decode has to destroy it here or it would
  // stay behind.
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2);
  if (!texture->LoadImage(*bytes)) {
    engine::Object::DestroyImmediate(texture);
    return nullptr;
  }
  texture->SetName(std::string(name));
  return texture;
}

// Loaded on first use and shared by the painters of both inputs. A failed load leaves the slot
// empty, so the next call tries again.
engine::Texture2D* ParticlePicture() {
  static engine::Ref<engine::Texture2D> picture;
  if (!picture) picture = LoadPackagedPicture(BasicTexturePainter<ScreenInput>::kParticleTexture);
  return picture.Get();
}

}  // namespace

// Without a camera argument the main camera is used. When there is none either, the result is
// false and `world` is left as it was.
bool ScreenInput::ToWorld(const Vector3& screenPosition, engine::Camera* camera, Vector3& world) {
  engine::Camera* cam = camera ? camera : engine::Camera::main();
  if (!cam) return false;
  world = cam->ScreenToWorldPoint(screenPosition);
  return true;
}

// The input decides whether the descriptions are filled at creation; otherwise SetCanvasSize fills
// them on its first real change of size.
template <class Input>
BasicTexturePainter<Input>::BasicTexturePainter() {
  if constexpr (Input::kRtDesAtCreation) InitRtDes();
}

template <class Input>
BasicTexturePainter<Input>::~BasicTexturePainter() = default;

// The 2 by 2 size is only a start: SetCanvasSize writes the real width and height before it makes
// a texture from either description.
template <class Input>
void BasicTexturePainter<Input>::InitRtDes() {
  if (rtDesInit) return;
  _rtDescriptor = engine::RenderTextureDescriptor(2, 2, engine::RenderTextureFormat::ARGB32, 0);
  _pmrtDescriptor = engine::RenderTextureDescriptor(2, 2, engine::RenderTextureFormat::ARGB32, 0);
  rtDesInit = true;
}

template <class Input>
engine::Shader* BasicTexturePainter<Input>::FindShader(const char* name) {
  if (engine::Shader* shader = engine::Shader::Find(name)) return shader;
  return engine::Shader::Register(name, nullptr);
}

// ---- Parameters ----

template <class Input>
void BasicTexturePainter<Input>::SetSortingLayerName(const std::string& name) {
  // Kept as well as applied, because the renderer may not exist yet; CreateQuad gives it the
  // stored value later.
  m_sortingLayerName = name;
  if (auto* r = gameObject() ? gameObject()->GetComponent<engine::MeshRenderer>() : nullptr)
    r->SetSortingLayerName(name);
}

template <class Input>
void BasicTexturePainter<Input>::SetSortingOrder(int order) {
  m_sortingOrder = order;
  if (auto* r = gameObject() ? gameObject()->GetComponent<engine::MeshRenderer>() : nullptr)
    r->SetSortingOrder(order);
}

// The shader is stored before Init because SetCurType builds the pen material from it. Once the
// painter is set up, the base Init returns at once, so a later shader is only stored until
// SetCurType runs again.
template <class Input>
void BasicTexturePainter<Input>::SetPaintShader(engine::Shader* shader) {
  m_paintShader = shader;
  Init();
}

template <class Input>
void BasicTexturePainter<Input>::SetCanvasShader(engine::Shader* shader) {
  m_canvasShader = shader;
  Init();
}

// An empty list makes the current colour white. Only the field changes here; the pen material is
// not touched.
template <class Input>
void BasicTexturePainter<Input>::SetPenColors(const ColorList& colors) {
  m_penColors = colors;
  m_penColor = colors.empty() ? Color::White() : colors.front();
}

template <class Input>
void BasicTexturePainter<Input>::SetPenTexs(const TextureList& textures) {
  m_penTexs = textures;
  // The old index could lie beyond the end of the new list, which CurrentPenTexture would answer
  // with no pen at all.
  m_penTexIndex = 0;
}

template <class Input>
void BasicTexturePainter<Input>::SetSourceTex(Texture* texture) {
  m_sourceTex = texture;
  if (Material* pen = m_penMat.Get()) pen->SetTexture("_SourceTex", texture);
}

// Before set-up there is no clip material and the value is only stored; SetCurType passes it on
// when it makes one.
template <class Input>
void BasicTexturePainter<Input>::SetIgnoreReferenceColor(IgnoreReferenceColorType type) {
  m_ignoreReferenceColor = type;
  if (Material* clip = m_clipMat.Get()) clip->SetInt("_IgnoreReferenceColor", static_cast<int>(type));
}

template <class Input>
void BasicTexturePainter<Input>::SetBrushScale(float scale) {
  m_brushScale = std::clamp(scale, 0.1f, 5.0f);
}

template <class Input>
void BasicTexturePainter<Input>::SetDrawLerpDamp(float damp) {
  // The lower limit keeps the stamp spacing in ForEachStamp above zero and bounds the number of
  // stamps per segment. At 0.02 a stamp 50 pixels wide and high is repeated every pixel.
  m_drawLerpDamp = std::clamp(damp, 0.01f, 2.0f);
}

template <class Input>
void BasicTexturePainter<Input>::SetParticleSetting(SpineParticleSetting* setting) {
  m_particleSetting = setting;
}

template <class Input>
RenderTexture* BasicTexturePainter<Input>::MakeCanvasTexture(
    const engine::RenderTextureDescriptor& descriptor) const {
  auto* rt = engine::AssetStore::Create<RenderTexture>(descriptor);
  rt->Create();
  return rt;
}

// The old texture is destroyed only if SetCanvasSize made it, it is still in the slot and it is
// not the one being set. `sized` is emptied in each case, so a texture that comes in through a
// setter is not taken for the painter's own at the next replacement.
template <class Input>
void BasicTexturePainter<Input>::Replace(engine::Ref<RenderTexture>& slot, engine::Ref<RenderTexture>& sized,
                                         RenderTexture* rt) {
  if (RenderTexture* own = sized.Get(); own && own == slot.Get() && own != rt)
    engine::Object::DestroyImmediate(own);
  sized.Reset();
  slot = rt;
}

template <class Input>
void BasicTexturePainter<Input>::SetRt(RenderTexture* rt) {
  Replace(m_rt, m_sizedRt, rt);
}

template <class Input>
void BasicTexturePainter<Input>::SetPMRt(RenderTexture* rt) {
  Replace(m_PMRt, m_sizedPMRt, rt);
}

template <class Input>
void BasicTexturePainter<Input>::SetCanvasSize(Vector2 size) {
  Vector2 d{size.x - m_canvasSize.x, size.y - m_canvasSize.y};
  // Compares squared lengths: a change shorter than 0.00001 counts as the same size and keeps the
  // textures with their pictures.
  if (d.x * d.x + d.y * d.y < 1e-10f) return;
  m_canvasSize = size;
  InitRtDes();
  if (RenderTexture* rt = m_rt.Get()) engine::Object::DestroyImmediate(rt);
  // The cast drops any fraction, so a width of 512.7 gives a texture 512 pixels wide while
  // m_canvasSize keeps 512.7.
  _rtDescriptor.width = static_cast<int>(size.x);
  _rtDescriptor.height = static_cast<int>(size.y);
  // Recorded in both slots: m_rt is the texture in use, and m_sizedRt lets Replace recognise it
  // later as one made here. Init finds the slot filled and makes no texture of its own.
  m_rt = m_sizedRt = MakeCanvasTexture(_rtDescriptor);
  if (RenderTexture* pm = m_PMRt.Get()) engine::Object::DestroyImmediate(pm);
  _pmrtDescriptor.width = static_cast<int>(size.x);
  _pmrtDescriptor.height = static_cast<int>(size.y);
  m_PMRt = m_sizedPMRt = MakeCanvasTexture(_pmrtDescriptor);
}

// ---- Set-up ----

template <class Input>
void BasicTexturePainter<Input>::Start() {
  if (m_isAutoInit) Init();
}

// Releases what belongs to this painter alone: the mask copy, the clip scratch and its own
// materials. The paint texture, the particle mask and the canvas material are left alive, since
// another painter may go on using them.
template <class Input>
void BasicTexturePainter<Input>::OnDestroy() {
  ReleaseReadableMask();
  for (engine::Ref<engine::RenderTexture>* own : {&m_clipRt})
    if (RenderTexture* rt = own->Get()) engine::Object::DestroyImmediate(rt);
  for (engine::Ref<Material>& own : m_ownMaterials)
    if (Material* mat = own.Get(); mat && mat != m_canvasMat.Get()) engine::Object::DestroyImmediate(mat);
  m_ownMaterials.clear();
}

// Runs once. The textures come first because SetCurType puts them into the canvas material, and
// slots that are already filled are kept. m_inited is set last, and ColorTest refuses touches
// until then.
template <class Input>
void BasicTexturePainter<Input>::Init() {
  if (m_inited) return;
  engine::RenderTextureDescriptor canvas(static_cast<int>(m_canvasSize.x), static_cast<int>(m_canvasSize.y),
                                         engine::RenderTextureFormat::ARGB32, 0);
  canvas.filterMode = engine::FilterMode::Point;
  canvas.useMipMap = false;
  bool created = false;
  if (!m_rt) {
    m_rt = MakeCanvasTexture(canvas);
    created = true;
  }
  if (Texture* mask = m_maskTex.Get()) mask->SetFilterMode(engine::FilterMode::Point);
  if (!m_PMRt) m_PMRt = MakeCanvasTexture(canvas);
  // The scratch has the same size and format as the textures made here, so a copy in BeginClip and
  // back in EndClip matches pixel for pixel.
  if (!m_clipRt) m_clipRt = MakeCanvasTexture(canvas);
  SetCurType();
  // A paint texture handed over by the manager keeps its picture across a change of brush.
  if (created) ClearCanvas();
  m_inited = true;
}

template <class Input>
void BasicTexturePainter<Input>::InitMat(engine::Ref<Material>& slot, engine::Shader* shader,
                                         const Color& color, float srcBlend, float dstBlend, float alpha,
                                         float cutoff) {
  if (!slot) {
    slot = engine::AssetStore::Create<Material>(shader);
    // Compares the slots, not the materials: whatever is made for the canvas slot stays off the
    // list that OnDestroy releases.
    if (&slot != &m_canvasMat) Own(slot.Get());
  } else {
    slot->SetShader(shader);
  }
  Material* m = slot.Get();
  m->SetFloat("_BlendSrc", srcBlend);
  m->SetFloat("_BlendDst", dstBlend);
  m->SetColor("_Color", color);
  m->SetFloat("_Cutoff", cutoff);
  m->SetFloat("_Alpha", alpha);
  m->SetFloat("_CullMode", static_cast<float>(m_cullMode));
}

// Can run again on a painter that has its materials: InitMat then keeps them and only resets
// shader and values. The mask, line texture, particle picture and particle setting are optional,
// and each is passed on only when present.
template <class Input>
void BasicTexturePainter<Input>::SetCurType() {
  m_canvasShader = FindShader(kCanvasShader);
  InitMat(m_canvasMat, m_canvasShader.Get(), m_canvasColor, kBlendOne, kBlendOneMinusSrcAlpha, 1, 0.02f);
  Material* canvas = m_canvasMat.Get();
  // The renderer gets the material here; the textures and values set on it below still reach the
  // quad, as it is the same material object.
  CreateQuad(canvas);
  canvas->SetMainTexture(m_rt.Get());
  if (Texture* mask = m_maskTex.Get()) {
    mask->SetFilterMode(engine::FilterMode::Point);
    canvas->SetTexture("_MaskTex", mask);
  }
  canvas->SetTexture("_ParticleMaskTex", m_PMRt.Get());
  if (engine::Texture2D* particle = ParticlePicture()) {
    canvas->SetTexture("_ParticleTex", particle);
    // The canvas size in units of the particle picture: a canvas 512 wide and a picture 128 wide
    // give 4.
    canvas->SetVector("_ParticleTexScale",
                      engine::Vector4(m_canvasSize.x / static_cast<float>(particle->Width()),
                                      m_canvasSize.y / static_cast<float>(particle->Height()), 0, 0));
  }
  if (SpineParticleSetting* s = m_particleSetting.Get()) {
    canvas->SetFloat("_ParticlePhase", s->pPhase);
    canvas->SetFloat("_ParticleFrequency", s->pFrequency);
    canvas->SetFloat("_ParticleLight", s->pLight);
  }
  InitMat(m_penMat, m_paintShader.Get(), m_penColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 1, 0.01f);
  m_penMat->SetFloat("_BlendDst", kBlendOneMinusSrcAlpha);
  m_penMat->SetFloat("_FactorA", 1);
  m_penMat->SetFloat("_BlendSrc", kBlendSrcAlpha);
  InitMat(m_clipMat, FindShader(kClipShader), m_penColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 1, 0.01f);
  m_clipMat->SetInt("_IgnoreReferenceColor", static_cast<int>(m_ignoreReferenceColor));
  if (Texture* mask = m_maskTex.Get()) m_clipMat->SetTexture("_MaskTex", mask);
  if (Texture* line = m_lineTex.Get()) m_clipMat->SetTexture("_LineTex", line);
}

// Needs a game object. Components already on it are reused, so a second call reshapes the same
// quad instead of adding another.
template <class Input>
void BasicTexturePainter<Input>::CreateQuad(Material* mat) {
  // Half the size in local units at 100 canvas pixels per unit: 512 pixels give 2.56, so the quad
  // runs from -2.56 to 2.56. SpriteHitPoint2UV relies on the same scale, and the two must change
  // together.
  float w = m_canvasSize.x / 200.0f, h = m_canvasSize.y / 200.0f;
  engine::GameObject* go = gameObject();
  auto* filter = go->GetComponent<engine::MeshFilter>();
  if (!filter) filter = go->AddComponent<engine::MeshFilter>();
  auto* renderer = go->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = go->AddComponent<engine::MeshRenderer>();
  engine::Mesh* mesh = filter->mesh();
  if (*Input::kQuadName) mesh->SetName(Input::kQuadName);
  mesh->SetVertices({{w, h, 0}, {w, -h, 0}, {-w, -h, 0}, {-w, h, 0}});
  // In the order of the vertices: top right, bottom right, bottom left, top left. The two
  // triangles share the diagonal from corner 0 to corner 2.
  mesh->SetUV({{1, 1}, {1, 0}, {0, 0}, {0, 1}});
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  mesh->RecalculateBounds();
  mesh->RecalculateNormals();
  renderer->SetSharedMaterial(mat);
  renderer->SetSortingLayerName(m_sortingLayerName);
  renderer->SetSortingOrder(m_sortingOrder);
}

// ---- From touch to canvas ----

template <class Input>
Vector2 BasicTexturePainter<Input>::SpriteHitPoint2UV(const Vector3& worldPoint) const {
  Vector3 local = transform()->InverseTransformPoint(worldPoint);
  return {(local.x * 100.0f + m_canvasSize.x / 2) / m_canvasSize.x,
          (local.y * 100.0f + m_canvasSize.y / 2) / m_canvasSize.y};
}

template <class Input>
Vector2 BasicTexturePainter<Input>::TouchUV(const Vector3& screenPosition, engine::Camera* camera) const {
  Vector3 world;
  // Stands for "no world point". It lies outside the range TouchToUV accepts, so a touch-down is
  // refused.
  if (!Input::ToWorld(screenPosition, camera, world)) return {-1, -1};
  return SpriteHitPoint2UV(world);
}

template <class Input>
bool BasicTexturePainter<Input>::TouchToUV(const Vector3& screenPosition, engine::Camera* camera,
                                           Vector2& uv) const {
  uv = TouchUV(screenPosition, camera);
  return uv.x >= m_uv.x && uv.x < m_uv.x + m_uv.width && uv.y >= m_uv.y && uv.y < m_uv.y + m_uv.height;
}

// Flips v, as canvas pixels count downwards: UV (0.75, 0.75) on a 512 by 512 canvas gives pixel
// (384, 128). There is no range check, so a stroke can leave the canvas and come back with its
// segments still joined.
template <class Input>
Vector3 BasicTexturePainter<Input>::TouchToPixel(const Vector3& screenPosition,
                                                 engine::Camera* camera) const {
  Vector2 uv = TouchUV(screenPosition, camera);
  return {uv.x * m_canvasSize.x, (1 - uv.y) * m_canvasSize.y, 0};
}

// A 64 by 32 pen texture at scale 2 centred on (100, 100) gives a 128 by 64 stamp with its corner
// at (36, 68). The pen texture must not be null.
template <class Input>
Rect BasicTexturePainter<Input>::StampAt(Texture* penTex, Vector2 centre) const {
  float w = m_brushScale * static_cast<float>(penTex->Width());
  float h = m_brushScale * static_cast<float>(penTex->Height());
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

template <class Input>
Rect BasicTexturePainter<Input>::StampAtUV(Texture* penTex, Vector2 uv) const {
  return StampAt(penTex, {uv.x * m_canvasSize.x, (1 - uv.y) * m_canvasSize.y});
}

template <class Input>
Rect BasicTexturePainter<Input>::CanvasRect() const {
  return {0, 0, m_canvasSize.x, m_canvasSize.y};
}

template <class Input>
bool BasicTexturePainter<Input>::Intersect(const Rect& a, const Rect& b) {
  // The comparisons are strict: a stamp at x -64 with width 64 ends exactly at 0 and does not
  // count as being on the canvas.
  return b.x < a.x + a.width && a.x < b.x + b.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

template <class Input>
Texture* BasicTexturePainter<Input>::CurrentPenTexture() const {
  if (m_penTexs.empty() || m_penTexIndex < 0 || m_penTexIndex >= static_cast<int>(m_penTexs.size()))
    return nullptr;
  return m_penTexs[static_cast<size_t>(m_penTexIndex)].Get();
}

// The touch itself must be on the canvas, not just part of its stamp. On false, `penTex` may
// already be set, and `stamp` must not be used.
template <class Input>
bool BasicTexturePainter<Input>::AcceptTouchDown(const Vector3& screenPosition, engine::Camera* camera,
                                                 Texture*& penTex, Rect& stamp) const {
  penTex = CurrentPenTexture();
  if (!penTex) return false;
  Vector2 uv;
  if (!TouchToUV(screenPosition, camera, uv)) return false;
  stamp = StampAtUV(penTex, uv);
  return OnCanvas(stamp);
}

// ---- Drawing passes ----

template <class Input>
void BasicTexturePainter<Input>::BeginPixelDraw() const {
  engine::GL::PushMatrix();
  // Bottom is the canvas height and top is 0, so y grows downwards and stamp rectangles can be
  // drawn without conversion. Each call needs a matching EndPixelDraw to pop the matrix.
  engine::GL::LoadPixelMatrix(0, m_canvasSize.x, m_canvasSize.y, 0);
}

template <class Input>
void BasicTexturePainter<Input>::EndPixelDraw() const {
  RenderTexture::SetActive(nullptr);
  engine::GL::PopMatrix();
}

template <class Input>
void BasicTexturePainter<Input>::BeginClip(RenderTexture* target) {
  engine::Graphics::Blit(target, m_clipRt.Get());
  // Set after the copy, so the stamps land on the scratch whichever target the copy left active.
  RenderTexture::SetActive(m_clipRt.Get());
}

// The next BeginClip overwrites the scratch, so a pass must be ended before another begins; nested
// passes would lose the outer one's stamps.
template <class Input>
void BasicTexturePainter<Input>::EndClip(RenderTexture* target) {
  engine::Graphics::Blit(m_clipRt.Get(), target, m_clipMat.Get());
}

// The material's own colour is put back because the same material usually draws the next stamp
// too.
template <class Input>
void BasicTexturePainter<Input>::DrawInColor(const Rect& stamp, Texture* tex, Material* mat,
                                             const Color& color) {
  Color kept = mat->GetColor();
  mat->SetColor(color);
  engine::Graphics::DrawTexture(stamp, tex, mat);
  mat->SetColor(kept);
}

template <class Input>
void BasicTexturePainter<Input>::DrawAllInColor(const std::vector<Rect>& stamps, Texture* tex, Material* mat,
                                                const Color& color) {
  Color kept = mat->GetColor();
  mat->SetColor(color);
  engine::Graphics::DrawTextures(stamps, tex, mat);
  mat->SetColor(kept);
}

template <class Input>
void BasicTexturePainter<Input>::EnsurePenColors() {
  if (m_penColors.empty()) m_penColors = {Color::White()};
}

// The first call has no earlier point to draw from, so callers only record the position then. The
// stamp list is emptied here, not in EndDraw, so the last stroke's stamps stay readable until the
// next stroke.
template <class Input>
bool BasicTexturePainter<Input>::StartStroke() {
  if (m_isDrawing) return true;
  rects.clear();
  m_isDrawing = true;
  return false;
}

// ---- Touches ----

template <class Input>
void BasicTexturePainter<Input>::ClickDraw(const Vector3& screenPosition, engine::Camera* camera) {
  Texture* penTex = nullptr;
  Rect stamp;
  if (!AcceptTouchDown(screenPosition, camera, penTex, stamp)) return;
  Material* pen = m_penMat.Get();
  BeginPixelDraw();
  // Comes before both passes because the paint texture and the particle mask are drawn with the
  // same pen state.
  UpdateDrawingSate(pen, stamp);
  BeginClip(m_rt.Get());
  engine::Graphics::DrawTexture(stamp, penTex, pen);
  EndClip(m_rt.Get());
  BeginClip(m_PMRt.Get());
  if (m_drawParticle)
    engine::Graphics::DrawTexture(stamp, penTex, pen);
  else
    DrawInColor(stamp, penTex, pen, DMaskC);
  EndClip(m_PMRt.Get());
  EndPixelDraw();
}

// The first call of a stroke draws nothing and only stores the point; from the second on, the
// segment since the previous call is drawn. Unlike a touch-down, a point off the canvas is not
// refused.
template <class Input>
void BasicTexturePainter<Input>::Drawing(const Vector3& screenPosition, engine::Camera* camera,
                                         bool drawOutside) {
  Texture* penTex = CurrentPenTexture();
  if (!penTex) return;
  EnsurePenColors();
  Vector3 p = TouchToPixel(screenPosition, camera);
  if (StartStroke()) {
    Material* pen = m_penMat.Get();
    BeginPixelDraw();
    BeginClip(m_rt.Get());
    LerpDraw(penTex, p, m_prevMousePosition, drawOutside, pen);
    EndClip(m_rt.Get());
    // The particle mask goes through the clip pass either way; only a marking brush draws on it.
    BeginClip(m_PMRt.Get());
    if (StrokeMarksMask()) LerpDrawOfMask(penTex, StrokeMaskMaterial(), m_drawParticle);
    EndClip(m_PMRt.Get());
    EndPixelDraw();
  }
  // Stored on the first call as well, so each segment starts where the last one ended.
  m_prevMousePosition = p;
}

template <class Input>
void BasicTexturePainter<Input>::LerpDraw(Texture* penTex, const Vector3& current, const Vector3& previous,
                                          bool drawOutside, Material* mat) {
  float length = std::hypot(current.x - previous.x, current.y - previous.y);
  ForEachStamp(penTex, current, previous, length, drawOutside, [&](const Rect& stamp) {
    UpdateDrawingSate(m_penMat.Get(), stamp);
    engine::Graphics::DrawTexture(stamp, penTex, mat);
    // Kept so that LerpDrawOfMask can repeat the stroke on the particle mask.
    rects.push_back(stamp);
  });
}

template <class Input>
void BasicTexturePainter<Input>::LerpDrawOfMask(Texture* penTex, Material* mat, bool drawPartcle) {
  // Empty when all stamps so far were skipped as off the canvas, or when the pointer has not
  // moved.
  if (rects.empty()) return;
  DrawAllInColor(rects, penTex, mat, drawPartcle ? MaskC : DMaskC);
}

template <class Input>
void BasicTexturePainter<Input>::CycleColor(int& index, float& time) {
  if (m_penColors.size() < 2) return;
  float step = engine::Time::DeltaTime() * m_changeRate;
  // Limited to 1 so that a long frame lands on the target colour instead of going past it.
  float fraction = std::clamp(step, 0.0f, 1.0f);
  // The caller keeps the index, and it may come from a longer colour list set earlier.
  if (index < 0 || index >= static_cast<int>(m_penColors.size())) index = 0;
  const Color& target = m_penColors[static_cast<size_t>(index)];
  m_penColor = m_penColor + (target - m_penColor) * fraction;
  time += step;
  // Strictly above 1: with steps of 0.25 the sum is exactly 1 after four stamps, and the fifth
  // moves on. The remainder is dropped, so each colour starts from zero.
  if (time > 1) {
    time = 0;
    index = (index + 1) % static_cast<int>(m_penColors.size());
  }
}

// Takes the colour first and then advances: with three colours, index 2 is used now and 0 next
// time. The pen material gets the colour at once, while CycleColor changes only the field.
template <class Input>
void BasicTexturePainter<Input>::NextTouchColor(int& index) {
  if (m_penColors.empty()) return;
  if (index < 0 || index >= static_cast<int>(m_penColors.size())) index = 0;
  m_penColor = m_penColors[static_cast<size_t>(index)];
  index = (index + 1) % static_cast<int>(m_penColors.size());
  if (Material* pen = m_penMat.Get()) pen->SetColor(m_penColor);
}

template <class Input>
bool BasicTexturePainter<Input>::InitMaskPen(engine::Ref<Material>& maskPen) {
  if (maskPen) return false;
  // InitMat also lists the new pen among the painter's own materials, so OnDestroy releases it.
  InitMat(maskPen, FindShader(kDrawLineShader), m_penColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 1, 0.01f);
  return true;
}

// The caller must have loaded the pixel projection. The particle mask is still the active target
// on return, and EndPixelDraw goes back to the screen.
template <class Input>
void BasicTexturePainter<Input>::DrawStraight(const Rect& stamp, Texture* penTex, Material* pen) {
  RenderTexture::SetActive(m_rt.Get());
  engine::Graphics::DrawTexture(stamp, penTex, pen);
  RenderTexture::SetActive(m_PMRt.Get());
  if (m_drawParticle)
    engine::Graphics::DrawTexture(stamp, penTex, pen);
  else
    DrawInColor(stamp, penTex, pen, DMaskC);
}

// Expects BeginPixelDraw to have run and the scratch to exist. The paint pass ends before the mask
// pass begins, as both use that scratch.
template <class Input>
void BasicTexturePainter<Input>::ClipStamp(const Rect& stamp, Texture* penTex, Material* penMat,
                                           Material* maskPen) {
  BeginClip(m_rt.Get());
  engine::Graphics::DrawTexture(stamp, penTex, penMat);
  EndClip(m_rt.Get());
  BeginClip(m_PMRt.Get());
  DrawInColor(stamp, penTex, maskPen, MaskColor());
  EndClip(m_PMRt.Get());
}

template <class Input>
int BasicTexturePainter<Input>::PickIndex(int first, int end, int previous) {
  // Covers an empty range as well as a single candidate. It also guarantees that the loop below
  // can end, since at least two values remain: for 0 to 3 with previous 1, the result is 0 or 2.
  if (end - first <= 1) return first;
  int i = engine::Random::Range(first, end);
  while (i == previous) i = engine::Random::Range(first, end);
  return i;
}

// Copy and source are emptied together, because ReadableMask takes a matching source to mean that
// the copy is current.
template <class Input>
void BasicTexturePainter<Input>::ReleaseReadableMask() {
  if (engine::Texture2D* old = m_readableMask.Get()) engine::Object::DestroyImmediate(old);
  m_readableMask.Reset();
  m_readableMaskSource.Reset();
}

template <class Input>
void BasicTexturePainter<Input>::SetMaskTex(Texture* texture) {
  m_maskTex = texture;
  // The input chooses when the copy is made: here, or in ReadableMask when a colour test first
  // needs it.
  if constexpr (Input::kCopyMaskWhenSet) {
    // Setting a mask, even the same one again, replaces the copy.
    ReleaseReadableMask();
    if (texture) {
      m_readableMask = Texture2DIO::TextureToTexture2D(texture);
      m_readableMaskSource = texture;
    }
  }
}

template <class Input>
engine::Texture2D* BasicTexturePainter<Input>::ReadableMask() {
  if constexpr (Input::kCopyMaskWhenSet) return m_readableMask.Get();
  Texture* mask = m_maskTex.Get();
  if (!mask) return nullptr;
  // One readable copy per mask: touch-downs on the same mask reuse it.
  if (m_readableMask && m_readableMaskSource.Get() == mask) return m_readableMask.Get();
  ReleaseReadableMask();
  m_readableMask = Texture2DIO::TextureToTexture2D(mask);
  m_readableMaskSource = mask;
  return m_readableMask.Get();
}

// Samples the region mask under the touch and stores that colour as the reference for the clip
// material. On false the earlier reference colour stays in place.
template <class Input>
bool BasicTexturePainter<Input>::ColorTest(const Vector3& screenPosition, engine::Camera* camera) {
  Texture* penTex = nullptr;
  Rect stamp;
  if (!AcceptTouchDown(screenPosition, camera, penTex, stamp) || !m_inited) return false;
  Vector2 uv = TouchUV(screenPosition, camera);
  engine::Texture2D* readable = ReadableMask();
  if (!readable) return false;
  // The mask is sampled in plain UV, without the flip that stamp positions need.
  Color c = readable->GetPixelBilinear(uv.x, uv.y);
  // An alpha of 0.1 or less counts as outside the regions.
  if (c.a > 0.1f && m_clipMat) {
    m_clipMat->SetColor("_ReferenceColor", c);
    return true;
  }
  return false;
}

template <class Input>
void BasicTexturePainter<Input>::ClickDraw(const Vector3& screenPosition, engine::Texture2D* picture,
                                           engine::Camera* camera) {
  if (!picture) return;
  Vector2 uv = TouchUV(screenPosition, camera);
  float pw = static_cast<float>(picture->Width()), ph = static_cast<float>(picture->Height());
  // The picture keeps its own pixel size and ignores the brush scale: 100 by 50 at the middle of a
  // 512 by 512 canvas gives the corner (206, 231).
  Rect rect{uv.x * m_canvasSize.x - pw / 2, (1 - uv.y) * m_canvasSize.y - ph / 2, pw, ph};
  if (!OnCanvas(rect)) return;
  Material* pen = m_penMat.Get();
  // Only when a source texture is set does the picture take its place for this draw; the texture
  // and the flag are put back at the end, or later strokes would go on using the picture.
  engine::Ref<Texture> remembered = m_sourceTex;
  bool swapped = static_cast<bool>(remembered);
  if (swapped) {
    SetSourceTex(picture);
    if (pen) pen->SetInt("_IsPaster", 1);
  }
  BeginPixelDraw();
  UpdateDrawingSate(pen, rect);
  RenderTexture::SetActive(m_rt.Get());
  // Drawn straight into the paint texture in white instead of the pen colour; there is no clip
  // pass, and the particle mask is not changed.
  DrawInColor(rect, picture, pen, Color::White());
  EndPixelDraw();
  rects.push_back(rect);
  if (swapped) {
    SetSourceTex(remembered.Get());
    if (pen) pen->SetInt("_IsPaster", 0);
  }
}

// Empty slots are skipped, so a call before the textures exist is harmless. The particle mask gets
// DMaskC, which leaves no marks, and the screen is the active target afterwards.
template <class Input>
void BasicTexturePainter<Input>::ClearCanvas() {
  auto clear = [](RenderTexture* rt, const Color& color) {
    if (!rt) return;
    RenderTexture::SetActive(rt);
    engine::GL::Clear(false, true, color);
  };
  clear(m_rt.Get(), m_canvasColor);
  clear(m_PMRt.Get(), DMaskC);
  clear(m_clipRt.Get(), m_canvasColor);
  RenderTexture::SetActive(nullptr);
}

// The member bodies above are visible only here, so each input needs a line in this list and a
// matching extern declaration in the header.
template class BasicTexturePainter<ScreenInput>;
template class BasicTexturePainter<WorldInput>;

}  // namespace SkeletonPainter
