/*
 * Turns references into texts and back with the help of shared state: the current scope's root,
 * from which object paths are resolved and described, and a record of the assets loaded by path,
 * which lets PathOf name them again. Object paths need a living RefJsonScope; asset paths need an
 * installed resolver instead.
 */
#include "engine/core/ref_json.h"

#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {

const GameObject*& ScopeRoot() {
  static const GameObject* root = nullptr;
  return root;
}

AssetPathResolver::Resolve& InstalledResolver() {
  static AssetPathResolver::Resolve resolve;
  return resolve;
}

// The content path of each asset loaded by path, by its handle slot; checked against the handle so
// a slot reused by another object is not mistaken for the asset.
std::map<uint32_t, std::pair<ObjectHandle, std::string>>& LoadedPaths() {
  static std::map<uint32_t, std::pair<ObjectHandle, std::string>> paths;
  return paths;
}

}  // namespace

void AssetPathResolver::Install(Resolve resolve) { InstalledResolver() = std::move(resolve); }

Object* AssetPathResolver::Load(std::string_view path, std::type_index type) {
  Object* asset = nullptr;
  if (path.empty()) {
    Log::Error(Tagged("Json", "an asset reference names no content path"));
    return nullptr;
  }
  // An empty function tests false, so without a resolver the path ends in the error below.
  if (const Resolve& resolve = InstalledResolver()) asset = resolve(path, type);
  if (!asset || !asset->IsAlive()) {
    Log::Error(Tagged("Json", "asset '" + std::string(path) + "' cannot be found; the reference is left empty"));
    return nullptr;
  }
  // Overwrites what an earlier asset left in the same slot.
  LoadedPaths()[asset->Handle().index] = {asset->Handle(), std::string(path)};
  return asset;
}

std::optional<std::string> AssetPathResolver::PathOf(const Object* asset) {
  if (!asset || !asset->IsAlive()) return std::nullopt;
  auto it = LoadedPaths().find(asset->Handle().index);
  if (it == LoadedPaths().end() || !(it->second.first == asset->Handle())) return std::nullopt;
  return it->second.second;
}

// The former root is kept and put back at the end, so scopes can nest but must end in reverse
// order.
RefJsonScope::RefJsonScope(const GameObject* root) : previous_(ScopeRoot()) { ScopeRoot() = root; }
RefJsonScope::~RefJsonScope() { ScopeRoot() = previous_; }

namespace detail {

GameObject* ResolveRefPath(std::string_view path) {
  const GameObject* root = ScopeRoot();
  if (!root || !root->IsAlive()) return nullptr;
  if (path.empty()) return const_cast<GameObject*>(root);
  Transform* found = root->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

std::optional<std::string> DescribeRefPath(const GameObject* target) {
  const GameObject* root = ScopeRoot();
  if (!root || !target || !target->IsAlive()) return std::nullopt;
  std::vector<const std::string*> names;
  const Transform* t = target->transform();
  // Climbs from the target towards the root. Running out of parents means the target lies outside
  // the tree.
  while (t && t != root->transform()) {
    names.push_back(&t->Name());
    t = t->Parent();
  }
  if (!t) return std::nullopt;
  std::string path;
  // Names were gathered from the bottom up: "Hand", "Body" is joined as "Body/Hand". The root's
  // own name is never gathered, so the root itself gives "".
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

}  // namespace detail
}  // namespace engine
