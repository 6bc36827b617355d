/*
 * Builds atlas pages and regions, either from a parsed document or around a single texture or
 * material. FromJson makes each page through FromTexture, which itself goes through FromMaterial,
 * and then lets the document override the page's name and size. Regions are read after the pages
 * because each looks its page up by name and divides by that page's size to get its UVs.
 */
#include "engine/skeleton/atlas.h"

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/shader_library.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Atlas";

// Reads an optional field: a missing, null or wrongly typed value gives `fallback` instead of
// throwing, so the text "12" where an int is wanted counts as absent.
template <class T>
T Field(const Json& j, const char* name, T fallback) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->template get<std::string>() : fallback;
  } else if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->template get<bool>() : fallback;
  } else {
    return it->is_number() ? it->template get<T>() : fallback;
  }
}

}  // namespace

// Regions share ownership of their page, so a material made by FromTexture lives until the last
// region on that page is gone, even if the atlas went first.
AtlasPage::~AtlasPage() {
  if (ownsMaterial_ && material) Object::DestroyImmediate(material.Get());
}

std::shared_ptr<AtlasPage> AtlasPage::FromMaterial(Material* mat) {
  auto page = std::make_shared<AtlasPage>();
  page->material = mat;
  if (mat) {
    page->name = mat->Name();
    if (Texture* t = mat->MainTexture()) {
      page->width = t->Width();
      page->height = t->Height();
    }
  }
  return page;
}

std::shared_ptr<AtlasPage> AtlasPage::FromTexture(Texture* texture) {
  auto* mat = AssetStore::Create<Material>(Shader::Find(ShaderLibrary::kDefaultShader));
  mat->SetMainTexture(texture);
  if (texture) mat->SetName(texture->Name());
  auto page = FromMaterial(mat);
  // Set only here: a page built by FromMaterial alone leaves the flag false, so a caller's
  // material outlives the page.
  page->ownsMaterial_ = true;
  return page;
}

// On a 256 x 128 page, a region at (64, 32) sized 64 x 32 gets u 0.25, u2 0.5, v 0.75, v2 0.5.
// Without a page size the region's own size stands in, so one at (0, 0) spans 0 to 1. If that is
// zero too, the corners keep their earlier values.
void AtlasRegion::SetUVsFromPixels() {
  const float pw = page && page->width > 0 ? static_cast<float>(page->width) : static_cast<float>(width);
  const float ph = page && page->height > 0 ? static_cast<float>(page->height) : static_cast<float>(height);
  if (pw <= 0 || ph <= 0) return;
  u = static_cast<float>(x) / pw;
  u2 = static_cast<float>(x + width) / pw;
  // Pixel rows count from the top; texture v counts from the bottom.
  v = 1.0f - static_cast<float>(y) / ph;
  v2 = 1.0f - static_cast<float>(y + height) / ph;
}

AtlasRegion* Atlas::FindRegion(std::string_view name) const {
  for (const auto& r : regions)
    if (r->name == name) return r.get();
  return nullptr;
}

Material* Atlas::PrimaryMaterial() const { return pages.empty() ? nullptr : pages.front()->material.Get(); }

std::shared_ptr<Atlas> Atlas::FromJson(const Json& document,
                                       const std::function<Texture*(std::string_view)>& textureOfPage) {
  if (!document.is_object() || !document.contains("pages") || !document["pages"].is_array()) {
    Log::Error(Tagged(kTag, "an atlas document needs a list of pages"));
    return nullptr;
  }
  auto atlas = std::make_shared<Atlas>();
  for (const Json& p : document["pages"]) {
    if (!p.is_object()) {
      Log::Error(Tagged(kTag, "an atlas page is not an object"));
      return nullptr;
    }
    const std::string path = Field<std::string>(p, "texture", "");
    Texture* texture = path.empty() || !textureOfPage ? nullptr : textureOfPage(path);
    if (!texture) Log::Error(Tagged(kTag, "no texture '" + path + "' for an atlas page; it draws white"));
    auto page = AtlasPage::FromTexture(texture);
    // An unnamed page goes by its texture path, so regions can refer to it by that path.
    page->name = Field<std::string>(p, "name", path);
    // The document's size wins over the texture's: region pixels are measured in it, so the UVs
    // still fit a texture loaded at another resolution.
    page->width = Field<int>(p, "width", page->width);
    page->height = Field<int>(p, "height", page->height);
    atlas->pages.push_back(std::move(page));
  }
  if (auto it = document.find("regions"); it != document.end() && it->is_array()) {
    for (const Json& r : *it) {
      if (!r.is_object()) continue;
      auto region = std::make_shared<AtlasRegion>();
      region->name = Field<std::string>(r, "name", "");
      const std::string pageName = Field<std::string>(r, "page", "");
      for (const auto& page : atlas->pages)
        if (page->name == pageName) region->page = page;
      // An unknown page name falls back to the first page; only an atlas with no pages at all
      // fails the load.
      if (!region->page) {
        if (atlas->pages.empty()) {
          Log::Error(Tagged(kTag, "region '" + region->name + "' names no page"));
          return nullptr;
        }
        region->page = atlas->pages.front();
      }
      region->x = Field<int>(r, "x", 0);
      region->y = Field<int>(r, "y", 0);
      region->width = Field<int>(r, "width", 0);
      region->height = Field<int>(r, "height", 0);
      // Without original sizes the region counts as untrimmed. This has to follow the reading of
      // width and height, which are the fallbacks.
      region->originalWidth = Field<int>(r, "originalWidth", region->width);
      region->originalHeight = Field<int>(r, "originalHeight", region->height);
      region->offsetX = Field<float>(r, "offsetX", 0.0f);
      region->offsetY = Field<float>(r, "offsetY", 0.0f);
      region->index = Field<int>(r, "index", -1);
      region->SetUVsFromPixels();
      atlas->regions.push_back(std::move(region));
    }
  }
  return atlas;
}

}  // namespace engine
