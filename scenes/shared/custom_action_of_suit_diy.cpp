/*
 * Carries a painted-suit index through the object's saved record. Saving asks the painted-suit
 * services for the index of the main slot; restoring reads it back and hands it to a coroutine,
 * which builds the suit. Both directions use one key made from the object's name, so an object
 * saved under one name and restored under another does not find its index.
 */
#include "scenes/shared/custom_action_of_suit_diy.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/painted_suit_services.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

std::string CustomActionOfSuitDiy::SaveKey() const {
  const Sandbox::SandboxObject* obj = GetComponent<Sandbox::SandboxObject>();
  return ToyKit::SaveKey(obj ? obj->gameObject()->Name() : std::string(), kTypeName);
}

void CustomActionOfSuitDiy::Serialize() {
  Sandbox::SandboxObject* obj = GetComponent<Sandbox::SandboxObject>();
  if (obj == nullptr) return;
  const int32_t index = PaintedSuitServices::Current().suitIndex(obj->mainSlot());
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), SaveKey(), index);
}

void CustomActionOfSuitDiy::Deserialize() {
  Sandbox::SandboxObject* obj = GetComponent<Sandbox::SandboxObject>();
  int32_t index = 0;
  if (obj == nullptr || !Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), SaveKey(), index)) return;
  StartCoroutine(InitDiySuit(index));
}

engine::Routine CustomActionOfSuitDiy::InitDiySuit(int index) {
  Sandbox::SandboxObject* obj = GetComponent<Sandbox::SandboxObject>();
  if (obj == nullptr) co_return;
  engine::Ref<Sandbox::SandboxSlot> main = obj->mainSlot();
  // The slot is held by reference and tested after each frame, because it may be destroyed while
  // the routine waits.
  while (!PaintedSuitServices::Current().hasSuitDeployer(main.Get())) {
    co_await engine::NextFrame{};
    if (!main) co_return;
  }
  const PaintedSuitServices& services = PaintedSuitServices::Current();
  services.setSuitIndex(main.Get(), index);
  services.suitInit(main.Get(), index, false);
}
