#pragma once
// The content's own pictures set out in a bench scene: a picture read from the content sources and
// placed at a world point, and the main camera that shows them, offscreen at `width` x `height`.
#include <optional>
#include <string>

#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/png_codec.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"

namespace bench_content {

inline engine::Sprite* Picture(const std::string& contentPath) {
  std::optional<std::string> bytes = engine::ReadFile(std::string(MOSSFOLD_CONTENT_DIR) + "/" + contentPath);
  std::optional<engine::PngCodec::Image> image = bytes ? engine::PngCodec::Decode(*bytes) : std::nullopt;
  if (!image) return nullptr;
  auto* t = engine::AssetStore::Create<engine::Texture2D>(image->width, image->height, engine::TextureFormat::RGBA32, false);
  t->SetPixels32(image->pixels);
  t->Apply();
  // The pictures are drawn at 3 pixels a drawing unit, 100 drawing units a world unit.
  return engine::Sprite::Create(t, engine::Rect(0, 0, static_cast<float>(image->width), static_cast<float>(image->height)),
                                engine::Vector2(0.5f, 0.5f), 300.0f);
}

inline engine::GameObject* Place(const char* name, const std::string& path, float x, float y, int order) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(engine::Vector3(x, y, 0));
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(Picture(path));
  r->SetSortingOrder(order);
  return go;
}

// The main camera, 3.6 units high as in the game.
inline engine::GameObject* MainCamera(int width, int height) {
  engine::Screen::SetResolution(width, height);
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition(engine::Vector3(0, 0, -10));
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(1.8f);
  return cam;
}

}  // namespace bench_content
