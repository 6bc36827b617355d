#pragma once
// A view loader over an object that already exists: loading adopts it (asking the getter when no
// object was given), unloading keeps it.

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "flow/i_loader.h"

namespace Framework {

class ReferenceLoader : public ILoader, public std::enable_shared_from_this<ReferenceLoader> {
 public:
  using TargetGetter = std::function<engine::GameObject*()>;

  explicit ReferenceLoader(engine::GameObject* target) : _target(target) {}
  explicit ReferenceLoader(TargetGetter targetGetter) : _targetGetter(std::move(targetGetter)) {}

  engine::GameObject* target() const override { return _target.Get(); }
  bool isLoaded() const override { return _isLoaded; }
  bool isWorking() const override { return _isWorking; }
  engine::Routine Load() override;
  engine::Routine Unload() override;

  const TargetGetter& targetGetter() const { return _targetGetter; }
  void targetGetter(TargetGetter value) { _targetGetter = std::move(value); }

 private:
  static engine::Routine LoadRoutine(std::shared_ptr<ReferenceLoader> self);
  static engine::Routine UnloadRoutine(std::shared_ptr<ReferenceLoader> self);

  engine::Ref<engine::GameObject> _target;
  bool _isLoaded = false;
  bool _isWorking = false;
  TargetGetter _targetGetter;
};

}  // namespace Framework
