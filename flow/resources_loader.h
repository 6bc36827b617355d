#pragma once
// A view loader that instantiates an object template: from the packaged resources when
// `isResourcesAsset` is set, otherwise from the content by its path; and destroys the instance
// again on unload.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "flow/i_loader.h"

namespace Framework {

class ResourcesLoader : public ILoader, public std::enable_shared_from_this<ResourcesLoader> {
 public:
  using ParentGetter = std::function<engine::GameObject*()>;

  ResourcesLoader() = default;
  ResourcesLoader(std::string path, engine::GameObject* parent) : _path(std::move(path)), _parent(parent) {}
  ResourcesLoader(std::string path, ParentGetter parentGetter)
      : _path(std::move(path)), _parentGetter(std::move(parentGetter)) {}

  engine::GameObject* target() const override { return _target.Get(); }
  bool isLoaded() const override { return _isLoaded; }
  bool isWorking() const override { return _isWorking; }
  // Loaders are held by shared pointer: a running load keeps its loader.
  engine::Routine Load() override;
  engine::Routine Unload() override;

  const std::string& path() const { return _path; }
  void path(std::string value) { _path = std::move(value); }
  // The stored parent while it lives; else the getter's answer, which is then stored.
  engine::GameObject* parent();
  void parent(engine::GameObject* value) { _parent = value; }
  const ParentGetter& parentGetter() const { return _parentGetter; }
  void parentGetter(ParentGetter value) { _parentGetter = std::move(value); }

  bool isResourcesAsset = false;

 private:
  static engine::Routine LoadRoutine(std::shared_ptr<ResourcesLoader> self);
  static engine::Routine UnloadRoutine(std::shared_ptr<ResourcesLoader> self);
  engine::GameObject* LoadTemplate() const;

  engine::Ref<engine::GameObject> _target;
  bool _isLoaded = false;
  bool _isWorking = false;
  std::string _path;
  engine::Ref<engine::GameObject> _parent;
  ParentGetter _parentGetter;
};

}  // namespace Framework
