#pragma once
// Renders a camera into an off-screen target and reads its pixels into a texture that stays as
// the last screenshot: the painting captures its drawing this way, and the native bridge's album
// saves write the last screenshot to a file. Also clips a part of the last capture, loads one from
// a file, writes textures as PNG files, and overlays a watermark on a second render of the main
// camera. A component type that is never placed: all state is static. Every capture overwrites the
// same texture object.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Texture2D;
}  // namespace engine

class QVCaptureHelper {
 public:
  static constexpr float kFileWaitSeconds = 3.0f;

  struct AppendWatermarkInfo {
    bool NeedAppendWatermark = false;
    float WaitTime = 1.0f;
    engine::Ref<engine::GameObject> CurWatermarkTemp;
    float UICameraDepth = 0.0f;
    std::function<void(engine::Texture2D*)> OnAppendWatermarkOver;
  };

  static engine::Texture2D* CaptureScreen(bool isTransparent, int cullingMask = -1);
  static engine::Texture2D* CaptureScreen(engine::Camera* camera, bool isTransparent, int cullingMask = -1);
  static void SetCaptureScreenParm(bool isfullscreen, const engine::Vector2& size);
  // Loads the file (a path, or an address with "://") as the last screenshot, waiting as a routine
  // up to 3 s of real time; `done` gets the texture, or none when it failed or took too long.
  static engine::Routine CaptureScreenFromFile(std::string fullPath, std::function<void(engine::Texture2D*)> done);
  static engine::Texture2D* ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent);
  static engine::Texture2D* GetLastScreenshotTexture2D();
  static void ReleaseLastScreenshot();
  // True when a file was written: the source file copied when the last screenshot came from one,
  // else the texture as PNG.
  static bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent);
  static std::optional<std::string> SaveLastScreenshot(bool isTransparent);
  static std::string GetTemporaryFolderPath();
  static std::string SaveTextureToTemporaryFolderPath(engine::Texture2D* texture);
  // The path written; empty (logged) when the texture could not be written.
  static std::string SaveTextureToDisk(engine::Texture2D* texture, const std::string& fileNameFullPath);
  static void AppendWatermarkTemplate(engine::GameObject* watermarkTemplate,
                                      std::function<void(engine::Texture2D*)> callback, float waitTime,
                                      float cameraDepth);
  // Advances a pending watermark render; once a frame after the frame's updates.
  static void LateUpdateAppendWatermark();
  static engine::GameObject* GetWatermarkTemplateTexture(engine::GameObject* watermarkTemplate);

  // Fills the native bridge's hooks for its album saves and advances watermark renders each frame.
  static void InstallNativeHooks();

  static bool isCapFullScreen;
  static engine::Vector2 capSize;
  static AppendWatermarkInfo& s_watermarkInfo();
};
