#include "engine/core/ref_json.h"

#include <vector>

namespace engine {
namespace {

const GameObject*& ScopeRoot() {
  static const GameObject* root = nullptr;
  return root;
}

}  // namespace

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
  while (t && t != root->transform()) {
    names.push_back(&t->Name());
    t = t->Parent();
  }
  if (!t) return std::nullopt;
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

}  // namespace detail
}  // namespace engine
