/*
 * Loading finds the template, waits a frame, instantiates it under the parent if there is one and
 * records the instance as the target; unloading destroys that instance. The routines are static
 * and hold the loader by shared pointer, so it has to be owned by a shared_ptr before Load or
 * Unload is called.
 */
#include "flow/resources_loader.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "flow/loader_work_scope.h"
#include "foundation/utilities.h"

namespace Framework {
namespace {

constexpr std::string_view kClone = "(Clone)";
constexpr std::string_view kPrefab = ".prefab";

std::string WithoutPrefabEnding(std::string path) {
  // Packaged resources are looked up without the ending: HotfixUI/A.prefab becomes HotfixUI/A. The
  // first match is cut wherever it stands in the path.
  if (size_t at = path.find(kPrefab); at != std::string::npos) path.erase(at, kPrefab.size());
  return path;
}

std::string WithoutClone(std::string name) {
  // Repeats until no marker is left, so Box(Clone)(Clone) becomes Box.
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}

}  // namespace

engine::GameObject* ResourcesLoader::parent() {
  if (engine::GameObject* stored = _parent.Get()) return stored;
  if (!_parentGetter) return nullptr;
  _parent = _parentGetter();
  return _parent.Get();
}

engine::GameObject* ResourcesLoader::LoadTemplate() const {
  if (isResourcesAsset) return engine::Resources::Load<engine::GameObject>(WithoutPrefabEnding(_path));
  return Utilities::LoadByRelativePath<engine::GameObject>(_path, "");
}

engine::Routine ResourcesLoader::Load() { return LoadRoutine(shared_from_this()); }
engine::Routine ResourcesLoader::Unload() { return UnloadRoutine(shared_from_this()); }

engine::Routine ResourcesLoader::LoadRoutine(std::shared_ptr<ResourcesLoader> self) {
  LoaderWorkScope working(self->_isWorking);
  // Held as a reference and tested again below, because the template may be destroyed during the
  // frame's wait.
  engine::Ref<engine::GameObject> original = self->LoadTemplate();
  if (!original) engine::Log::Write(engine::LogLevel::Error, "ResourcesLoader Load Faild:" + self->_path);
  co_await engine::NextFrame{};
  if (original) {
    // A getter that answers null still leads to an instance, one without a parent.
    bool hasParent = self->_parent || self->_parentGetter;
    engine::GameObject* parentObject = hasParent ? self->parent() : nullptr;
    engine::GameObject* instance =
        parentObject ? engine::Object::Instantiate(original.Get(), parentObject->transform())
                     : engine::Object::Instantiate(original.Get());
    if (instance) instance->SetName(WithoutClone(instance->Name()));
    self->_target = instance;
  }
  // Without a template the load ends unloaded, so that the view gives up instead of presenting
  // an object that does not exist; a later load tries again.
  self->_isLoaded = self->_target.Get() != nullptr;
}

engine::Routine ResourcesLoader::UnloadRoutine(std::shared_ptr<ResourcesLoader> self) {
  LoaderWorkScope working(self->_isWorking);
  if (engine::GameObject* go = self->_target.Get()) engine::Object::Destroy(go);
  // The target is empty from here on, while isLoaded keeps its value until the next frame.
  self->_target.Reset();
  co_await engine::NextFrame{};
  self->_isLoaded = false;
}

}  // namespace Framework
