/*
 * Takes a picture of what a camera sees by pointing that camera at a private render texture for a
 * single Render call. Awake hangs a screen-space canvas under the camera, and its size serves as
 * the screen size. The texture is made when first asked for, either at that size or at a fixed
 * one, and both size setters replace it through the same helper.
 */
#include "painting/tools/camera_snapshot.h"

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace {
constexpr std::string_view kTag = "CameraSnapshot";
}  // namespace

void CameraSnapshot::Awake() {
  auto* holder = engine::GameObject::Create("[CameraSnapshotCanvas]");
  holder->transform()->SetParent(transform(), false);
  _canvas = holder->AddComponent<engine::Canvas>();
  _canvas->worldCamera = GetComponent<engine::Camera>();
  _canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
}

engine::RenderTexture* CameraSnapshot::renderTexture() {
  if (!_renderTexture) InitRenderTexture();
  return _renderTexture.Get();
}

void CameraSnapshot::InitRenderTexture() {
  if (renderTextureSizeFollowScreen)
    SetRenderTextureSizeFollowScreen();
  else
    SetRenderTextureSize(renderTextureWidth, renderTextureHeight);
}

void CameraSnapshot::Replace(int width, int height) {
  if (_renderTexture) engine::Object::DestroyImmediate(_renderTexture.Get());
  auto* rt = engine::AssetStore::Create<engine::RenderTexture>(width, height, 24, engine::RenderTextureFormat::Default);
  rt->SetName("CameraSnapshot");
  _renderTexture = rt;
}

void CameraSnapshot::SetRenderTextureSizeFollowScreen() {
  // The screen-space canvas spans the screen; before its first layout it reads the screen itself.
  float w = 0, h = 0;
  if (_canvas)
    if (auto* rect = dynamic_cast<engine::RectTransform*>(_canvas->transform())) {
      w = rect->rect().width;
      h = rect->rect().height;
    }
  // An empty rect would give a texture without pixels, so either side at zero falls back to the
  // screen size for both.
  if (w <= 0 || h <= 0) {
    w = static_cast<float>(engine::Screen::Width());
    h = static_cast<float>(engine::Screen::Height());
  }
  renderTextureWidth = static_cast<int>(w);
  renderTextureHeight = static_cast<int>(h);
  Replace(renderTextureWidth, renderTextureHeight);
  // Remembered so that a later InitRenderTexture takes the same branch; SetRenderTextureSize
  // clears it.
  renderTextureSizeFollowScreen = true;
}

void CameraSnapshot::SetRenderTextureSize(int width, int height) {
  renderTextureWidth = width;
  renderTextureHeight = height;
  Replace(width, height);
  renderTextureSizeFollowScreen = false;
}

void CameraSnapshot::Snap() {
  auto* camera = GetComponent<engine::Camera>();
  ENGINE_FAIL_COND_MSG(!camera, kTag, "Snap: no camera on " + gameObject()->Name());
  // Both values are read before they are overwritten and put back after Render, so the camera's
  // normal output goes on unchanged.
  const int mask = camera->CullingMask();
  engine::RenderTexture* target = camera->TargetTexture();
  camera->SetCullingMask(cullingMask);
  // The first Snap creates the texture here.
  camera->SetTargetTexture(renderTexture());
  camera->Render();
  camera->SetCullingMask(mask);
  camera->SetTargetTexture(target);
}
