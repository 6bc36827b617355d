/*
 * Runs a band whose instruments can also be toggled by a tap. Awake binds each instrument's
 * transform to the shared manager, optionally starts a routine that attaches the tap listener, and
 * registers for stage music. A tap, a restored look and stage music all end in the manager's
 * ChangeMusicalInstrumentState, which waits for the tracks before posting the event. `isOpen`
 * remembers the last state, and the next tap inverts it.
 */
#include "scenes/shared/musical_instruments.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "pets/actions/click_slot_to_switch_active_child.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/instrument_band.h"
#include "state/game_commands.h"
#include "state/game_events.h"

std::string_view MusicalInstruments::ValueName(MusicalInstrument instrument) {
  switch (instrument) {
    case MusicalInstrument::piano: return "piano";
    case MusicalInstrument::cello: return "cello";
    case MusicalInstrument::guitar: return "guitar";
    case MusicalInstrument::drumkit: return "drumkit";
  }
  // Reached only for a number outside the enum, for instance one read from bad data.
  return "";
}

MusicalInstrumentsManager* MusicalInstrumentsManager::instance() {
  return InstrumentBand::FindManager(_instance, kObjectName);
}

// Returns a pointer, unlike a plain reference, so that an instrument without a track can answer
// null; callers must check it.
engine::Ref<engine::Transform>* MusicalInstrumentsManager::TrackOf(MusicalInstrument instrument) {
  switch (instrument) {
    case MusicalInstrument::cello: return &celloSoundsTF;
    case MusicalInstrument::guitar: return &guitarSoundsTF;
    case MusicalInstrument::drumkit: return &drumkitSoundsTF;
    case MusicalInstrument::piano: break;
  }
  return nullptr;
}

void MusicalInstrumentsManager::Start() {
  // The list copies the transforms as they are now, so instruments have to be bound before this
  // runs. The piano has no entry.
  StartCoroutine(InstrumentBand::StartTracks(&isInit, "Instruments : Start", engine::LogLevel::Error,
                                             {{"P005Party_cello", celloSoundsTF},
                                              {"P005Party_guitar", guitarSoundsTF},
                                              {"P005Party_drumkit", drumkitSoundsTF}}));
}

engine::Routine MusicalInstrumentsManager::ChangeMusicalInstrumentState(MusicalInstrument instrument, bool isOpen) {
  // For the piano an empty Ref is passed on, so the routine still waits for the flag but then
  // plays nothing. For the cello, opening gives "P005Party_cello_UnMute".
  engine::Ref<engine::Transform>* track = TrackOf(instrument);
  return InstrumentBand::PlayWhenReady(
      &isInit, track ? *track : engine::Ref<engine::Transform>(),
      fmt::format("P005Party_{}{}", MusicalInstruments::ValueName(instrument), isOpen ? "_UnMute" : "_Mute"));
}

void MusicalInstrumentsCustomAction::Awake() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  m_slot = obj ? obj->mainSlot() : nullptr;
  engine::Log::Message(fmt::format("MusicalInstruments : {} Awake", MusicalInstruments::ValueName(category)));
  manager = MusicalInstrumentsManager::instance();
  if (engine::Ref<engine::Transform>* track = manager->TrackOf(category)) *track = soundsTF;
  // Listening needs a routine because the slot's main() may still be null at this point.
  if (addSlotClickListener) StartCoroutine(DoListen());
  _stageMusic = RegisterEvent<PlayStageBgmEvent>([this](const PlayStageBgmEvent& e) { StopInstruments(e); });
}

engine::Routine MusicalInstrumentsCustomAction::DoListen() {
  while (slot && slot->main() == nullptr) co_await engine::NextFrame{};
  // The wait also ends when the slot is gone, and then there is nothing to attach to.
  if (!slot) co_return;
  // The listener belongs to the slot, which may outlive this component, so it holds a Ref and does
  // nothing once that is empty.
  engine::Ref<MusicalInstrumentsCustomAction> self = this;
  _listener = slot->onClick().AddListener([self] {
    if (!self) return;
    // ChangeState does not touch `isOpen`, so the flag is flipped here afterwards. From false, the
    // call receives true and the flag then becomes true.
    self->ChangeState(!self->isOpen);
    self->isOpen = !self->isOpen;
  });
}

void MusicalInstrumentsCustomAction::Start() { InstrumentBand::RestoreOpen(*this); }

void MusicalInstrumentsCustomAction::OnDestroy() {
  _stageMusic.UnRegister();
  // `_listener` stays -1 until DoListen has attached, so a component destroyed earlier has nothing
  // to remove.
  if (Sandbox::SandboxSlot* s = slot.Get(); s != nullptr && _listener >= 0) s->onClick().RemoveListener(_listener);
}

void MusicalInstrumentsCustomAction::ChangeState(bool open) { InstrumentBand::ChangeState(*this, open); }

// When the instrument was playing, this also clears `isOpen`, so the next tap opens it again.
void MusicalInstrumentsCustomAction::StopInstruments(const PlayStageBgmEvent&) { InstrumentBand::StopInstruments(*this); }
