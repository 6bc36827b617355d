/*
 * Forwards enabling to detail::World and coroutine calls to detail::RoutineScheduler, passing this
 * behaviour as the owner.
 */
#include "engine/core/behaviour.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

// The array has no initializer of its own, so without this fill its slots would hold indeterminate
// values.
Behaviour::Behaviour() { std::fill(std::begin(hookSlots_), std::end(hookSlots_), -1); }

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (!IsAlive()) return;
  detail::World::SetEnabled(this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
  // An enabled behaviour must already be attached here, since gameObject() is dereferenced; a
  // disabled one answers before that.
  return enabled_ && gameObject()->ActiveInHierarchy() && detail::World::HooksLive(gameObject());
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return detail::RoutineScheduler::Start(this, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(Routine routine, std::string_view kind) {
  return detail::RoutineScheduler::Start(this, std::move(routine), kind);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { detail::RoutineScheduler::Stop(this, handle); }

void Behaviour::StopCoroutines(std::string_view kind) { detail::RoutineScheduler::StopKindOf(this, kind); }

void Behaviour::StopAllCoroutines() { detail::RoutineScheduler::StopAllOf(this); }

}  // namespace engine
