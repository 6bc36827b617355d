/*
 * Keeps the adopted objects in one map shared by the whole program and answers ownership questions
 * from it. A lookup goes by instance id and then compares the pointer, so an entry counts only for
 * the very object it holds.
 */
#include "engine/core/asset_store.h"

#include <map>

namespace engine {
namespace {

// Keyed by instance id, so that clearing frees assets in creation order.
std::map<int, std::unique_ptr<Object>>& Assets() {
  static std::map<int, std::unique_ptr<Object>> assets;
  return assets;
}

}  // namespace

void AssetStore::Adopt(std::unique_ptr<Object> asset) {
  if (!asset) return;
  int id = asset->GetInstanceID();
  Assets()[id] = std::move(asset);
}

std::unique_ptr<Object> AssetStore::Release(const Object* asset) {
  if (!asset) return nullptr;
  auto it = Assets().find(asset->GetInstanceID());
  if (it == Assets().end() || it->second.get() != asset) return nullptr;
  std::unique_ptr<Object> owned = std::move(it->second);
  Assets().erase(it);
  return owned;
}

bool AssetStore::Owns(const Object* asset) {
  if (!asset) return false;
  auto it = Assets().find(asset->GetInstanceID());
  return it != Assets().end() && it->second.get() == asset;
}

size_t AssetStore::Count() { return Assets().size(); }

void AssetStore::Clear() {
  // Destructors run when this local map goes out of scope, after the shared one is emptied. A
  // destructor that asks the store finds nothing, and an asset it adopts stays in the store.
  std::map<int, std::unique_ptr<Object>> assets = std::move(Assets());
  Assets().clear();
}

}  // namespace engine
