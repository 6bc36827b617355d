#pragma once
// A raw picture that shows a picture by address: a cache lookup first, else up to three
// downloads (capped in size and time) half a second apart; a downloaded picture is handed to the
// cache store. Promotion panels and buttons use it with the cross-promotion client's cache.

#include <functional>
#include <string>

#include "engine/math/vector2.h"
#include "engine/ui/raw_image.h"

namespace engine {
class Texture2D;
}

class WebImage : public engine::RawImage {
 public:
  static constexpr int kTries = 3;

  engine::Vector2 m_Extend{0.0f, 0.0f};
  std::string url;
  std::function<engine::Texture2D*(const std::string&)> fetchImageAction;
  std::function<void(engine::Texture2D*, const std::string&, bool)> cacheImageAction;
  std::string mCachUrl;
  bool mIsSucceed = false;

  void FixedUpdate() override;
  // Hiding the element ends its download: it is fetched again when shown.
  void OnDisable() override;
  void OnDestroy() override;
  // Sets the cross-promotion client's cache lookup and store.
  void UsePromotionCache();

  template <class V>
  void VisitFields(V& v) {
    engine::RawImage::VisitFields(v);
    v("url", url);
  }

 private:
  engine::Routine Download(std::string address);
  // The pictures this element made itself, released when it shows another or goes.
  engine::Ref<engine::Texture2D> owned_;
  bool downloading_ = false;
  void Show(engine::Texture2D* picture, bool own);
};
