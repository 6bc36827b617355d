/*
 * Turns the children of a root transform into control points and samples a Bezier curve over them.
 * Start and Recalculate run the same two steps: GatherPoints fills `points`, then ComputePath
 * reads them and fills `Pathpoints`. Both steps append, so Recalculate has to clear both lists
 * first.
 */
#include "panels/toolkit/calculate_path.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "sandbox/sandbox_slot.h"

namespace Common {

int CalculatePath::SampleCount(const std::vector<engine::Vector3>& controlPoints) {
  if (controlPoints.size() < 3) return 0;
  // For points at x = 0, 10 and 30 only the first spacing counts: 10 is above 3, so the result is
  // 10 and the path gets 11 points.
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < controlPoints.size(); ++i)
    sum += engine::Vector3::Distance(controlPoints[i], controlPoints[i + 1]);
  if (sum <= static_cast<float>(controlPoints.size())) sum *= 2.0f;
  return static_cast<int>(sum);
}

engine::Vector3 CalculatePath::BezierPoint(const std::vector<engine::Vector3>& controlPoints, float t) {
  if (controlPoints.empty()) return engine::Vector3::Zero();
  t = std::clamp(t, 0.0f, 1.0f);
  std::vector<engine::Vector3> level = controlPoints;
  // Works in place, since level[i + 1] still holds the previous pass when level[i] is written. At
  // t = 0.5, 0, 10, 20 become 5, 15 and then 10.
  for (size_t n = level.size(); n > 1; --n)
    for (size_t i = 0; i + 1 < n; ++i) level[i] = engine::Vector3::Lerp(level[i], level[i + 1], t);
  return level.front();
}

void CalculatePath::Start() {
  GatherPoints();
  ComputePath();
  if (Sandbox::SandboxSlot* slot = sandSlot.Get())
    clickListener_ = slot->onClick().AddListener([this] { Recalculate(); });
}

void CalculatePath::OnDestroy() {
  if (Sandbox::SandboxSlot* slot = sandSlot.Get(); slot && clickListener_ >= 0)
    slot->onClick().RemoveListener(clickListener_);
  clickListener_ = -1;
}

void CalculatePath::Recalculate() {
  points.clear();
  Pathpoints.clear();
  GatherPoints();
  ComputePath();
}

void CalculatePath::GatherPoints() {
  engine::Transform* root = pathRoot.Get();
  if (!root) return;
  for (int i = 0; i < root->ChildCount(); ++i) points.push_back(root->GetChild(i)->Position());
}

void CalculatePath::ComputePath() {
  if (points.empty()) return;
  const int n = SampleCount(points);
  for (int k = 0; k <= n; ++k) {
    // With n of 0 the loop runs once, and the test avoids 0 / 0.
    const float t = n == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(n);
    const engine::Vector3 p = BezierPoint(points, t);
    Pathpoints.push_back(p);
    std::ostringstream line;
    line << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    engine::Log::Message(line.str());
  }
}

}  // namespace Common
