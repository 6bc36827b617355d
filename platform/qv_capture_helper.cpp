/*
 * Takes pictures of the screen and keeps one as the last screenshot, together with the render
 * target it was read from. CaptureScreen draws a camera into the target and reads the pixels into
 * a texture; clipping and the watermark then work from that kept target, so they need a capture
 * first. A picture can also be loaded from a file, which leaves no target behind. Saving copies
 * the source file if there is one and otherwise encodes the texture as PNG. The returned textures
 * belong to the shared state, and a later capture, clip, load or release may destroy them.
 */
#include "platform/qv_capture_helper.h"

#include <filesystem>
#include <memory>

#include "engine/core/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/net/web_request.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "flow/launcher/qv_native.h"
#include "platform/qv_unity_helper.h"

namespace {

constexpr const char* kCaptureFirst = "Please use CaptureScreen before call me!";

// The target is the source for clips and watermarks, the texture is the picture handed to callers.
// The file name is set only while the picture comes from a file, and it decides how
// SaveLastScreenshot works.
struct Captured {
  engine::Ref<engine::RenderTexture> render;
  engine::Ref<engine::Texture2D> texture;
  std::optional<std::string> fromFileName;
};

Captured& State() {
  static Captured state;
  return state;
}

// Clears the reference along with the object, so that GetLastScreenshotTexture2D returns null
// afterwards.
void DestroyTexture() {
  if (engine::Texture2D* texture = State().texture.Get()) engine::Object::DestroyImmediate(texture);
  State().texture = nullptr;
}

// Records the new texture as the last screenshot without destroying the one before it; callers
// call DestroyTexture first.
engine::Texture2D* NewTexture(int width, int height, bool isTransparent) {
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(
      width, height, isTransparent ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24, false);
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  State().texture = texture;
  return texture;
}

// Draws the frame with the camera into the target: its pixels are read back after the draw.
void RenderInto(engine::Camera* camera, engine::RenderTexture* target) {
  // The camera's own target is put back after the draw, or it would go on drawing into the capture
  // and not to its usual place.
  engine::RenderTexture* previous = camera->TargetTexture();
  camera->SetTargetTexture(target);
  engine::FrameRenderer::Render();
  camera->SetTargetTexture(previous);
}

// ReadPixels is given no source, so the target is made the active one for the read and the
// previous one is restored afterwards.
void ReadTarget(engine::Texture2D* texture, engine::RenderTexture* target, const engine::Rect& area) {
  engine::RenderTexture* active = engine::RenderTexture::Active();
  engine::RenderTexture::SetActive(target);
  texture->ReadPixels(area, 0, 0, false);
  texture->Apply(false);
  engine::RenderTexture::SetActive(active);
}

}  // namespace

bool QVCaptureHelper::isCapFullScreen = true;
// Used by CaptureScreen only while isCapFullScreen is false; the casts there cut fractions.
engine::Vector2 QVCaptureHelper::capSize;

QVCaptureHelper::AppendWatermarkInfo& QVCaptureHelper::s_watermarkInfo() {
  static AppendWatermarkInfo info;
  return info;
}

engine::Texture2D* QVCaptureHelper::CaptureScreen(bool isTransparent, int cullingMask) {
  engine::Camera* camera = engine::Camera::main();
  ENGINE_FAIL_COND_V_MSG(!camera, nullptr, "ZKUtils CaptureScreen: not found the mainCamera.");
  return CaptureScreen(camera, isTransparent, cullingMask);
}

engine::Texture2D* QVCaptureHelper::CaptureScreen(engine::Camera* camera, bool isTransparent, int cullingMask) {
  ENGINE_FAIL_COND_V_MSG(!camera, nullptr, "ZKUtils CaptureScreen: not found the mainCamera.");
  Captured& state = State();
  // Forgets a loaded file, because SaveLastScreenshot would otherwise copy that file in place of
  // the new capture.
  state.fromFileName.reset();
  // The mask is changed for this one draw and restored at the end; -1 means the camera's own mask
  // is used.
  const int keptMask = camera->CullingMask();
  if (cullingMask != -1) camera->SetCullingMask(cullingMask);

  const int width = isCapFullScreen ? engine::Screen::Width() : static_cast<int>(capSize.x);
  const int height = isCapFullScreen ? engine::Screen::Height() : static_cast<int>(capSize.y);
  // The target is kept between captures; one of another size than the screen is made again, so
  // that a capture always covers the screen after a resize.
  engine::RenderTexture* target = state.render.Get();
  if (target && isCapFullScreen && (target->Width() != width || target->Height() != height)) {
    engine::Object::DestroyImmediate(target);
    target = nullptr;
  }
  if (!target) {
    target = engine::AssetStore::Create<engine::RenderTexture>(width, height, 24, engine::RenderTextureFormat::ARGB32);
    state.render = target;
  }
  engine::Texture2D* texture = state.texture.Get();
  // A clip or a loaded file can leave a texture of another size here. On a 1080 by 1920 screen a
  // clip of 200 by 200 is dropped, and a texture for the full picture is made below.
  if (texture && (texture->Width() != engine::Screen::Width() || texture->Height() != engine::Screen::Height())) {
    DestroyTexture();
    texture = nullptr;
  }
  if (!texture) texture = NewTexture(width, height, isTransparent);

  RenderInto(camera, target);
  ReadTarget(texture, target,
             engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())));
  if (cullingMask != -1) camera->SetCullingMask(keptMask);
  return texture;
}

void QVCaptureHelper::SetCaptureScreenParm(bool isfullscreen, const engine::Vector2& size) {
  isCapFullScreen = isfullscreen;
  capSize = size;
}

// The path and the callback are taken by value because the coroutine uses them after its wait,
// when the caller's own objects may be gone.
engine::Routine QVCaptureHelper::CaptureScreenFromFile(std::string fullPath,
                                                      std::function<void(engine::Texture2D*)> done) {
  // This drops the render target too, so clipping and watermarks are refused after a load until
  // CaptureScreen runs again.
  ReleaseLastScreenshot();
  State().fromFileName = fullPath;
  std::string url = fullPath.find("://") == std::string::npos ? "file://" + fullPath : fullPath;
  auto request = std::make_shared<engine::WebRequest>(url);
  co_await QVUnityHelper::SendAndWaitAtMost(request, kFileWaitSeconds);
  engine::Texture2D* texture = nullptr;
  // The wait has a limit, so the request may still be running here; the result counts only once it
  // is done.
  if (request->IsDone() && request->GetResult() == engine::WebRequest::Result::Success) {
    texture = NewTexture(2, 2, true);
    if (!texture->LoadImage(request->Body())) {
      DestroyTexture();
      texture = nullptr;
    }
  }
  // Nothing loaded leaves no last screenshot, and no source file to copy.
  if (!texture) State().fromFileName.reset();
  // The callback also runs on failure, with null, so that a caller waiting for it can go on.
  if (done) done(texture);
}

// Cuts from the kept render target and not from the last texture, so repeated clips all use the
// coordinates of the full capture. The clip becomes the last screenshot, and the texture returned
// before it is destroyed.
engine::Texture2D* QVCaptureHelper::ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent) {
  Captured& state = State();
  engine::RenderTexture* target = state.render.Get();
  ENGINE_FAIL_COND_V_MSG(!target || !state.texture, nullptr, kCaptureFirst);
  DestroyTexture();
  engine::Texture2D* texture = NewTexture(w, h, isTransparent);
  ReadTarget(texture, target,
             engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)));
  return texture;
}

engine::Texture2D* QVCaptureHelper::GetLastScreenshotTexture2D() { return State().texture.Get(); }

void QVCaptureHelper::ReleaseLastScreenshot() {
  Captured& state = State();
  if (engine::RenderTexture* target = state.render.Get()) engine::Object::DestroyImmediate(target);
  state.render = nullptr;
  DestroyTexture();
  state.fromFileName.reset();
}

bool QVCaptureHelper::SaveLastScreenshot(const std::string& toFileNameFullPath, bool) {
  Captured& state = State();
  // A loaded picture is copied byte for byte without encoding it again, so the copy keeps the
  // source's format whatever its new name says. The source must still exist at this point.
  if (state.fromFileName) {
    std::optional<std::string> bytes = engine::ReadFile(*state.fromFileName);
    ENGINE_FAIL_COND_V_MSG(!bytes, false, "QVCaptureHelper", "the capture's file is gone: " + *state.fromFileName);
    return engine::WriteFileAtomic(toFileNameFullPath, *bytes);
  }
  if (!state.texture) return false;
  return !SaveTextureToDisk(state.texture.Get(), toFileNameFullPath).empty();
}

// The name is fixed, so a later save goes to the same path. A caller that wants to keep the
// picture has to move or read it first.
std::optional<std::string> QVCaptureHelper::SaveLastScreenshot(bool isTransparent) {
  std::string path = GetTemporaryFolderPath() + "screenshot.png";
  if (!SaveLastScreenshot(path, isTransparent)) return std::nullopt;
  return path;
}

// Ends with a slash, as callers append the bare file name.
std::string QVCaptureHelper::GetTemporaryFolderPath() { return engine::Application::TemporaryCachePath() + "/"; }

std::string QVCaptureHelper::SaveTextureToTemporaryFolderPath(engine::Texture2D* texture) {
  return SaveTextureToDisk(texture, GetTemporaryFolderPath() + "temptexture.png");
}

// Returns the path on success and an empty text on failure, for a missing texture, a failed
// encoding or a failed write alike; SaveLastScreenshot turns that into its bool.
std::string QVCaptureHelper::SaveTextureToDisk(engine::Texture2D* texture, const std::string& fileNameFullPath) {
  ENGINE_FAIL_COND_V_MSG(!texture, {}, "QVCaptureHelper", "no texture to write to " + fileNameFullPath);
  std::string png = texture->EncodeToPNG();
  if (png.empty() || !engine::WriteFileAtomic(fileNameFullPath, png)) return {};
  return fileNameFullPath;
}

// Only prepares the watermark: it shows the template, sets the camera's depth and stores the
// callback. LateUpdateAppendWatermark does the drawing in a later step. Without a capture or a
// main camera the request is refused, and the callback does not run.
void QVCaptureHelper::AppendWatermarkTemplate(engine::GameObject* watermarkTemplate,
                                              std::function<void(engine::Texture2D*)> callback, float waitTime,
                                              float cameraDepth) {
  AppendWatermarkInfo& info = s_watermarkInfo();
  if (engine::GameObject* previous = info.CurWatermarkTemp.Get()) previous->SetActive(false);
  info.CurWatermarkTemp = nullptr;
  engine::Camera* camera = engine::Camera::main();
  if (!State().render || !State().texture || !camera) {
    engine::Log::Message(kCaptureFirst);
    info.NeedAppendWatermark = false;
    return;
  }
  info.OnAppendWatermarkOver = std::move(callback);
  info.CurWatermarkTemp = watermarkTemplate;
  info.WaitTime = waitTime;
  info.NeedAppendWatermark = true;
  // The old depth has to be stored before the next line replaces it; LateUpdateAppendWatermark
  // puts it back after the draw.
  info.UICameraDepth = camera->Depth();
  camera->SetDepth(cameraDepth);
  if (watermarkTemplate) watermarkTemplate->SetActive(true);
}

// Runs after each update and returns at once while no watermark is pending.
void QVCaptureHelper::LateUpdateAppendWatermark() {
  AppendWatermarkInfo& info = s_watermarkInfo();
  if (!info.NeedAppendWatermark) return;
  // The step that uses up the wait does not draw yet. With a wait of 0 and frames of 0.016 s, the
  // first call leaves -0.016 and returns, and the next one draws, so the template has been active
  // for at least one step.
  if (info.WaitTime >= 0.0f) {
    info.WaitTime -= engine::Time::DeltaTime();
    return;
  }
  info.NeedAppendWatermark = false;
  engine::Camera* camera = engine::Camera::main();
  engine::RenderTexture* target = State().render.Get();
  engine::Texture2D* texture = State().texture.Get();
  if (!camera || !target || !texture) return;
  // Draws again into the capture's target, now with the template showing, and overwrites the last
  // texture, so a save after this writes the picture with its watermark. Depth and template are
  // reset only after the draw, which needs both.
  RenderInto(camera, target);
  camera->SetDepth(info.UICameraDepth);
  ReadTarget(texture, target,
             engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())));
  if (engine::GameObject* watermark = info.CurWatermarkTemp.Get()) watermark->SetActive(false);
  if (info.OnAppendWatermarkOver) info.OnAppendWatermarkOver(texture);
}

// Looks at direct children only, in their order, and returns the first with an Image or RawImage.
// The template itself and deeper levels are not searched; null means there is none.
engine::GameObject* QVCaptureHelper::GetWatermarkTemplateTexture(engine::GameObject* watermarkTemplate) {
  if (!watermarkTemplate) return nullptr;
  engine::Transform* transform = watermarkTemplate->transform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    engine::GameObject* child = transform->GetChild(i)->gameObject();
    if (child->GetComponent<engine::Image>() || child->GetComponent<engine::RawImage>()) return child;
  }
  return nullptr;
}

// Gives QVNative its way to the saving methods through function objects and registers the step
// that counts down and draws a pending watermark.
void QVCaptureHelper::InstallNativeHooks() {
  QVNative::CaptureHooks& hooks = QVNative::captureHooks();
  hooks.saveLastScreenshot = [](const std::string& path, bool isTransparent) {
    return SaveLastScreenshot(path, isTransparent);
  };
  hooks.saveTextureToDisk = [](engine::Texture2D* texture, const std::string& path) {
    return SaveTextureToDisk(texture, path);
  };
  hooks.temporaryFolderPath = [] { return GetTemporaryFolderPath(); };
  engine::Engine::AddPhaseHook(engine::Engine::Phase::AfterUpdate, &LateUpdateAppendWatermark);
}
