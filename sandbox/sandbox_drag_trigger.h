#pragma once
// The drag receiver of a slot's scene object: the engine's pointer events for the object, passed
// on as callback lists. Movements and ends without a begin, and lifts without a press, are dropped.
// A popup coming up ends the gesture as if the finger had been lifted.

#include <memory>

#include "engine/arch/i_unregister.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_mono_behaviour.h"

struct UIPopupWillAppearEvent;

namespace Sandbox {

class SandboxDragTrigger : public SandboxMonoBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  engine::Event<engine::PointerEventData&> onDrag;
  engine::Event<engine::PointerEventData&> onBeginDrag;
  engine::Event<engine::PointerEventData&> onEndDrag;
  engine::Event<engine::PointerEventData&> onPointerDown;
  engine::Event<engine::PointerEventData&> onPointerUp;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnUIPopupWillAppear(const UIPopupWillAppearEvent& e);

  bool isDragging() const { return _dragEventData != nullptr; }
  bool isPressed() const { return _downEventData != nullptr; }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::PointerEventData> _dragEventData;
  std::shared_ptr<engine::PointerEventData> _downEventData;
  engine::arch::IUnRegister _popupRegistration;
};

}  // namespace Sandbox
