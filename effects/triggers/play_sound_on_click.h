#pragma once
// Plays a sound when its slot is clicked, attached to `soundsTF`, else to the "Sounds" child of the
// slot's parent, else to the slot's parent.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_slot.h"

class PlaySoundOnClick : public engine::Behaviour {
 public:
  std::string soundEventNamePlayOnClick;
  engine::Ref<engine::Transform> soundsTF;

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("soundEventNamePlayOnClick", soundEventNamePlayOnClick);
    v("soundsTF", soundsTF);
  }

 private:
  void OnClick();

  engine::Ref<Sandbox::SandboxSlot> _slot;
  int _listener = -1;
};
