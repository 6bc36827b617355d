/*
 * Lets tools paint on a board whose picture lives in the render texture `_rt`. Awake fills it from
 * the saved file or the printed picture, prepares the brush and hangs the texture on a mesh.
 * Update turns the tips of the pencil and eraser into canvas pixels and joins each to its previous
 * point with a row of brush stamps. SaveTexture reads the pixels back and writes them to the file
 * LoadPicture reads.
 */
#include "scenes/p103_farm/display_board_painting_manager.h"

#include <algorithm>
#include <cmath>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "foundation/zrq_util.h"
#include "painting/engine/texture2d_io.h"
#include "scenes/p103_farm/display_board_tool.h"

using SkeletonPainter::Texture2DIO;

namespace {

constexpr const char* kTag = "DisplayBoardPaintingManager";

engine::Shader* ShaderNamed(const char* name) {
  if (engine::Shader* shader = engine::Shader::Find(name)) return shader;
  return engine::Shader::Register(name, nullptr);
}

}  // namespace

// Null when no object has the board's name or it lacks this component.
DisplayBoardPaintingManager* DisplayBoardPaintingManager::Find() {
  engine::Transform* found = TransformUtility::Find(kBoardName);
  return found ? found->GetComponent<DisplayBoardPaintingManager>() : nullptr;
}

void DisplayBoardPaintingManager::Awake() {
  savePath = ZRQUtil::GetWritableFolderPath(kFolder) + "/";
  const int w = static_cast<int>(canvasSize.x), h = static_cast<int>(canvasSize.y);
  // Despite its name this is the canvas in pixels, not in 0 to 1; Stamps uses it to drop stamps
  // outside.
  _uv = engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  if (engine::GameObject* surface = canvas.Get())
    if (auto* box = surface->GetComponent<engine::BoxCollider2D>()) box->SetSize({canvasSize.x / 100.0f, canvasSize.y / 100.0f});
  // The mesh shows the picture from now on; the sprite stays as the source LoadPicture may copy
  // from.
  if (engine::SpriteRenderer* printed = board.Get()) printed->SetEnabled(false);
  // A canvas without area gets no texture, and DrawLine and SaveTexture then return early.
  if (!_rt && w > 0 && h > 0) LoadPicture();
  if (auto* brush = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(kBrushPath))
    _penTex = brush->texture.Get();
  else
    engine::Log::Error(kTag, std::string("no brush ") + kBrushPath + "; the board draws nothing");
  _penMat = engine::AssetStore::Create<engine::Material>(ShaderNamed(kStampShader));
  _penMat->SetInt("_BlendDst", 10);
  _penMat->SetFloat("_FactorA", 1.0f);
  _penMat->SetInt("_BlendSrc", 5);
  // Taking the larger alpha keeps a stamp's faint edge from making painted pixels more
  // transparent.
  _penMat->SetInt("_BlendOpAlpha", engine::Graphics::kBlendOpMax);
  // Comes after LoadPicture because the surface material takes `_rt` as its texture.
  BuildSurface();
}

// Destroys what this component created; the brush texture was loaded as an asset and is left
// alone.
void DisplayBoardPaintingManager::OnDestroy() {
  if (engine::RenderTexture* rt = _rt.Get()) engine::Object::Destroy(rt);
  if (engine::Material* m = _penMat.Get()) engine::Object::Destroy(m);
  if (engine::Material* m = _surfaceMat.Get()) engine::Object::Destroy(m);
}

void DisplayBoardPaintingManager::LoadPicture() {
  const int w = static_cast<int>(canvasSize.x), h = static_cast<int>(canvasSize.y);
  auto* rt = engine::AssetStore::Create<engine::RenderTexture>(w, h, 0, engine::RenderTextureFormat::ARGB32);
  rt->SetFilterMode(engine::FilterMode::Point);
  rt->SetUseMipMap(false);
  rt->Create();
  _rt = rt;
  engine::RenderTexture::SetActive(rt);
  // A file that is missing or does not decode is logged by the loader; the printed picture stands in.
  if (engine::Texture2D* saved = Texture2DIO::LoadTexture2DByIO(FilePath())) {
    engine::Graphics::Blit(saved, rt);
    // The loaded picture is a temporary copy, no longer needed once its pixels are in the render
    // texture.
    engine::Object::Destroy(saved);
  } else if (engine::SpriteRenderer* printed = board.Get(); printed && printed->sprite() && printed->sprite()->texture()) {
    engine::Texture2D* texture = printed->sprite()->texture();
    const float sx = canvasSize.x / static_cast<float>(texture->Width());
    const float sy = canvasSize.y / static_cast<float>(texture->Height());
    // The larger stretch over the smaller, so never below 1: a 400 by 400 picture on an 800 by 400
    // canvas has stretches 2 and 1 and gives 2, which is applied to the vertical scale.
    const float r = std::max(sx, sy) / std::min(sx, sy);
    engine::Graphics::Blit(texture, rt, {1.0f, r}, offset);
  }
  engine::RenderTexture::SetActive(nullptr);
}

void DisplayBoardPaintingManager::BuildSurface() {
  engine::GameObject* surface = canvas.Get();
  if (surface == nullptr) return;
  auto* filter = surface->GetComponent<engine::MeshFilter>();
  if (!filter) filter = surface->AddComponent<engine::MeshFilter>();
  auto* renderer = surface->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = surface->AddComponent<engine::MeshRenderer>();
  // Half sizes in units: 800 pixels give 4, so the mesh runs from -4 to 4 and covers the collider.
  const float w = canvasSize.x / 200.0f, h = canvasSize.y / 200.0f;
  engine::Mesh* mesh = filter->mesh();
  mesh->SetVertices({{w, h, 0}, {w, -h, 0}, {-w, -h, 0}, {-w, h, 0}});
  // In the order of the vertices: top right, bottom right, bottom left, top left. Changing one
  // list alone would twist the picture.
  mesh->SetUV({{1, 1}, {1, 0}, {0, 0}, {0, 1}});
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  mesh->RecalculateBounds();
  mesh->RecalculateNormals();
  if (!_surfaceMat) _surfaceMat = engine::AssetStore::Create<engine::Material>(ShaderNamed(kSurfaceShader));
  _surfaceMat->SetTexture("_MainTex", _rt.Get());
  renderer->SetSharedMaterial(_surfaceMat.Get());
}

// Gives pixels counted from the top left, so y is flipped. On an 800 by 400 canvas the local point
// (1, 1) has u 0.625 and v 0.75 and becomes (500, 100). Points off the canvas are not clamped;
// Stamps sorts them out.
engine::Vector3 DisplayBoardPaintingManager::ToPixel(const engine::Vector3& world) const {
  const engine::Vector3 p = transform()->InverseTransformPoint(world);
  const float u = (p.x * 100.0f + canvasSize.x / 2.0f) / canvasSize.x;
  const float v = (p.y * 100.0f + canvasSize.y / 2.0f) / canvasSize.y;
  return {u * canvasSize.x, (1.0f - v) * canvasSize.y, 0.0f};
}

std::vector<engine::Rect> DisplayBoardPaintingManager::Stamps(engine::Vector3 a, engine::Vector3 c, engine::Vector2 stampSize,
                                                              float scale) const {
  std::vector<engine::Rect> stamps;
  const float dx = c.x - a.x, dy = c.y - a.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  // A tip that has not moved adds no stamp, which also avoids dividing by zero below.
  if (d == 0.0f) return stamps;
  const float w = stampSize.x * scale, h = stampSize.y * scale;
  const float step = m_drawLerpDamp * std::min(w, h);
  auto add = [&](float x, float y) {
    const engine::Rect r(x - w / 2.0f, y - h / 2.0f, w, h);
    // Keeps a stamp that overlaps the canvas even partly; one that merely touches its edge is
    // dropped.
    if (r.XMax() > _uv.x && r.x < _uv.XMax() && r.YMax() > _uv.y && r.y < _uv.YMax()) stamps.push_back(r);
  };
  // Written as a negated test so that a step that is not a number ends here too.
  if (!(step > 0.0f)) {
    // A step of nothing would stamp for ever: one stamp at the tip stands for the line.
    add(c.x, c.y);
    return stamps;
  }
  for (float t = 0.0f; t < d; t += step) add(a.x + dx * t / d, a.y + dy * t / d);
  return stamps;
}

void DisplayBoardPaintingManager::DrawLine(engine::Vector3 from, engine::Vector3 tip, float scale, const engine::Color& color) {
  engine::Texture* pen = _penTex.Get();
  engine::RenderTexture* rt = _rt.Get();
  if (pen == nullptr || rt == nullptr) return;
  const engine::Vector2 size{static_cast<float>(pen->Width()), static_cast<float>(pen->Height())};
  // The same step Stamps works out; the flag keeps the error from filling the log at every line.
  if (!(m_drawLerpDamp * std::min(size.x, size.y) * scale > 0.0f) && !_loggedBadStep) {
    engine::Log::Error(kTag, "the stamp step is not positive; each frame stamps once at the tip");
    _loggedBadStep = true;
  }
  const std::vector<engine::Rect> stamps = Stamps(from, tip, size, scale);
  if (stamps.empty()) return;
  _penMat->SetColor(color);
  engine::GL::PushMatrix();
  // Puts the origin at the top left with y downwards, matching ToPixel.
  engine::GL::LoadPixelMatrix(0, canvasSize.x, canvasSize.y, 0);
  engine::RenderTexture* before = engine::RenderTexture::Active();
  engine::RenderTexture::SetActive(rt);
  engine::Graphics::DrawTextures(stamps, pen, _penMat.Get());
  // The earlier target and matrix are put back so that later rendering does not land on the board.
  engine::RenderTexture::SetActive(before);
  engine::GL::PopMatrix();
}

void DisplayBoardPaintingManager::Update() {
  CustomActionAfterDragPencil* pencil = Pencil.Get();
  if (pencil == nullptr) {
    // Forgetting the last point when the pencil is gone keeps the next stroke from being joined to
    // this one.
    _prevPencilSaved = false;
  } else if (engine::Transform* tip = pencil->point.Get()) {
    const engine::Vector3 c = ToPixel(tip->Position());
    if (!_prevPencilSaved) {
      // The first point of a stroke is only recorded; the eraser waits for the next frame.
      _prevPencilSaved = true;
      _prevPencilPosition = c;
      return;
    }
    DrawLine(_prevPencilPosition, c, pencil->Scale(), pencil->UpdateDrawingSate());
    _prevPencilPosition = c;
  }
  CustomActionAfterDragEraser* eraser = Eraser.Get();
  if (eraser == nullptr) {
    _prevEraserSaved = false;
  } else if (engine::Transform* tip = eraser->point.Get()) {
    const engine::Vector3 c = ToPixel(tip->Position());
    // The eraser's first point is likewise just recorded, as there is nothing yet to join it to.
    if (_prevEraserSaved) DrawLine(_prevEraserPosition, c, eraser->Scale(), eraser->UpdateDrawingSate());
    _prevEraserSaved = true;
    _prevEraserPosition = c;
  }
}

// Without a canvas, or if the read back fails, nothing is written and the earlier file stays.
void DisplayBoardPaintingManager::SaveTexture() {
  engine::RenderTexture* rt = _rt.Get();
  if (rt == nullptr) return;
  engine::Texture2D* pixels = Texture2DIO::RenderTextureToTexture2D(rt);
  if (pixels == nullptr) return;
  // The save copies the pixels before it first waits.
  Texture2DIO::SaveTexture(this, pixels, FilePath());
  engine::Object::Destroy(pixels);
}

// Listed so that the brush can be there when Awake looks for it.
void DisplayBoardPaintingManager::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(kBrushPath); }
