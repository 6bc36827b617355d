/*
 * Contact callbacks pick the pits and Update spends the time on them. `_pit` is the target being
 * counted on and `_cachePits` holds further pits touched meanwhile. Update tips the pack and adds
 * to `_counting` while there is a target, sows once `dur` is reached, then lets Retarget choose
 * the next pit. Without a target it turns the pack back towards zero.
 */
#include "scenes/p103_farm/custom_action_after_drag_seed_pack.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p103_farm/pit_controller.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_analytics.h"

namespace Runtime::P103 {

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

// Null for no receiver, an empty slot or an object that is not a "Pit", so callers need a single
// null check.
PitController* CustomActionAfterDragSeedPack::PitOfReceiver(SandboxSlot* receiver) {
  SandboxObject* obj = receiver ? receiver->sandboxObject() : nullptr;
  if (obj == nullptr || obj->variety() != "Pit") return nullptr;
  return obj->GetComponent<PitController>();
}

void CustomActionAfterDragSeedPack::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject*,
                                                             Sandbox::SandboxBehaviour*) {
  PitController* pit = PitOfReceiver(receiver);
  if (pit == nullptr || !pit->CanSeeding()) return;
  const SandboxObject* self = GetComponent<SandboxObject>();
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                self ? self->path() : "", receiver->sandboxObject()->path()});
  // A pit touched while another is the target has to wait. Retarget reads the list from its end,
  // so the pit touched last is served first.
  if (!_pit)
    _pit = pit;
  else
    _cachePits.emplace_back(pit);
}

void CustomActionAfterDragSeedPack::StartCustomActionContact(SandboxSlot*, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour* behaviour) {
  _cachePits.clear();
  ToyKit::DropWhereItIs(giver, behaviour);
}

void CustomActionAfterDragSeedPack::EndCustomActionContact(SandboxSlot* receiver, SandboxObject*,
                                                           Sandbox::SandboxBehaviour*) {
  PitController* pit = PitOfReceiver(receiver);
  if (pit == nullptr) return;
  // Dropped from the waiting list before the target is compared, or Retarget could choose the pit
  // just left.
  std::erase_if(_cachePits, [pit](const engine::Ref<PitController>& cached) { return cached.Get() == pit; });
  if (_pit.Get() != pit) return;
  // The pack left its target: it moves on at once to a pit it still touches, so that it never
  // counts on, or sows, a pit it has left.
  _counting = 0.0f;
  Retarget();
}

void CustomActionAfterDragSeedPack::EndCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  _cachePits.clear();
}

// The chosen pit also stays in `_cachePits`; later searches pass over it as long as CanSeeding
// refuses it.
void CustomActionAfterDragSeedPack::Retarget() {
  _pit = nullptr;
  for (auto it = _cachePits.rbegin(); it != _cachePits.rend(); ++it) {
    if (PitController* pit = it->Get(); pit != nullptr && pit->CanSeeding()) {
      _pit = pit;
      return;
    }
  }
}

float CustomActionAfterDragSeedPack::Tilt() const {
  const engine::Transform* body = pack.Get();
  return body ? body->LocalEulerAngles().z : 0.0f;
}

void CustomActionAfterDragSeedPack::SetTilt(float degrees) {
  engine::Transform* body = pack.Get();
  if (body == nullptr) return;
  engine::Vector3 euler = body->LocalEulerAngles();
  euler.z = degrees;
  body->SetLocalEulerAngles(euler);
}

void CustomActionAfterDragSeedPack::Update() {
  const float dt = engine::Time::DeltaTime();
  // Degrees for this frame: with `angle` 30 and `dur` 0.25 the pack turns 120 degrees a second, so
  // a 0.02 s frame gives 2.4. A `dur` of zero takes the whole angle at once instead of dividing by
  // zero.
  const float step = dur > 0.0f ? dt * angle / dur : angle;
  PitController* pit = _pit.Get();
  if (pit == nullptr) {
    SetTilt(std::max(0.0f, Tilt() - step));
    return;
  }
  if (!pit->CanSeeding()) {
    Retarget();
    return;
  }
  _counting += dt;
  SetTilt(std::min(angle, Tilt() + step));
  if (_counting < dur) return;
  _counting = 0.0f;
  pit->Seeding(index);
  Retarget();
}

}  // namespace Runtime::P103
