/*
 * Switches a playing music box to its silent look when a stop event arrives, and sends commands
 * when a box starts or the snow globe is tapped. Stop events go through StopBgm into a routine
 * that waits until sounds are allowed, steps the switcher and saves the box. In the other
 * direction the switcher's own steps are listened to, and one that shows the playing look sends
 * PlayStageBgmCommand.
 */
#include "scenes/p102_snow/music_box.h"

#include "engine/core/time.h"
#include "pets/actions/switch_active_child.h"
#include "state/audio_system.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

bool P102MusicBoxAction::IsSceneLoadedNCanPlaySound() {
  // Without an audio system the answer is no, and a waiting stop keeps waiting.
  auto* audio = MossfoldDHE::Interface()->GetSystem<AudioSystem>();
  return audio != nullptr && audio->SceneLoadedCanPlaySound;
}

void P102MusicBoxAction::Awake() {
  _instruments = RegisterEvent<PlayInstrumentsEvent>([this](const PlayInstrumentsEvent& e) { StopBgm(e); });
  // OnDestroy tests the same flag before unregistering, so it must not change while the box lives.
  if (isSnowGlobeCaused)
    _globe = RegisterEvent<ClickSnowGlobeEvent>([this](const ClickSnowGlobeEvent& e) { StopBgm(e); });
}

void P102MusicBoxAction::Start() {
  Sandbox::ClickSlotToSwitchActiveChild* switcher = clickSlotToSwitch.Get();
  Sandbox::SwitchActiveChild* looks = switcher ? switcher->switchActiveChild.Get() : nullptr;
  if (looks == nullptr) return;
  // Remembered so that OnDestroy removes the listener from the very switcher it was added to.
  _looks = looks;
  // The look shown when the box comes (restored, in the frame it starts) is not a start of its music.
  const int64_t startFrame = engine::Time::FrameCount();
  _switchListener = looks->onSwitch.Add([this, startFrame](int32_t) {
    if (engine::Time::FrameCount() == startFrame) return;
    if (engine::GameObject* playing = playGO.Get(); playing != nullptr && playing->ActiveSelf()) PostWhenPlayBgm();
  });
}

void P102MusicBoxAction::OnDestroy() {
  if (Sandbox::SwitchActiveChild* looks = _looks.Get()) looks->onSwitch.Remove(_switchListener);
  _instruments.UnRegister();
  if (isSnowGlobeCaused) _globe.UnRegister();
}

void P102MusicBoxAction::StopBgm(const P102StopBgmEvent&) { StartCoroutine(DoStopEffect2()); }

engine::Routine P102MusicBoxAction::DoStopEffect2() {
  while (!IsSceneLoadedNCanPlaySound()) co_await engine::NextFrame{};
  // The look is checked after the wait and not before: a box that went silent meanwhile must not
  // be stepped, as a step would take it on from its silent look.
  engine::GameObject* playing = playGO.Get();
  if (playing == nullptr || !playing->ActiveSelf()) co_return;
  Sandbox::ClickSlotToSwitchActiveChild* switcher = clickSlotToSwitch.Get();
  if (Sandbox::SwitchActiveChild* looks = switcher ? switcher->switchActiveChild.Get() : nullptr) looks->Switch();
  // Saved after the switch, so the record holds the new look.
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>(); system && sandboxObject)
    system->SerializeObjectAndBehaviour(*sandboxObject, false, false, true);
}

void P102MusicBoxAction::PostWhenPlayBgm() { SendCommand<PlayStageBgmCommand>(); }

void SnowGlobeCustomAction::Start() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  Sandbox::SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  if (main == nullptr) return;
  // The slot is kept with the listener's number, as both are needed to remove it in OnDestroy.
  _slot = main;
  _listener = main->onClick().AddListener([this] { OnTap(); });
}

void SnowGlobeCustomAction::OnDestroy() {
  if (Sandbox::SandboxSlot* slot = _slot.Get()) slot->onClick().RemoveListener(_listener);
}

void SnowGlobeCustomAction::OnTap() {
  SendCommand<ClickSnowGlobeCommand>();
  // The same command that a starting box sends.
  SendCommand<PlayStageBgmCommand>();
}
