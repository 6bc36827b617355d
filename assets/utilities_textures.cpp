/*
 * Copies render textures into ordinary textures, and stores and loads pictures as PNG through the
 * LRU disk cache. Saving and loading by directory and name build the same path, and that path is
 * the cache key, so both must keep using WritableFolder and the ".png" ending. The load by path
 * does the actual reading and turns away pictures that are too small.
 */
#include "assets/utilities_textures.h"

#include <filesystem>

#include "assets/lru_manager.h"
#include "engine/core/application.h"
#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace {

// Both sides must be larger than this: 65 by 65 passes, 64 by 200 does not.
constexpr int kMinimumSide = 64;

// The persistent data folder, "/", the folder and "/", created when missing; the data folder and
// "/" alone for an empty folder name.
std::string WritableFolder(const std::string& directory) {
  std::string root = engine::Application::PersistentDataPath() + "/";
  if (directory.empty()) return root;
  std::string folder = root + directory + "/";
  // With an error code the call reports failure without throwing a filesystem error, and the path
  // is returned either way.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace

engine::Texture2D* UtilitiesTextures::CreateTexture2DByRenderTexture(engine::RenderTexture* rt) {
  ENGINE_FAIL_COND_V_MSG(!rt, nullptr, engine::Tagged("Utilities", "no render texture to copy"));
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(rt->Width(), rt->Height());
  // ReadPixels is not told its source; it reads the active render texture. The one active before
  // is put back afterwards, so that other rendering code finds its target unchanged.
  engine::RenderTexture* previous = engine::RenderTexture::Active();
  engine::RenderTexture::SetActive(rt);
  texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(rt->Width()), static_cast<float>(rt->Height())),
                      0, 0);
  texture->Apply();
  engine::RenderTexture::SetActive(previous);
  return texture;
}

void UtilitiesTextures::SaveTextureToDisk(const engine::Texture2D* tex, const std::string& directory,
                                  const std::string& name) {
  ENGINE_FAIL_COND_MSG(!tex, engine::Tagged("Utilities", "no texture to save as " + name));
  std::string path = WritableFolder(directory) + name + ".png";
  QVLibraryLRUCache::LRUManager::Instance()->WriteFile(path, tex->EncodeToPNG());
  engine::Log::Message("SaveTextureToDisk: " + path);
}

engine::Texture2D* UtilitiesTextures::GetTextureFromDisk(const std::string& directory, const std::string& name) {
  // Looking a picture up also creates its folder when that is missing, as WritableFolder does so
  // on each call with a folder name.
  return GetTextureFromDisk(WritableFolder(directory) + name + ".png");
}

engine::Texture2D* UtilitiesTextures::GetTextureFromDisk(const std::string& path) {
  QVLibraryLRUCache::LRUManager* cache = QVLibraryLRUCache::LRUManager::Instance();
  if (!cache->HasKey(path)) {
    engine::Log::Message("GetTextureFromDisk: " + path);
    return nullptr;
  }
  engine::Log::Message("GetTextureFromDisk_Try: " + path);
  std::optional<std::string> bytes = cache->ReadFile(path, false);
  if (!bytes) {
    engine::Log::Error("GetTextureFromDisk_Failed:" + path + " could not be read");
    return nullptr;
  }
  // The 2 by 2 size is only a start, which LoadImage replaces when the bytes decode.
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32, false);
  // A picture that did not decode is the small placeholder, which the size test turns away too.
  texture->LoadImage(*bytes);
  if (texture->Width() > kMinimumSide && texture->Height() > kMinimumSide) return texture;
  // The rejected texture was created here and is not handed out, so it is destroyed before
  // returning none.
  engine::Object::DestroyImmediate(texture);
  return nullptr;
}
