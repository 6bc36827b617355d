#pragma once
// The market's microwave oven. Shutting its door on food lights the red lamp and hums; after 1.6 s
// whatever inside can be cooked is cooked, food on a plate or in a bowl inside included; after
// 1.5 s more a bell rings, the lamp goes out and the door opens by itself. The smoke of food inside
// shows only through the oven's window.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterClickMicrowaveOven : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr float kHumAfter = 0.1f;
  static constexpr float kCookAfter = 1.5f;
  static constexpr float kOpenAfter = 1.5f;
  static constexpr const char* kTweenId = "P105MicrowaveOven";
  static constexpr const char* kWorkSound = "P151Market_MicrowaveWork";
  static constexpr const char* kDoneSound = "P151Market_MicrowaveDone";

  engine::Ref<Sandbox::SandboxSlot> DoorOpened;
  engine::Ref<Sandbox::SandboxSlot> DoorCloseed;
  engine::Ref<Sandbox::SwitchActiveChild> DoorCtrl;
  engine::Ref<Sandbox::SandboxSlot> Container;
  engine::Ref<engine::GameObject> RedLight;

  // The run's tween id: the shared one with the oven's instance number, so that two ovens keep
  // their own runs.
  std::string TweenId() const;

  void Start() override;
  void OnDestroy() override;
  void CoodFood();
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("DoorOpened", DoorOpened);
    v("DoorCloseed", DoorCloseed);
    v("DoorCtrl", DoorCtrl);
    v("Container", Container);
    v("RedLight", RedLight);
  }

 private:
  void Cook(Sandbox::SandboxObject* obj);
  // The food's particles masked again once the food has started, while it is still inside.
  engine::Routine MaskOnceStarted(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver);

  engine::Ref<Sandbox::SandboxObject> _sandobj;
  int _listener = 0;
};
