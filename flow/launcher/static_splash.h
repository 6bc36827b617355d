#pragma once
// A full-screen picture on its own camera, drawn over every scene camera, that fades out when
// hidden. Its pictures are "Default-Landscape.png" and "Default-Portrait.png" in a folder of the
// packaged streaming assets.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Texture2D;
}

namespace QVLibraryUnity {

class StaticSplash : public engine::Behaviour {
 public:
  static constexpr float kFadeDelay = 0.15f;
  static constexpr float kFadeDuration = 0.3f;

  static inline StaticSplash* sLastStaticSplash = nullptr;
  static inline std::string sLastSplashPath;

  engine::Ref<engine::GameObject> mSplashQuad;

  static void Show(const std::string& splashPath);
  static void Hide();

  // The quad's scale for a view of width × height at distance 1: the picture covers the view and
  // keeps its aspect ratio; without a picture (0 × 0) the quad is the view.
  static engine::Vector3 CoverScale(float viewWidth, float viewHeight, int pictureWidth, int pictureHeight);
  // The picture file for the current screen.
  static std::string PicturePath();

  void Awake() override;
  void OnDestroy() override;

 private:
  void FadeOut();
  static engine::Texture2D* LoadPicture();

  engine::Ref<engine::Texture2D> texture_;
};

}  // namespace QVLibraryUnity
