#pragma once
// Samples a Bezier curve through the child points of `pathRoot` (in child order) into
// `Pathpoints`, at start and again whenever `sandSlot` is tapped.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "sandbox/sandbox_slot.h"

namespace Common {

class CalculatePath : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> pathRoot;
  engine::Ref<Sandbox::SandboxSlot> sandSlot;
  std::vector<engine::Vector3> points;
  std::vector<engine::Vector3> Pathpoints;

  // The number of samples after the first: the control points' summed spacing without the last
  // segment, doubled when it is not above the number of points, truncated. Fewer than three
  // control points give 0: the path is the start point alone.
  static int SampleCount(const std::vector<engine::Vector3>& controlPoints);
  // The Bezier point at `t` (clamped to 0..1) by de Casteljau's construction.
  static engine::Vector3 BezierPoint(const std::vector<engine::Vector3>& controlPoints, float t);

  void Start() override;
  void OnDestroy() override;
  // Gathers the control points again and samples the path.
  void Recalculate();

  template <class V>
  void VisitFields(V& v) {
    v("pathRoot", pathRoot);
    v("sandSlot", sandSlot);
  }

 private:
  void GatherPoints();
  void ComputePath();
  int clickListener_ = -1;
};

}  // namespace Common
