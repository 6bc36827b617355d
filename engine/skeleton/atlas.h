#pragma once
// Texture atlases of skeletons: pages (a texture, or a material whose main texture is the page)
// and named regions on them. Region coordinates are in the engine's texture space (u to the right,
// v up, so a region's top edge has the larger v); sizes in pixels.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fields.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class AtlasPage {
 public:
  AtlasPage() = default;
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;
  // Frees the material the page made for its texture.
  ~AtlasPage();

  std::string name;
  int width = 0;
  int height = 0;
  // The material that draws the page; its main texture is the page's texture.
  Ref<Material> material;

  Texture* texture() const { return material ? material->MainTexture() : nullptr; }

  // A page drawn with `material` (kept shared, not copied), sized by its main texture.
  static std::shared_ptr<AtlasPage> FromMaterial(Material* material);
  // A page of `texture`, drawn with a new material of the default sprite shader.
  static std::shared_ptr<AtlasPage> FromTexture(Texture* texture);

 private:
  bool ownsMaterial_ = false;
};

// One picture on a page. A trimmed region keeps the size of the untrimmed picture
// (originalWidth, originalHeight) and where its bottom-left corner sits in it (offsetX, offsetY).
class AtlasRegion {
 public:
  std::string name;
  std::shared_ptr<AtlasPage> page;
  // Corners: (u, v) is the top-left, (u2, v2) the bottom-right of the picture on the page.
  float u = 0.0f, v = 1.0f, u2 = 1.0f, v2 = 0.0f;
  int x = 0, y = 0;  // pixels from the page's top-left corner
  int width = 0, height = 0;
  int originalWidth = 0, originalHeight = 0;
  float offsetX = 0.0f, offsetY = 0.0f;
  int index = -1;

  // The corners from x, y, width and height on the page.
  void SetUVsFromPixels();
};

class Atlas {
 public:
  std::vector<std::shared_ptr<AtlasPage>> pages;
  std::vector<std::shared_ptr<AtlasRegion>> regions;

  // The first region of that name, or nullptr.
  AtlasRegion* FindRegion(std::string_view name) const;
  // The first page's material, or nullptr (a skeleton's "primary material").
  Material* PrimaryMaterial() const;

  // Reads the atlas document (README.md). `textureOfPage` gives the texture of a page by the
  // page's "texture" text (a content path); a page it cannot serve draws white (logged).
  // Nullptr (logged) for a document of the wrong shape.
  static std::shared_ptr<Atlas> FromJson(const Json& document,
                                         const std::function<Texture*(std::string_view)>& textureOfPage);
};

}  // namespace engine
