#pragma once
// The snow village's ice band: a cello and a harp play one piece together in layers. The manager
// starts both tracks once the page has loaded; the template binds each instrument's ChangeState to
// its looks; stage music stops every playing one.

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

namespace InstrumentsP102 {

enum class MusicalInstrument : int32_t { CelloPlay = 0, HarpPlay = 1 };
// The value's name, as the sound events spell it.
std::string_view ValueName(MusicalInstrument instrument);

class InstrumentsP102Manager : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kObjectName = "[InstrumentsP102Manager]";

  engine::Ref<engine::Transform> celloSoundsTF;
  engine::Ref<engine::Transform> harpSoundsTF;
  bool isInit = false;

  static InstrumentsP102Manager* instance();
  engine::Ref<engine::Transform>& TrackOf(MusicalInstrument instrument);
  engine::Routine ChangeMusicalInstrumentState(MusicalInstrument instrument, bool isOpen);

  void Start() override;

  template <class V>
  void VisitFields(V&) {}

 private:
  static inline engine::Ref<InstrumentsP102Manager> _instance;
};

class InstrumentsP102CustomAction : public Sandbox::SandboxMonoBehaviour {
 public:
  // Settings of the template.
  engine::Ref<Sandbox::SwitchActiveChild> switchActiveChild;
  MusicalInstrument category = MusicalInstrument::CelloPlay;
  engine::Ref<InstrumentsP102Manager> manager;
  // Kept for the template; the ice band listens to no taps itself.
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::ClickSlotToSwitchActiveChild> clickSlotToSwitchActiveChild;
  engine::Ref<Sandbox::SandboxSlot> m_slot;
  engine::Ref<engine::Transform> soundsTF;
  bool isOpen = false;

  // Bound by the template to the instrument's looks.
  void ChangeState(bool open);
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
  }

 private:
  engine::arch::IUnRegister _stageMusic;
};

}  // namespace InstrumentsP102
