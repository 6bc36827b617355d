#pragma once
// A tap on a slot plays the next of a list of animator states with its sound, and saves which
// state is playing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {

class SandboxSlot;

class ClickSlotToSwitchAnimatorChild : public SandboxMonoBehaviour, public IObjectSerializable {
 public:
  engine::Ref<engine::Animator> animator;
  // State names, played in order.
  std::vector<std::string> animatorNames;
  // The sound of each state, in the same order; may be shorter, entries may be empty.
  std::vector<std::string> soundEventNames;
  engine::Ref<engine::Transform> soundTF;

  void Awake() override;
  void Start() override;
  // A tap: the next state, then the object is saved.
  void OnClick();
  // Plays the state after the last one played, wrapping round.
  void SwitchAnimator();
  int32_t currentIndex() const { return _currentIndex; }

  // "{slot}_Sandbox.ClickSlotToSwitchAnimatorChild".
  std::string SaveKey() const;
  void Serialize() override;
  // The saved index is read but not applied: the next tap after a visit plays the second state.
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("animator", animator);
    v("animatorNames", animatorNames);
    v("soundEventNames", soundEventNames);
    v("soundTF", soundTF);
  }

 private:
  int32_t _currentIndex = 0;
  engine::Ref<SandboxSlot> _sandboxSlot;
};

}  // namespace Sandbox
