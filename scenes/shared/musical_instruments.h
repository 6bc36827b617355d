#pragma once
// The party band: piano, cello, guitar and drum kit play one piece together in layers. The manager
// starts every track once the page has loaded; a tap on an instrument switches its look between
// playing and stopped and unmutes or mutes its own track; stage music stops every playing one.

#include <cstdint>
#include <string_view>

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/sandbox_mono_behaviour.h"

struct PlayStageBgmEvent;

namespace engine {
class Transform;
}

namespace Sandbox {
class ClickSlotToSwitchActiveChild;
class SandboxSlot;
class SwitchActiveChild;
}  // namespace Sandbox

namespace MusicalInstruments {
enum class MusicalInstrument : int32_t { piano = 0, cello = 1, guitar = 2, drumkit = 3 };
// The value's name, as the sound events spell it.
std::string_view ValueName(MusicalInstrument instrument);
}  // namespace MusicalInstruments

class MusicalInstrumentsManager : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kObjectName = "[MusicalInstrumentsManager]";
  using MusicalInstrument = MusicalInstruments::MusicalInstrument;

  engine::Ref<engine::Transform> celloSoundsTF;
  engine::Ref<engine::Transform> guitarSoundsTF;
  engine::Ref<engine::Transform> drumkitSoundsTF;
  // Set in the template; this code does not use it.
  engine::Ref<engine::Behaviour> changeStage;
  bool isInit = false;

  // The scene's manager, found or made on first use.
  static MusicalInstrumentsManager* instance();
  // The track transform of an instrument; the piano has none.
  engine::Ref<engine::Transform>* TrackOf(MusicalInstrument instrument);
  // Unmutes or mutes the instrument's track once the tracks run.
  engine::Routine ChangeMusicalInstrumentState(MusicalInstrument instrument, bool isOpen);

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("changeStage", changeStage);
  }

 private:
  static inline engine::Ref<MusicalInstrumentsManager> _instance;
};

class MusicalInstrumentsCustomAction : public Sandbox::SandboxMonoBehaviour {
 public:
  using MusicalInstrument = MusicalInstruments::MusicalInstrument;

  // Settings of the template.
  engine::Ref<Sandbox::SwitchActiveChild> switchActiveChild;
  MusicalInstrument category = MusicalInstrument::piano;
  engine::Ref<MusicalInstrumentsManager> manager;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::ClickSlotToSwitchActiveChild> clickSlotToSwitchActiveChild;
  engine::Ref<Sandbox::SandboxSlot> m_slot;
  engine::Ref<engine::Transform> soundsTF;
  bool addSlotClickListener = false;
  bool isOpen = false;

  // Opens (announcing it, so the stage music stops) or closes this instrument's track.
  void ChangeState(bool open);
  // Stage music starts: a playing instrument shows its stopped look, is saved and muted.
  void StopInstruments(const PlayStageBgmEvent& e);

  void Awake() override;
  // A look restored as playing unmutes the track once the tracks run.
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("switchActiveChild", switchActiveChild);
    v("category", category);
    v("slot", slot);
    v("clickSlotToSwitchActiveChild", clickSlotToSwitchActiveChild);
    v("soundsTF", soundsTF);
    v("addSlotClickListener", addSlotClickListener);
  }

 private:
  engine::Routine DoListen();

  engine::arch::IUnRegister _stageMusic;
  int _listener = -1;
};
