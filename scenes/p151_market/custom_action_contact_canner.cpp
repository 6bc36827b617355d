/*
 * Runs a timed alarm that a click on MainSlot or a contact can raise. Each alarm first kills the
 * tween that bears this component's id and then starts its own, so one switch-off at most is
 * pending. Start connects the click; OnDestroy disconnects it and kills the tween.
 */
#include "scenes/p151_market/custom_action_contact_canner.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/page_number.h"

// The instance id keeps two gates apart: killing the blink of one leaves the other's running.
std::string CustomActionContactCanner::TweenId() const { return "P151Scanner_" + std::to_string(GetInstanceID()); }

void CustomActionContactCanner::Start() {
  engine::Ref<CustomActionContactCanner> self = this;
  if (Sandbox::SandboxSlot* tap = MainSlot.Get())
    _listener = tap->onClick().AddListener([self] {
      if (CustomActionContactCanner* gate = self.Get()) gate->Alarm();
    });
}

void CustomActionContactCanner::OnDestroy() {
  // A `_listener` of 0 means that Start registered nothing.
  if (Sandbox::SandboxSlot* tap = MainSlot.Get(); tap != nullptr && _listener != 0) tap->onClick().RemoveListener(_listener);
  engine::Tweens::Kill(TweenId());
}

void CustomActionContactCanner::ShowAlarm(bool on) {
  for (const engine::Ref<engine::GameObject>& green : Greens)
    if (engine::GameObject* g = green.Get()) g->SetActive(on);
  if (engine::GameObject* blue = Blues.Get()) blue->SetActive(!on);
  _alarming = on;
}

void CustomActionContactCanner::Alarm() {
  // With a BlinkTime of 2, alarms at 0 s and 1.5 s keep the lights on until 3.5 s; without the
  // kill the first would end them at 2 s.
  engine::Tweens::Kill(TweenId());
  ShowAlarm(true);
  SoundManager::PlaySound(soundEvent, transform());
  engine::Ref<CustomActionContactCanner> self = this;
  engine::Sequence blink = engine::Tweens::Sequence();
  blink.SetId(TweenId());
  blink.AppendInterval(BlinkTime).AppendCallback([self] {
    if (CustomActionContactCanner* gate = self.Get()) gate->ShowAlarm(false);
  });
}

void CustomActionContactCanner::EnterCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                         Sandbox::SandboxBehaviour*) {
  // The giver's recorded birth place decides, so things brought from other pages pass in silence.
  if (giver != nullptr && giver->objectSerializeInfo().BirthPlace == PageNumberName(PageNumber::P151)) Alarm();
}

void CustomActionContactCanner::StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                         Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropWhereItIs(giver, behaviour);
}
