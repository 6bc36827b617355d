/*
 * Connects two instruments to one manager that owns their tracks and the ready flag. Each
 * instrument's Awake finds the manager, stores its sound transform there and registers for stage
 * music; the manager's Start then hands the stored transforms to the shared start routine. Later
 * changes go through InstrumentBand, which calls back into the manager with the instrument's
 * category.
 */
#include "scenes/shared/instruments_p102.h"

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

namespace InstrumentsP102 {

// The result becomes part of the sound event names, so changing a string here changes which event
// is posted.
std::string_view ValueName(MusicalInstrument instrument) {
  return instrument == MusicalInstrument::HarpPlay ? "HarpPlay" : "CelloPlay";
}

InstrumentsP102Manager* InstrumentsP102Manager::instance() { return InstrumentBand::FindManager(_instance, kObjectName); }

engine::Ref<engine::Transform>& InstrumentsP102Manager::TrackOf(MusicalInstrument instrument) {
  return instrument == MusicalInstrument::HarpPlay ? harpSoundsTF : celloSoundsTF;
}

void InstrumentsP102Manager::Start() {
  // The transforms are copied into the list at this moment, so an instrument that binds its
  // transform later is not among the tracks started.
  StartCoroutine(InstrumentBand::StartTracks(&isInit, "InstrumentsP102 : Start", engine::LogLevel::Message,
                                             {{"P102Ice_CelloPlay", celloSoundsTF}, {"P102Ice_HarpPlay", harpSoundsTF}}));
}

engine::Routine InstrumentsP102Manager::ChangeMusicalInstrumentState(MusicalInstrument instrument, bool isOpen) {
  // HarpPlay with `isOpen` true gives "P102Ice_HarpPlay_UnMute", and with false
  // "P102Ice_HarpPlay_Mute". The routine is only returned here; the caller has to start it.
  return InstrumentBand::PlayWhenReady(&isInit, TrackOf(instrument),
                                       fmt::format("P102Ice_{}{}", ValueName(instrument), isOpen ? "_UnMute" : "_Mute"));
}

void InstrumentsP102CustomAction::Awake() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  // If this stays empty, InstrumentBand::StopInstruments looks the slot up again when it needs it.
  m_slot = obj ? obj->mainSlot() : nullptr;
  engine::Log::Message(fmt::format("InstrumentsP102Manager : {} Awake", ValueName(category)));
  manager = InstrumentsP102Manager::instance();
  // TrackOf returns a reference, so this writes into the manager. Of two instruments with the same
  // category, the later one replaces the earlier one's transform.
  manager->TrackOf(category) = soundsTF;
  // The handler captures a plain `this`, which is why OnDestroy has to unregister it.
  _stageMusic = RegisterEvent<PlayStageBgmEvent>([this](const PlayStageBgmEvent& e) { StopInstruments(e); });
}

void InstrumentsP102CustomAction::Start() { InstrumentBand::RestoreOpen(*this); }

void InstrumentsP102CustomAction::OnDestroy() { _stageMusic.UnRegister(); }

void InstrumentsP102CustomAction::ChangeState(bool open) { InstrumentBand::ChangeState(*this, open); }

void InstrumentsP102CustomAction::StopInstruments(const PlayStageBgmEvent&) { InstrumentBand::StopInstruments(*this); }

}  // namespace InstrumentsP102
