/*
 * Each query looks its handle up in the scene store at the time of the call, so a Scene value that
 * outlives its scene answers false, zero or an empty result.
 */
#include "engine/core/scene.h"

#include "engine/core/world.h"

namespace engine {

bool Scene::IsValid() const { return detail::SceneStore::Find(handle_) != nullptr; }

bool Scene::IsLoaded() const {
  const detail::SceneData* data = detail::SceneStore::Find(handle_);
  return data && !data->loading;
}

const std::string& Scene::Name() const {
  // Static, because Name returns a reference that has to outlive the call.
  static const std::string kNone;
  const detail::SceneData* data = detail::SceneStore::Find(handle_);
  return data ? data->name : kNone;
}

int Scene::RootCount() const {
  const detail::SceneData* data = detail::SceneStore::Find(handle_);
  return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  if (const detail::SceneData* data = detail::SceneStore::Find(handle_))
    for (const std::unique_ptr<GameObject>& root : data->roots) roots.push_back(root.get());
  return roots;
}

}  // namespace engine
