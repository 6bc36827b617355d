/*
 * Load and Unload hand a shared pointer to static routines, so a running routine keeps its loader
 * alive; the loader must therefore be owned by a shared_ptr.
 */
#include "flow/reference_loader.h"

#include "flow/loader_work_scope.h"

namespace Framework {

engine::Routine ReferenceLoader::Load() { return LoadRoutine(shared_from_this()); }
engine::Routine ReferenceLoader::Unload() { return UnloadRoutine(shared_from_this()); }

engine::Routine ReferenceLoader::LoadRoutine(std::shared_ptr<ReferenceLoader> self) {
  LoaderWorkScope working(self->_isWorking);
  co_await engine::NextFrame{};
  // The getter is asked again once the adopted object has been destroyed, as the reference then
  // reads as empty.
  if (!self->_target && self->_targetGetter) self->_target = self->_targetGetter();
  self->_isLoaded = true;
}

engine::Routine ReferenceLoader::UnloadRoutine(std::shared_ptr<ReferenceLoader> self) {
  LoaderWorkScope working(self->_isWorking);
  co_await engine::NextFrame{};
  self->_isLoaded = false;
}

}  // namespace Framework
