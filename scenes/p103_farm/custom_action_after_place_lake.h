#pragma once
// The farm's lake: what swims in it bobs gently (up and down, or side to side as its swimming
// settings say), a pet swimming there shows no idle tricks, and the water's particles follow the
// weather.

#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

struct WeatherChangedEvent;

namespace Sandbox {
class SandboxObject;
}

class CustomActionAfterPlaceLake : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterSwimming {
 public:
  static constexpr const char* kSwitcher = "PartilcesSwitcher";

  // Settings of the template.
  float scope = 0.2f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StartCustomActionAfterSwimming(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                      Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterSwimming(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                    Sandbox::SandboxBehaviour* behaviour) override;
  void OnWeatherChanged(const WeatherChangedEvent& event);

  const std::vector<engine::Ref<Sandbox::SandboxObject>>& upDownObjects() const { return _upDownObjects; }

  template <class V>
  void VisitFields(V& v) {
    v("scope", scope);
  }

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _upDownObjects;
  engine::arch::IUnRegister _weatherSubscription;
};
