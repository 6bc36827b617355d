/*
 * Switches a carpet between hovering and landed, driven by taps and by adults taking or leaving
 * its seat. Both routes pair SwitchOn or SwitchOff with one Count, and IsFlying reads the state
 * from the parity of clickIndex, so a switch without its Count would leave the two out of step.
 * The seat component forwards place events to the carpet when the doll is an adult and the slot
 * belongs to a carpet.
 */
#include "scenes/p007_magic/magic_carpet.h"

#include "scenes/p007_magic/tap_listener.h"
#include "scenes/shared/hover_loop.h"
#include "scenes/shared/toy_kit.h"

namespace {

bool IsAdult(const Sandbox::SandboxObject* obj) { return obj != nullptr && obj->variety() == "Adult"; }

}  // namespace

void MagicCarpetActionAfterClickSlot::Awake() {
  if (!switchActiveChild) {
    switchActiveChild = GetComponent<Sandbox::SwitchActiveChild>();
    if (!switchActiveChild) switchActiveChild = gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
  }
  if (!slot) slot = GetComponent<Sandbox::SandboxSlot>();
}

void MagicCarpetActionAfterClickSlot::Start() {
  tween = HoverLoop::Make(aniTrans.Get(), endPosY, dur, easeCurve);
  P007Taps::Listen(slot.Get(), this, &MagicCarpetActionAfterClickSlot::OnClick);
}

void MagicCarpetActionAfterClickSlot::OnDestroy() { tween.Kill(); }

void MagicCarpetActionAfterClickSlot::SwitchOn() {
  if (switchActiveChild) switchActiveChild->Switch();
  ToyKit::SaveNow(*this, GetComponentInParent<Sandbox::SandboxObject>());
  if (parGO) parGO->SetActive(true);
  tween.Restart();
}

void MagicCarpetActionAfterClickSlot::SwitchOff() {
  if (parGO) parGO->SetActive(false);
  // Landing takes half of dur, 0.5 seconds at the default of 1.
  HoverLoop::Settle(tween, aniTrans.Get(), kLandedY, dur * 0.5f);
}

void MagicCarpetActionAfterClickSlot::Count() {
  ++clickIndex;
  // After 5 the count would be 6 and becomes 0; both are even, so odd and even keep alternating.
  // That needs kLastCount to stay odd.
  if (clickIndex > kLastCount) clickIndex = 0;
}

void MagicCarpetActionAfterClickSlot::OnClick() {
  if (IsFlying()) {
    SwitchOff();
  } else {
    SwitchOn();
  }
  Count();
}

void MagicCarpetActionAfterClickSlot::PlaceNpcOnCarpet(bool isIn, const Sandbox::SandboxObject* leaving) {
  if (isIn) {
    // A second adult sitting down, or one joining after a tap, finds the carpet already flying and
    // must not advance the count.
    if (IsFlying()) return;
    SwitchOn();
    Count();
    return;
  }
  if (!IsFlying()) return;
  if (const Sandbox::SandboxSlot* seat = container.Get()) {
    // With adults A and B seated, A leaving skips A, finds B and keeps the carpet flying; when B
    // leaves as well, no other adult is found and it lands.
    for (const auto& ref : seat->objects())
      if (ref.Get() != leaving && IsAdult(ref.Get())) return;
  }
  SwitchOff();
  Count();
}

namespace {

bool AdultOnCarpet(const Sandbox::SandboxSlot* receiver, const Sandbox::SandboxObject* giver) {
  const Sandbox::SandboxObject* carpet = receiver ? receiver->sandboxObject() : nullptr;
  return carpet != nullptr && carpet->variety() == "MagicCarpet" && IsAdult(giver);
}

}  // namespace

void CustomActionAfterPlaceMagicCarpet::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour*) {
  if (AdultOnCarpet(receiver, giver) && magicCarpetActionAfterClickSlot)
    magicCarpetActionAfterClickSlot->PlaceNpcOnCarpet(true);
}

void CustomActionAfterPlaceMagicCarpet::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                  Sandbox::SandboxBehaviour*) {
  if (AdultOnCarpet(receiver, giver) && magicCarpetActionAfterClickSlot)
    magicCarpetActionAfterClickSlot->PlaceNpcOnCarpet(false, giver);
}
