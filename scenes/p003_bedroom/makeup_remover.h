#pragma once
// The make-up remover bottle: while the child holds it a drop grows at its nozzle and falls, again
// and again, from a fifth of a second after the press until the release.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class PointerEventData;
}

class MakeupRemover : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr float kDelaySeconds = 0.2f;
  static constexpr float kGrowSeconds = 0.15f;
  static constexpr float kFallSeconds = 0.34f;
  static constexpr float kDropTop = 0.5f;
  static constexpr float kDropBottom = -0.5f;

  engine::Sequence tween;
  engine::Ref<engine::Transform> trop;
  engine::RoutineHandle coroutine;

  template <class V>
  void VisitFields(V&) {}

  void Start() override;
  engine::Routine Drop();

  void OnPointerDown(engine::PointerEventData& e);
  void OnPointerUp(engine::PointerEventData& e);

 private:
  // Stops the pending routine and kills the running drop.
  void StopDrop();
  // The drag behaviour of the bottle's slot, looked up on each press.
  bool CanDrag();
};
