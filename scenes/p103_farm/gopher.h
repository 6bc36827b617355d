#pragma once
// A gopher of the farm's whack-a-mole field: it pops up, can be hit while it is up, gets dizzy and
// vanishes when hit, or vanishes by itself after 2 s.

#include <functional>
#include <string_view>

#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class SkeletonAnimation;
}

class Gopher : public Sandbox::SandboxMonoBehaviour, public engine::IMessageReceiver {
 public:
  static constexpr float kUpSeconds = 2.0f;

  // Settings of the template.
  engine::Ref<engine::SkeletonAnimation> ani;
  // Runs just before the gopher's scene object is destroyed.
  std::function<void(Gopher*)> beforeDestroy;

  void Start() override;
  void Update() override;
  // The hit; the template binds its slot's click to it.
  void OnClicked();
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;

  bool canClick() const { return _canClick; }

  template <class V>
  void VisitFields(V& v) {
    v("ani", ani);
  }

 private:
  void Vanish();
  void Gone();

  bool _canClick = false;
  float _countingTime = 0.0f;
};
