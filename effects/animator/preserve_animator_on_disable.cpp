#include "effects/animator/preserve_animator_on_disable.h"

#include "engine/core/game_object.h"

void PreserveAnimatorOnDisable::Start() {
  anim = gameObject()->GetComponent<engine::Animator>();
  if (engine::Animator* a = anim.Get()) a->SetKeepAnimatorStateOnDisable(true);
}

void PreserveAnimatorOnDisable::OnDisable() {
  if (engine::Animator* a = anim.Get()) _keeper.Save(a);
}

// Before the start there is no animator yet: the first enable only logs.
void PreserveAnimatorOnDisable::OnEnable() { _keeper.Restore(anim.Get()); }
