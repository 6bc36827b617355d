/*
 * Builds and tears down scene objects, finds them by name or path, and gathers the object lists
 * behind the component searches. Creation, activation and adding components are passed to World,
 * which holds the rules for them, while SceneStore supplies the scenes to search and the one that
 * new objects join. `scene_` tells where an object lives, and a scene of the Templates kind marks
 * it as part of a template. The Component methods at the end forward to the owning object.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

using detail::SceneData;
using detail::SceneStore;
using detail::World;

// The Transform is made by hand because AddComponent refuses that type. Its owner and type links
// are set here, and it goes in first, so it is component 0 for the object's whole life.
GameObject::GameObject(std::string_view name) {
  SetName(name);
  std::unique_ptr<Transform> transform(new Transform());
  transform->gameObject_ = this;
  transform->type_ = &ComponentTypeOf<Transform>();
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Components go last to first, the Transform (and with it the children) last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string_view name) {
  return World::CreateObject(name, nullptr, SceneStore::TargetForNewObjects());
}

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
  // A destroyed parent counts as none, so the object becomes a root of the target scene.
  if (parent && !parent->IsAlive()) parent = nullptr;
  return World::CreateObject(name, parent, parent ? nullptr : SceneStore::TargetForNewObjects());
}

namespace {

GameObject* FindByName(std::string_view name) {
  for (SceneData* scene : SceneStore::LiveScenes()) {
    for (const std::unique_ptr<GameObject>& root : scene->roots) {
      std::vector<GameObject*> tree;
      World::CollectTree(root.get(), tree);
      for (GameObject* go : tree)
        if (go->ActiveInHierarchy() && go->Name() == name) return go;
    }
  }
  return nullptr;
}

// `path` must not be empty, which Find ensures. "/Canvas/Panel" is anchored, with head "Canvas"
// and rest "Panel"; without the leading slash, any object named "Canvas" may be the start.
GameObject* FindByPath(std::string_view path) {
  bool anchored = path.front() == '/';
  if (anchored) path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (SceneData* scene : SceneStore::LiveScenes()) {
    for (const std::unique_ptr<GameObject>& root : scene->roots) {
      std::vector<GameObject*> candidates;
      if (anchored) {
        candidates.push_back(root.get());
      } else {
        World::CollectTree(root.get(), candidates);
      }
      for (GameObject* go : candidates) {
        if (go->Name() != head) continue;
        Transform* found = rest.empty() ? go->transform() : go->transform()->Find(rest);
        // A start whose rest is missing or inactive does not end the search; a later object of the
        // same name may still match.
        if (found && found->gameObject()->ActiveInHierarchy()) return found->gameObject();
      }
    }
  }
  return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') == std::string_view::npos) return FindByName(nameOrPath);
  return FindByPath(nameOrPath);
}

// An object not yet in a scene also gets an invalid Scene, so use IsTemplate to tell a template
// apart.
Scene GameObject::scene() const {
  if (!scene_ || scene_->kind == SceneData::Kind::Templates) return Scene();
  return Scene(scene_->handle);
}

bool GameObject::IsTemplate() const { return scene_ && scene_->kind == SceneData::Kind::Templates; }

void GameObject::SetActive(bool active) {
  if (!IsAlive()) return;
  World::SetActive(this, active);
}

void GameObject::SetLayer(int layer) {
  ENGINE_FAIL_COND_MSG(
      layer < 0 || layer > 31,
      Tagged("GameObject", "layer " + std::to_string(layer) + " is outside 0..31 for '" + Name() + "'"));
  layer_ = layer;
}

Component* GameObject::AddComponent(const ComponentType& type) { return World::AddComponent(this, type); }

// CollectTree takes a mutable object, hence the cast; the results are const again. The filter
// drops objects but keeps the depth-first order.
std::vector<const GameObject*> GameObject::Subtree(bool includeInactive) const {
  std::vector<GameObject*> tree;
  World::CollectTree(const_cast<GameObject*>(this), tree);
  std::vector<const GameObject*> result;
  result.reserve(tree.size());
  for (GameObject* go : tree)
    if (includeInactive || go->activeInHierarchy_) result.push_back(go);
  return result;
}

std::vector<const GameObject*> GameObject::Ancestry(bool includeInactive) const {
  std::vector<const GameObject*> result;
  for (const Transform* t = transform_; t; t = t->Parent()) {
    const GameObject* go = t->gameObject();
    // An inactive object is left out but the walk goes on: an inactive child of an active parent
    // yields just the parent and its active ancestors.
    if (includeInactive || go->activeInHierarchy_) result.push_back(go);
  }
  return result;
}

// ---- Component -----------------------------------------------------------------------------------

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::Name() const { return gameObject_->Name(); }
// Components have no name of their own, so this renames the object and with it every component on
// it.
void Component::SetName(std::string_view name) { gameObject_->SetName(name); }
const std::string& Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

}  // namespace engine
