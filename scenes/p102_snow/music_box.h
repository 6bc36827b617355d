#pragma once
// The snow village's music: the music box plays when tapped (its switcher shows its playing look)
// and falls silent by itself when an instrument starts and, when set to, when the snow globe is
// tapped; a tap on the globe silences the instruments and those boxes. The sources meet only
// through the architecture's commands and events.

#include "engine/arch/i_unregister.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "pets/actions/click_slot_to_switch_active_child.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

struct P102StopBgmEvent;

class P102MusicBoxAction : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "P102MusicBoxAction";

  // Settings of the template.
  bool isSnowGlobeCaused = false;
  engine::Ref<engine::GameObject> playGO;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::ClickSlotToSwitchActiveChild> clickSlotToSwitch;

  // Whether the loaded scene allows sounds now.
  static bool IsSceneLoadedNCanPlaySound();
  // A stop notice: once sounds are allowed, a playing box moves on to its silent look and is saved.
  void StopBgm(const P102StopBgmEvent& e);
  // Bound to the moment the box starts its music: the instruments fall silent.
  void PostWhenPlayBgm();

  void Awake() override;
  // Binds PostWhenPlayBgm to the switcher's steps that show the playing look.
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("isSnowGlobeCaused", isSnowGlobeCaused);
    v("playGO", playGO);
    v("sandboxObject", sandboxObject);
    v("clickSlotToSwitch", clickSlotToSwitch);
  }

 private:
  engine::Routine DoStopEffect2();

  engine::arch::IUnRegister _instruments;
  engine::arch::IUnRegister _globe;
  engine::Ref<Sandbox::SwitchActiveChild> _looks;
  int _switchListener = -1;
};

class SnowGlobeCustomAction : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "SnowGlobeCustomAction";

  // A tap: the music boxes listening to the globe, then the instruments, fall silent.
  void OnTap();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<Sandbox::SandboxSlot> _slot;
  int _listener = -1;
};
