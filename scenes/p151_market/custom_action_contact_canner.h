#pragma once
// The security gate at the market's exit. The market's goods carried through it, or a tap on it,
// set off its alarm: the green lights blink on, the blue light goes out and a warning sounds for
// `BlinkTime` seconds; a new alarm starts the time again. Nothing stays on the gate: what is let go
// on it falls through to what lies below.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionContactCanner : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  float BlinkTime = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> Greens;
  engine::Ref<engine::GameObject> Blues;
  engine::Ref<Sandbox::SandboxSlot> MainSlot;
  std::string soundEvent = "P151Market_ScannerWarn";

  bool isAlarming() const { return _alarming; }
  void Alarm();

  void Start() override;
  void OnDestroy() override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("BlinkTime", BlinkTime);
    v("Greens", Greens);
    v("Blues", Blues);
    v("MainSlot", MainSlot);
    v("soundEvent", soundEvent);
  }

 private:
  std::string TweenId() const;
  void ShowAlarm(bool on);

  int _listener = 0;
  bool _alarming = false;
};
