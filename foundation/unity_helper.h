#pragma once
// Static helpers for scene objects and 2D geometry: name lookups in a hierarchy, instantiation of
// built-in templates, parenting, angles, closest points, polygons and line intersections, bounds,
// an elastic clamp, a table sine, a fast square root, hue conversions, layers and shaders.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Shader;
}

class UnityHelper : public engine::Behaviour {
 public:
  // A node of the ring OptimizePolygon works on.
  struct Vector2Node {
    engine::Vector2 point;
    Vector2Node* next = nullptr;
  };

  // sin(i degrees) rounded to five decimals, for i = 0 .. 359.
  static const std::array<float, 360> s_sin_values;

  // ---- hierarchy
  // The first direct child named `name`; none for no parent or an empty name.
  static engine::GameObject* FindGameObjectByName(const engine::GameObject* parent, std::string_view name);
  // A direct child first; otherwise the same search in each child's subtree, in child order.
  static engine::GameObject* FindGameObjectByNameInAllChildren(const engine::GameObject* parent,
                                                               std::string_view name);
  template <class T>
  static T* FindComponent(const engine::GameObject* go, std::string_view name) {
    engine::GameObject* found = FindGameObjectByNameInAllChildren(go, name);
    return found ? found->GetComponent<T>() : nullptr;
  }

  // Copies of the built-in template at `path`; none when there is no such template.
  static engine::GameObject* InstantiatePrefab(std::string_view path);
  static engine::GameObject* InstantiatePrefab(std::string_view path, engine::Transform* parent);
  static engine::GameObject* InstantiatePrefab(std::string_view path, const engine::Vector3& position,
                                               const engine::Quaternion& rotation, engine::Transform* parent);
  static engine::GameObject* InstantiateDump(std::string_view path, engine::Transform* parent);
  // Parents child under parent at the local origin with unit scale and no rotation; with
  // layerFollowParent the child object alone (not its descendants) takes the parent's layer.
  static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* child,
                                      bool layerFollowParent);

  // ---- geometry
  // Signed angle in degrees from `from` to `to`, positive counter-clockwise; 0 for a zero vector.
  static float CalcIncludedAngle(engine::Vector2 from, engine::Vector2 to);
  // The same on the (x, z) plane.
  static float CalcIncludedAngle(const engine::Vector3& from, const engine::Vector3& to);
  // True with the foot of the perpendicular and its distance when the point projects strictly
  // inside the segment; otherwise false with the nearer end point (linePt2 on a tie).
  static bool ClosestPointOnLine(engine::Vector2 linePt1, engine::Vector2 linePt2, engine::Vector2 point,
                                 engine::Vector2& retPoint, float& d);
  // Even-odd rule.
  static bool IsPointInPoly(engine::Vector2 testPoint, const std::vector<engine::Vector2>& polygon);
  // 0 when p lies on the line through start and end; the sign tells the side.
  static float IsPointOnLine(engine::Vector2 p, engine::Vector2 start, engine::Vector2 end);
  // The crossing of the lines p1p2 and p3p4; parallel lines give non-finite values.
  static engine::Vector2 CalcLineIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                              engine::Vector2 p4);
  // Drops the vertices whose turn (the cross value with their neighbours) is below optimization.
  static void OptimizePolygon(const std::vector<engine::Vector2>& inpoints,
                              std::vector<engine::Vector2>& outpoints, float optimization);
  // The world box of the object's mesh and of all its children's; empty for an inactive object.
  static engine::Bounds CalcGamaObjectBoundsInWorld(const engine::GameObject* go);

  // ---- numbers
  // Clamps to [min, max], letting a value beyond the range reach out by up to bufferFactor of the
  // range, eased by a quarter sine; damping slows that reach.
  static float Clamp(float value, float min, float max, float bufferFactor, float damping);
  static float HighPerformanceSin(float angle);
  static float HighPerformanceCos(float angle);
  // One Newton step of the bit-trick inverse square root, times x.
  static float Sqrt(float x);
  static engine::Color Hue2RGB(int hue, float alpha);
  static float RGB2Hue(const engine::Color& color);

  // ---- layers and shaders
  // The mask of the named layers; a name that is no layer sets bit 31.
  static int CalcLayer(const std::vector<std::string>& layerNames);
  // Moves the object of every renderer in the active part of the hierarchy to the layer.
  static void SetAllRenderersLayer(engine::GameObject* go, std::string_view layerName);
  // Gives the renderers' own material copies the shader, through the whole hierarchy.
  static void SetShader(engine::GameObject* go, engine::Shader* shader);
};
