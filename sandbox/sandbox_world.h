#pragma once
// The scene-wide surface under all sandbox objects: it receives the drags and taps that hit no
// object (the scene camera slides with them), is the parent of every object lying free in the
// scene, and hosts routines that must outlive single objects; disabling it stops them.

#include <array>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class RectTransform;
}

namespace Sandbox {

class SandboxWorld : public SandboxMonoBehaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerClickHandler {
 public:
  // The surface of the loaded scene (the last one created), or none.
  static SandboxWorld* instance();

  // The rectangle's world corners (bottom left, top left, top right, bottom right), read afresh.
  const std::array<engine::Vector3, 4>& worldCorners();

  engine::Event<engine::PointerEventData&> onBeginDrag;
  engine::Event<engine::PointerEventData&> onDrag;
  engine::Event<engine::PointerEventData&> onEndDrag;
  engine::Event<engine::PointerEventData&> onPointerClick;

  void OnBeginDrag(engine::PointerEventData& e) override { onBeginDrag.Invoke(e); }
  void OnDrag(engine::PointerEventData& e) override { onDrag.Invoke(e); }
  void OnEndDrag(engine::PointerEventData& e) override { onEndDrag.Invoke(e); }
  void OnPointerClick(engine::PointerEventData& e) override { onPointerClick.Invoke(e); }

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  std::array<engine::Vector3, 4> _worldCorners{};
};

// Sizes the world canvas: 10.8 units high and as wide as the screen's shape.
class SandboxWorldCanvasAdapter : public SandboxMonoBehaviour {
 public:
  static constexpr float kCanvasHeight = 10.8f;

  void Awake() override;
};

}  // namespace Sandbox
