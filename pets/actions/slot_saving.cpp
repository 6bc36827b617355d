/*
 * Builds the key and finds the record under which a component saves; without a slot there is still
 * a key but no record.
 */
#include "pets/actions/slot_saving.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

std::string SlotSaving::Key(const SandboxSlot* slot, const engine::GameObject& self, std::string_view className) {
  return (slot ? slot->gameObject()->Name() : self.Name()) + "_" + std::string(className);
}

SandboxObjectDataT* SlotSaving::Record(const SandboxSlot* slot, const engine::GameObject& self, std::string_view tag) {
  SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  ENGINE_FAIL_COND_V_MSG(obj == nullptr, nullptr, tag, "no sandbox slot to save with on " + self.Name());
  // The address is of the object's own record, so entries written through it need no copying back.
  return &obj->objectSerializeInfo();
}

}  // namespace Sandbox
