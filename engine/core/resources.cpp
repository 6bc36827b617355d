/*
 * Finds files in the resources folder, builds assets from them and caches these by kind and name.
 * A load asks Cached first, then reads the file, creates the asset and hands it to Remember; a
 * failed load is not remembered, so the next call tries the file again. Unloading takes entries
 * out of the cache before destroying their assets.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kResourcesFolder = "Resources";

struct CacheEntry {
  Object* asset;
  // Tells whether the asset still lives; the pointer alone cannot.
  ObjectHandle handle;
};

std::map<std::string, CacheEntry>& Cache() {
  static std::map<std::string, CacheEntry> cache;
  return cache;
}

}  // namespace

std::optional<fs::path> Resources::FindFile(std::string_view name) {
  // Checked before joining, since an absolute path joined to the folder would replace it.
  if (!IsContainedRelativePath(name)) {
    Log::Error(Tagged("Resources", "'" + std::string(name) + "' is not a plain relative resource name"));
    return std::nullopt;
  }
  const std::string& dataPath = Application::DataPath();
  if (dataPath.empty()) return std::nullopt;
  fs::path exact = fs::path(dataPath) / kResourcesFolder / fs::path(std::string(name));
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  fs::path folder = exact.parent_path();
  // The whole last part of the name is compared with each candidate's stem, so "level.1" finds
  // "level.1.json".
  std::string stem = exact.filename().string();
  std::vector<fs::path> matches;
  // A folder that cannot be opened sets the error code, which ends the loop with no matches
  // instead of throwing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& candidate = it->path();
    if (candidate.stem().string() == stem && it->is_regular_file(ec)) matches.push_back(candidate);
  }
  if (matches.empty()) return std::nullopt;
  // Directories are listed in no fixed order; taking the smallest path makes the choice
  // repeatable, "ball.json" before "ball.txt".
  return *std::min_element(matches.begin(), matches.end());
}

std::optional<std::string> Resources::ReadResource(std::string_view name) {
  std::optional<fs::path> file = FindFile(name);
  if (!file) return std::nullopt;
  std::optional<std::string> bytes = ReadFile(*file);
  if (!bytes) Log::Error(Tagged("Resources", "cannot read " + file->string()));
  return bytes;
}

std::string Resources::BaseName(std::string_view name) {
  size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

Object* Resources::Cached(const std::string& key) {
  auto it = Cache().find(key);
  if (it == Cache().end()) return nullptr;
  if (it->second.handle.IsAlive()) return it->second.asset;
  // The asset was destroyed elsewhere: its entry goes, and the caller loads the file anew.
  Cache().erase(it);
  return nullptr;
}

void Resources::Remember(const std::string& key, Object* asset) { Cache()[key] = {asset, asset->Handle()}; }

TextAsset* Resources::LoadText(std::string_view name) {
  // The prefix keeps a text and a template of the same name apart, which is what makes the
  // static_cast of a cached entry correct.
  std::string key = "text:" + std::string(name);
  if (Object* cached = Cached(key)) return static_cast<TextAsset*>(cached);
  std::optional<std::string> bytes = ReadResource(name);
  if (!bytes) return nullptr;
  TextAsset* asset = AssetStore::Create<TextAsset>(BaseName(name), std::move(*bytes));
  Remember(key, asset);
  return asset;
}

GameObject* Resources::LoadTemplate(std::string_view name) {
  std::string key = "template:" + std::string(name);
  if (Object* cached = Cached(key)) return static_cast<GameObject*>(cached);
  std::optional<std::string> text = ReadResource(name);
  if (!text) return nullptr;
  GameObject* root = ObjectTemplate::FromJsonText(*text, name);
  if (!root) return nullptr;
  Remember(key, root);
  return root;
}

void Resources::UnloadAsset(Object* asset) {
  if (!asset) return;
  // Callers pass only the pointer, so the whole cache is searched by address.
  std::erase_if(Cache(), [asset](const auto& entry) { return entry.second.asset == asset; });
  detail::World::DestroyNow(asset);
  detail::World::FreeIfIdle();
}

void Resources::UnloadAll() {
  // Moved out first, so the loop stays valid even if destroying an asset touches the cache.
  // Handles are tested one by one, as an asset may have died earlier.
  std::map<std::string, CacheEntry> cache = std::move(Cache());
  Cache().clear();
  for (const auto& [key, entry] : cache)
    if (entry.handle.IsAlive()) detail::World::DestroyNow(entry.asset);
  detail::World::FreeIfIdle();
}

void Resources::UnloadUnusedAssets() { unusedAssetsReleasers().Invoke(); }

Event<>& Resources::unusedAssetsReleasers() {
  static Event<> releasers;
  return releasers;
}

}  // namespace engine
