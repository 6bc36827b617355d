#pragma once
// The saving of components that live on a slot's scene object: their entries go into the record
// of the slot's sandbox object, keyed by the slot's scene-object name.

#include <string>
#include <string_view>

#include "state/sandbox_records.h"

namespace engine {
class GameObject;
}

namespace Sandbox {

class SandboxSlot;

class SlotSaving {
 public:
  // The slot's scene-object name (the component's own when there is no slot), "_" and the
  // namespace-qualified class name.
  static std::string Key(const SandboxSlot* slot, const engine::GameObject& self, std::string_view className);
  // The record of the slot's sandbox object; none (logged with `tag`) without one.
  static SandboxObjectDataT* Record(const SandboxSlot* slot, const engine::GameObject& self, std::string_view tag);
};

}  // namespace Sandbox
