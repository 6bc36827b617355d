#pragma once
// The click receiver of a slot's scene object: the engine's taps, passed on as a callback list.

#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {

class SandboxClickTrigger : public SandboxMonoBehaviour, public engine::IPointerClickHandler {
 public:
  engine::Event<engine::PointerEventData&> onPointerClick;

  void OnPointerClick(engine::PointerEventData& e) override { onPointerClick.Invoke(e); }
};

}  // namespace Sandbox
