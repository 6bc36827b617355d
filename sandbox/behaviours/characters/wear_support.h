#pragma once
// What the wear and pet wear behaviours share: saving the worn item once it is on, and giving a
// taken-off item and its slot their own drawing groups back.

#include <memory>

#include "engine/tween/tween.h"

namespace Sandbox {

class SandboxBehaviour;
class SandboxObject;
class SandboxSlot;

namespace WearSupport {

// When the tween completes, the behaviour's giver is saved in its place with a new time stamp; a
// killed tween, or a behaviour or giver gone by then, saves nothing.
void SaveGiverWhenComplete(engine::Tween& tween, std::weak_ptr<SandboxBehaviour> behaviour);
// Enables the sorting groups the item and the slot already have, where they are disabled.
void EnableOwnSortingGroups(SandboxObject* item, SandboxSlot* slot);

}  // namespace WearSupport

}  // namespace Sandbox
