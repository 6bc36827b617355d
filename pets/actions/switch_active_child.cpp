/*
 * Keeps one child visible by number. Switch and SwitchLast move currentIndex around the ring of
 * children and hand it to SwitchChild, which sets the visibility and raises the event. Awake
 * fetches the slot that the save key and record are built from, so it has to run before Serialize
 * or Deserialize.
 */
#include "pets/actions/switch_active_child.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "pets/actions/slot_saving.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_extensions.h"

namespace Sandbox {

namespace {
constexpr const char* kTag = "SwitchActiveChild";
}  // namespace

int32_t SwitchActiveChild::childCount() const { return transform()->ChildCount(); }

void SwitchActiveChild::Awake() { _sandboxSlot = GetComponent<SandboxSlot>(); }

void SwitchActiveChild::Start() {
  // With a single look, or no auto start, the looks keep the visibility the scene gave them.
  if (autoStart && childCount() > 1) SwitchChild(currentIndex);
}

void SwitchActiveChild::Switch() {
  if (childCount() <= 1 || !CanSwitch) return;
  // The index is stored before SwitchChild runs, because the event carries currentIndex and
  // listeners would otherwise hear the old look.
  currentIndex = (currentIndex + 1) % childCount();
  SwitchChild(currentIndex);
}

void SwitchActiveChild::SwitchLast() {
  const int32_t count = childCount();
  if (count <= 1 || !CanSwitch) return;
  // Zero is handled apart because % keeps the sign in C++: with three looks, (0 - 1) % 3 is -1,
  // not 2.
  currentIndex = currentIndex == 0 ? count - 1 : (currentIndex - 1) % count;
  SwitchChild(currentIndex);
}

void SwitchActiveChild::SwitchChild(int32_t index) {
  const int32_t count = childCount();
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* child = transform()->GetChild(i)->gameObject();
    // Children already in the wanted state are left alone, so showing the same look again makes no
    // SetActive call.
    if (child->ActiveSelf() != (i == index)) child->SetActive(i == index);
  }
  if (!onSwitch.Empty()) onSwitch.Invoke(currentIndex);
}

std::string SwitchActiveChild::SaveKey() const {
  return SlotSaving::Key(_sandboxSlot.Get(), *gameObject(), "Sandbox.SwitchActiveChild");
}

void SwitchActiveChild::Serialize() {
  if (SandboxObjectDataT* record = SlotSaving::Record(_sandboxSlot.Get(), *gameObject(), kTag))
    Extensions::UpdateExtraData(*record, SaveKey(), currentIndex);
}

void SwitchActiveChild::Deserialize() {
  SandboxObjectDataT* record = SlotSaving::Record(_sandboxSlot.Get(), *gameObject(), kTag);
  int32_t saved = 0;
  if (!record || !Extensions::GetExtraData(*record, SaveKey(), saved) || saved == currentIndex) return;
  // An index outside the looks would hide every one of them.
  ENGINE_FAIL_COND_MSG(saved < 0 || saved >= childCount(), kTag,
                       "saved index " + std::to_string(saved) + " outside the " + std::to_string(childCount()) +
                           " looks of " + gameObject()->Name() + ", ignored");
  currentIndex = saved;
  SwitchChild(currentIndex);
}

}  // namespace Sandbox
