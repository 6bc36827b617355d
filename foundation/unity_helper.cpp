/*
 * Gathers static helpers for game objects and small maths: searching children by name, creating
 * and parenting objects, plane geometry, world bounds, quick sine and square root, hue conversion,
 * and layers and shaders. They keep no state between calls; the one shared datum is the constant
 * sine table. The object searches, the bounds and the shader change recurse through the child
 * transforms.
 */
#include "foundation/unity_helper.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "foundation/number_rules.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr std::string_view kTag = "UnityHelper";

std::array<float, 360> MakeSinTable() {
  std::array<float, 360> values{};
  for (int i = 0; i < 360; ++i)
    values[static_cast<size_t>(i)] =
        static_cast<float>(NumberRules::RoundToEven(std::sin(i * 3.14159265358979323846 / 180.0), 5));
  return values;
}

// The object's own box in world space: its mesh's bounds, or an empty box at its origin.
engine::Bounds OwnWorldBounds(const GameObject* go) {
  engine::Bounds local;
  if (const auto* filter = go->GetComponent<engine::MeshFilter>(); filter && filter->SharedMesh()) {
    // This writes to the shared mesh, so its other users see the recalculated bounds too, although
    // the object is passed as const.
    filter->SharedMesh()->RecalculateBounds();
    local = filter->SharedMesh()->bounds();
  }
  engine::Matrix4x4 toWorld = go->transform()->LocalToWorldMatrix();
  Vector3 lo = local.Min(), hi = local.Max();
  // Starting at a transformed corner keeps the world origin out of the box. All eight corners are
  // needed because a rotation can make any of them the extreme one; the bits of the index choose
  // the sides, so 5 gives hi.x, lo.y, hi.z.
  engine::Bounds world(toWorld.MultiplyPoint3x4(lo), Vector3::Zero());
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
    world.Encapsulate(toWorld.MultiplyPoint3x4(p));
  }
  return world;
}

}  // namespace

// Filled during static initialisation, so static initialisers in other source files must not rely
// on HighPerformanceSin or HighPerformanceCos.
const std::array<float, 360> UnityHelper::s_sin_values = MakeSinTable();

GameObject* UnityHelper::FindGameObjectByName(const GameObject* parent, std::string_view name) {
  if (!parent || name.empty()) return nullptr;
  engine::Transform* t = parent->transform();
  for (int i = 0; i < t->ChildCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (child->Name() == name) return child;
  }
  return nullptr;
}

// Unlike the depth-first searches of TransformUtility, every level tries its direct children
// before it descends, so a direct child beats a deeper match under an earlier sibling.
GameObject* UnityHelper::FindGameObjectByNameInAllChildren(const GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  // The preference holds per level and is not breadth-first: when the parent has no direct match,
  // A/B/X under its first child A still beats C/X under its second child C.
  if (GameObject* direct = FindGameObjectByName(parent, name)) return direct;
  engine::Transform* t = parent->transform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (GameObject* found = FindGameObjectByNameInAllChildren(t->GetChild(i)->gameObject(), name))
      return found;
  return nullptr;
}

// A path that loads nothing gives null without a log entry here, so the caller has to test the
// result.
GameObject* UnityHelper::InstantiatePrefab(std::string_view path) {
  const GameObject* original = engine::Resources::Load<GameObject>(path);
  return original ? engine::Object::Instantiate(original) : nullptr;
}

GameObject* UnityHelper::InstantiatePrefab(std::string_view path, engine::Transform* parent) {
  const GameObject* original = engine::Resources::Load<GameObject>(path);
  return original ? engine::Object::Instantiate(original, parent) : nullptr;
}

GameObject* UnityHelper::InstantiatePrefab(std::string_view path, const Vector3& position,
                                           const engine::Quaternion& rotation, engine::Transform* parent) {
  const GameObject* original = engine::Resources::Load<GameObject>(path);
  return original ? engine::Object::Instantiate(original, position, rotation, parent) : nullptr;
}

GameObject* UnityHelper::InstantiateDump(std::string_view path, engine::Transform* parent) {
  return InstantiatePrefab(path, parent);
}

GameObject* UnityHelper::AddChild(GameObject* parent, GameObject* child, bool layerFollowParent) {
  ENGINE_FAIL_COND_V_MSG(!parent || !child, child,
                         engine::Tagged(kTag, "AddChild needs a parent and a child"));
  if (layerFollowParent) child->SetLayer(parent->Layer());
  engine::Transform* t = child->transform();
  // Parenting comes before the resets because local scale, rotation and position are relative to
  // the new parent. Only the child itself took the parent's layer above; its descendants keep
  // theirs.
  t->SetParent(parent->transform(), false);
  t->SetLocalScale(Vector3::One());
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalPosition(Vector3::Zero());
  return child;
}

// Signed angle in degrees, positive when the turn from the first vector to the second is
// counter-clockwise: (1,0) to (0,1) gives 90, the reverse -90. Opposite vectors have a zero cross
// product and give -180. The clamp keeps rounding from pushing the cosine outside the range acos
// accepts.
float UnityHelper::CalcIncludedAngle(Vector2 from, Vector2 to) {
  float lengths = from.Magnitude() * to.Magnitude();
  if (lengths < 1e-15f) return 0.0f;
  float cosine = engine::Mathf::Clamp(Vector2::Dot(from, to) / lengths, -1.0f, 1.0f);
  float angle = std::acos(cosine) * 57.29578f;
  return from.x * to.y - from.y * to.x > 0.0f ? angle : -angle;
}

// Measured in the x-z plane with y ignored; turning from +x towards +z is positive.
float UnityHelper::CalcIncludedAngle(const Vector3& from, const Vector3& to) {
  return CalcIncludedAngle(Vector2(from.x, from.z), Vector2(to.x, to.z));
}

bool UnityHelper::ClosestPointOnLine(Vector2 linePt1, Vector2 linePt2, Vector2 point, Vector2& retPoint,
                                     float& d) {
  Vector2 axis = linePt2 - linePt1;
  float angle = CalcIncludedAngle(Vector2(1.0f, 0.0f), axis) * engine::Mathf::Deg2Rad;
  float c = std::cos(angle), s = std::sin(angle);
  Vector2 rel = point - linePt1;
  // The point in the segment's frame: rotated back by the segment's angle.
  Vector2 local(rel.x * c + rel.y * s, -rel.x * s + rel.y * c);
  float length = axis.Magnitude();
  // True just when 0 < local.x <= length, that is, when the perpendicular foot falls on the
  // segment. For (0,0)-(10,0) and the point (3,4), local is (3,4), so d is 4 and retPoint (3,0).
  // Otherwise, and for a segment of zero length, the nearer end point is used and the result is
  // false.
  if ((local.x > 0.0f) != (local.x > length)) {
    d = std::fabs(local.y);
    retPoint = linePt1 + Vector2(local.x * c, local.x * s);
    return true;
  }
  float d1 = Vector2::Distance(point, linePt1);
  float d2 = Vector2::Distance(point, linePt2);
  if (d1 < d2) {
    retPoint = linePt1;
    d = d1;
  } else {
    retPoint = linePt2;
    d = d2;
  }
  return false;
}

bool UnityHelper::IsPointInPoly(Vector2 testPoint, const std::vector<Vector2>& polygon) {
  bool inside = false;
  size_t count = polygon.size();
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    const Vector2& vi = polygon[i];
    const Vector2& vj = polygon[j];
    // Each edge crossed to the left of the point flips the result, so an odd count means inside.
    // The strict comparisons count a vertex at the point's height for one side only, and they rule
    // out horizontal edges, so the division never has a zero divisor.
    if ((testPoint.y < vj.y) != (testPoint.y < vi.y) &&
        testPoint.x > vi.x + (vi.y - testPoint.y) * (vj.x - vi.x) / (vi.y - vj.y))
      inside = !inside;
  }
  return inside;
}

// Returns a cross product, not a yes or no: zero on the infinite line, positive to the left of
// start-end, negative to the right. For (0,0)-(2,0) and the point (1,1) it is 2, twice the
// triangle's area.
float UnityHelper::IsPointOnLine(Vector2 p, Vector2 start, Vector2 end) {
  return (start.x - p.x) * (end.y - p.y) - (start.y - p.y) * (end.x - p.x);
}

// Treats both pairs as infinite lines, so the point may lie outside the segments. The lines must
// not be parallel, as a - b is then zero. (0,0)-(2,2) with (0,2)-(2,0) has a = 4 and b = -4 and
// gives (1,1).
Vector2 UnityHelper::CalcLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
  Vector2 u = p2 - p1;
  Vector2 w = p4 - p3;
  float a = u.y * w.x;
  float b = u.x * w.y;
  float x = (u.x * (p3.y - p1.y) * w.x + p1.x * a - p3.x * b) / (a - b);
  float y = (u.y * (p3.x - p1.x) * w.y + p1.y * u.x * w.y - u.y * p3.y * w.x) / (b - a);
  return {x, y};
}

void UnityHelper::OptimizePolygon(const std::vector<Vector2>& inpoints, std::vector<Vector2>& outpoints,
                                  float optimization) {
  // Cleared before the input is read, so the two vectors must be different objects.
  outpoints.clear();
  ENGINE_FAIL_COND_MSG(inpoints.empty(), engine::Tagged(kTag, "OptimizePolygon needs at least one point"));
  std::vector<Vector2Node> ring(inpoints.size());
  for (size_t i = 0; i < ring.size(); ++i) {
    ring[i].point = inpoints[i];
    ring[i].next = &ring[(i + 1) % ring.size()];
  }
  Vector2Node* head = &ring[0];
  Vector2Node* n = head;
  while (true) {
    Vector2Node* s = n->next;
    Vector2Node* t = s->next;
    // The size of c is twice the area of the triangle n, s, t, so the threshold is an area and not
    // a distance; at zero or below no point is dropped.
    float c = (n->point.x - s->point.x) * (t->point.y - s->point.y) -
              (n->point.y - s->point.y) * (t->point.x - s->point.x);
    if (std::fabs(c) < optimization) {
      // s lies (nearly) on the line from n to t: drop it and test n against its new neighbours.
      n->next = t;
      if (s == head) break;
    } else {
      n = s;
      if (n == head) break;
    }
  }
  // Output starts at n because head itself may have been dropped from the ring.
  Vector2Node* node = n;
  do {
    outpoints.push_back(node->point);
    node = node->next;
  } while (node != n);
}

engine::Bounds UnityHelper::CalcGamaObjectBoundsInWorld(const GameObject* go) {
  if (!go || !go->ActiveInHierarchy()) return engine::Bounds();
  engine::Bounds bounds = OwnWorldBounds(go);
  engine::Transform* t = go->transform();
  for (int i = 0; i < t->ChildCount(); ++i)
    bounds.Encapsulate(CalcGamaObjectBoundsInWorld(t->GetChild(i)->gameObject()));
  return bounds;
}

// Lets a value overshoot the range softly, by at most range * bufferFactor. Clamp(15, 0, 10, 0.2,
// 1) has t = 0.5 and e = 2 * sin(45°), about 1.41, so it returns about 11.41. A larger damping
// needs a greater excess to reach the full overshoot.
float UnityHelper::Clamp(float value, float min, float max, float bufferFactor, float damping) {
  float r = engine::Mathf::Clamp(value, min, max);
  if (std::fabs(value - r) <= 0.001f) return r;
  float t = engine::Mathf::Min(1.0f, std::fabs((value - r) / (max - min)) / damping);
  float e = std::fabs((max - min) * bufferFactor) * std::sin(t * engine::Mathf::PI * 0.5f);
  return value > r ? r + e : r - e;
}

// The angle is in degrees and its fraction is cut off towards zero. The remainder keeps the sign,
// so negative angles use sin(-x) = -sin(x): -30.7 reads entry 30 and negates it.
float UnityHelper::HighPerformanceSin(float angle) {
  int k = static_cast<int>(angle) % 360;
  return k >= 0 ? s_sin_values[static_cast<size_t>(k)] : -s_sin_values[static_cast<size_t>(-k)];
}

float UnityHelper::HighPerformanceCos(float angle) { return HighPerformanceSin(angle + 90.0f); }

// Halving the bit pattern gives a rough 1/sqrt(x), one Newton step refines it, and the factor x
// turns it into an approximate sqrt(x). x must not be negative.
float UnityHelper::Sqrt(float x) {
  if (x == 0.0f) return 0.0f;
  int32_t bits = std::bit_cast<int32_t>(x);
  float y = std::bit_cast<float>(static_cast<int32_t>(0x5F375A86) - (bits >> 1));
  return (1.5f - 0.5f * x * y * y) * y * x;
}

// Each 60 degree sector moves one channel while the other two stay at 0 or 1: hue 90 is sector 1
// with f = 0.5, giving (0.5, 1, 0).
engine::Color UnityHelper::Hue2RGB(int hue, float alpha) {
  int s = std::abs(hue) % 360;
  float f = static_cast<float>(s % 60) / 60.0f;
  switch (s / 60) {
    case 0:
      return {1.0f, f, 0.0f, alpha};
    case 1:
      return {1.0f - f, 1.0f, 0.0f, alpha};
    case 2:
      return {0.0f, 1.0f, f, alpha};
    case 3:
      return {0.0f, 1.0f - f, 1.0f, alpha};
    case 4:
      return {f, 0.0f, 1.0f, alpha};
    default:
      return {1.0f, 0.0f, 1.0f - f, alpha};
  }
}

float UnityHelper::RGB2Hue(const engine::Color& color) {
  float mx = engine::Mathf::Max(color.r, engine::Mathf::Max(color.g, color.b));
  float mn = engine::Mathf::Min(color.r, engine::Mathf::Min(color.g, color.b));
  float d = mx - mn;
  if (color.r == mx) {
    // Grey has all channels equal and so always ends here, which keeps the divisions below from
    // meeting d = 0. The 360 added below turns a negative hue positive: (1, 0, 0.5) gives 330.
    if (color.g >= color.b) return d == 0.0f ? 0.0f : 60.0f * (color.g - color.b) / d;
    return 60.0f * (color.g - color.b) / d + 360.0f;
  }
  if (color.g == mx) return 60.0f * (color.b - color.r) / d + 120.0f;
  return 60.0f * (color.r - color.g) / d + 240.0f;
}

// Builds a bit mask, not a layer number: layers 0 and 5 give 1 | 32 = 33, and an empty list gives
// 0.
int UnityHelper::CalcLayer(const std::vector<std::string>& layerNames) {
  uint32_t mask = 0;
  for (const std::string& name : layerNames)
    mask |= 1u << (static_cast<uint32_t>(engine::LayerMask::NameToLayer(name)) & 31u);
  return static_cast<int>(mask);
}

void UnityHelper::SetAllRenderersLayer(GameObject* go, std::string_view layerName) {
  ENGINE_FAIL_COND_MSG(!go, engine::Tagged(kTag, "SetAllRenderersLayer needs an object"));
  // The name is resolved before any object is touched, so an unknown layer changes nothing.
  // Objects without a renderer keep their layer.
  int layer = engine::LayerMask::NameToLayer(layerName);
  ENGINE_FAIL_COND_MSG(layer < 0, engine::Tagged(kTag, "no layer is named " + std::string(layerName)));
  for (engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>())
    renderer->gameObject()->SetLayer(layer);
}

void UnityHelper::SetShader(GameObject* go, engine::Shader* shader) {
  if (!go) return;
  auto* renderer = go->GetComponent<engine::Renderer>();
  // Only the renderer step is conditional; children are visited even when this object has no
  // renderer or material.
  if (renderer && renderer->sharedMaterial()) renderer->material()->SetShader(shader);
  engine::Transform* t = go->transform();
  for (int i = 0; i < t->ChildCount(); ++i) SetShader(t->GetChild(i)->gameObject(), shader);
}
