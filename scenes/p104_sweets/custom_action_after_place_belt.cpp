/*
 * Carries objects placed on the belt along an edge collider's line and hands them to the packing
 * machine. A placed object is first snapped to the line and then measured; it either rides a path
 * tween or is cast off below the belt. The tween's id is built from the object, which lets the end
 * of the placing stop the ride. Separately, Update refreshes and saves the riders' drawing order,
 * and the Start hook measures a riding stack again when something is placed or seated on it.
 */
#include "scenes/p104_sweets/custom_action_after_place_belt.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/invariant.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/p104_sweets/factory_measure.h"
#include "scenes/p104_sweets/pack_cake.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CustomActionAfterPlaceBelt";

engine::Vector2 Flat(const engine::Vector3& p) { return {p.x, p.y}; }

// The distance from p to the unbounded line through a and b; a segment shorter than the smallest
// float counts as the point a.
float DistanceToLine(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
  // t is not limited to 0..1, so the foot of the perpendicular may lie past b. For p = (5, 1), a =
  // (0, 0) and b = (2, 0), t is 10 / 4 = 2.5, the foot is (5, 0) and the distance is 1.
  const engine::Vector2 ab = b - a;
  const float lengthSq = ab.x * ab.x + ab.y * ab.y;
  if (lengthSq < FLT_MIN) return (p - a).Magnitude();
  const float t = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq;
  return (p - (a + ab * t)).Magnitude();
}

}  // namespace

std::string CustomActionAfterPlaceBelt::RideId(const Sandbox::SandboxObject* giver) {
  return FactoryFoods::TweenId("", giver, kRideSuffix);
}

int32_t CustomActionAfterPlaceBelt::RiderOrder(float x, float y) {
  int64_t first = 0;
  // The ratio is capped before the cast, since converting a double outside the range of int64_t is
  // undefined and a tiny y makes the ratio huge.
  if (y != 0.0f) {
    const double ratio = std::fabs(static_cast<double>(x) / static_cast<double>(y) * 10.0);
    first = ratio >= 1e15 ? static_cast<int64_t>(1e15) : static_cast<int64_t>(ratio);
  }
  // Riders lower down get a higher order: (3, 2) gives 15 - 2000 = -1985, while (3, -2) gives 15 +
  // 2000 = 2015. The sum is kept in 64 bits so that it can be clamped to the int32_t range instead
  // of wrapping.
  const int64_t order = first - ToyKit::DecimalTrunc(y, 1000);
  if (order > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (order < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(order);
}

void CustomActionAfterPlaceBelt::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  // The snap comes before the size check, so a refused object is cast off from its snapped place
  // too. Without a line the object stays where it was dropped.
  if (engine::EdgeCollider2D* line = PlaceCollider.Get()) {
    const engine::Vector2 at = line->ClosestPoint(Flat(giver->transform()->Position()));
    giver->transform()->SetPosition({at.x, at.y, 0.0f});
  }
  if (!CanNotPlaceBelt(giver)) {
    JudgePos(giver);
    return;
  }
  Refuse(giver);
}

void CustomActionAfterPlaceBelt::Refuse(Sandbox::SandboxObject* giver) {
  engine::Log::Message(kTag, "-----------------超过宽高" + giver->gameObject()->Name());
  // The placing on the belt is ended and the object moved to the world's transform before a new
  // behaviour is cast for it.
  FactoryFoods::EndCurrentBehaviour(giver);
  if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) giver->transform()->SetParent(world->transform());
  // The cast starts at the lower edge of the belt's main slot collider, so that the belt itself is
  // left behind; the object's own height serves when no such collider is found.
  float bottom = giver->transform()->Position().y;
  if (Sandbox::SandboxObject* belt = thisobj.Get()) {
    Sandbox::SandboxSlot* main = belt->mainSlot();
    if (engine::Collider2D* collider = main ? main->eventCollider() : nullptr) bottom = collider->bounds().Min().y;
  }
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {giver->transform()->Position().x, bottom});
}

void CustomActionAfterPlaceBelt::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                           Sandbox::SandboxBehaviour*) {
  // Without this the tween would go on moving an object that has been taken off the belt.
  if (giver != nullptr) engine::Tweens::Kill(RideId(giver));
}

bool CustomActionAfterPlaceBelt::CanNotPlaceBelt(Sandbox::SandboxObject* giver) {
  if (giver == nullptr) return true;
  // A sticking object is refused before any measuring, so TotalBounds keeps the box of an earlier
  // check.
  if (giver->configs().property.isStick) return true;
  // The object may have just been moved by the snap, and the physics shapes must follow its
  // transform before they are measured.
  engine::Physics2D::SyncTransforms();
  const std::optional<engine::Bounds> box = FactoryMeasure::Fuse(giver);
  const engine::Vector3 size = FactoryMeasure::Size(giver);
  // When Fuse yields no box, the object's position stands in for the centre.
  TotalBounds = engine::Bounds(box ? box->center : giver->transform()->Position(), size);
  const float height = size.y;
  const float width = size.x;
  const std::string& name = giver->gameObject()->Name();
  engine::Log::Message(kTag, "当前高度值为----------------->" + Invariant::FormatSingle(height) + name);
  engine::Log::Message(kTag, "当前宽度值为----------------->" + Invariant::FormatSingle(width) + name);
  // maxweight is a limit on width. With maxhigh 1.5 and maxweight 1.9, an object 2.0 wide and 1.5
  // tall is refused for its width alone. Left at their default of 0, the limits refuse any object
  // with a positive size.
  return height > maxhigh || width > maxweight;
}

void CustomActionAfterPlaceBelt::JudgePos(Sandbox::SandboxObject* giver) {
  engine::EdgeCollider2D* line = PlaceCollider.Get();
  ENGINE_FAIL_COND_MSG(line == nullptr || line->pointCount() < 2, kTag, "no belt line on " + gameObject()->Name());
  engine::Physics2D::SyncTransforms();
  const engine::Transform* lineTransform = line->transform();
  std::vector<engine::Vector2> points;
  points.reserve(line->points().size());
  for (const engine::Vector2& p : line->points()) {
    // Edge points are stored relative to the collider's offset, so it is added before the change
    // to world space.
    const engine::Vector2 local = p + line->offset();
    points.push_back(Flat(lineTransform->TransformPoint({local.x, local.y, 0.0f})));
  }
  const engine::Vector3 at3 = giver->transform()->Position();
  const engine::Vector2 at = Flat(at3);
  // Picks the segment whose line passes closest to the object; on a tie the earlier segment stays
  // chosen.
  size_t chosen = 0;
  float best = std::numeric_limits<float>::infinity();
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const float d = DistanceToLine(at, points[k], points[k + 1]);
    if (d < best) {
      best = d;
      chosen = k;
    }
  }
  // The ride heads for the far end of the chosen segment, so it never goes back to a point behind
  // it. On the line (0, 0), (4, 0), (4, -3) an object at (1, 0) gets the last two points and a
  // length of 3 + 3 = 6.
  const size_t a = chosen + 1;
  std::vector<engine::Vector3> waypoints;
  float length = (points[a] - at).Magnitude();
  for (size_t i = a; i < points.size(); ++i) {
    waypoints.push_back({points[i].x, points[i].y, at3.z});
    if (i + 1 < points.size()) length += (points[i + 1] - points[i]).Magnitude();
  }
  // Deriving the time from the length, with linear easing, keeps the speed the same wherever the
  // ride begins: a length of 6 at speed 2 takes 3 seconds. A speed of 0 or less gives a duration
  // of 0.
  const float duration = speed > 0.0f ? length / speed : 0.0f;
  engine::Ref<CustomActionAfterPlaceBelt> self = this;
  engine::Ref<Sandbox::SandboxObject> rider = giver;
  engine::DOPath(giver->transform(), std::move(waypoints), duration)
      .SetEase(engine::Ease::Linear)
      .SetId(RideId(giver))
      .OnComplete([self, rider] {
        Sandbox::SandboxObject* g = rider.Get();
        if (g == nullptr) return;
        // The placing on the belt is ended before the packing machine takes the object.
        FactoryFoods::EndCurrentBehaviour(g);
        CustomActionAfterPlaceBelt* belt = self.Get();
        if (PackCake* packer = belt ? belt->PackingMachine.Get() : nullptr) packer->PackingCake(g);
      });
}

void CustomActionAfterPlaceBelt::Update() {
  if (engine::Time::FrameCount() % kPassFrames != 0) return;
  Sandbox::SandboxSlot* slot = Container.Get();
  if (slot == nullptr) return;
  SandboxObjectSystem* system = FactoryFoods::System();
  for (const engine::Ref<Sandbox::SandboxObject>& ref : slot->objects()) {
    Sandbox::SandboxObject* o = ref.Get();
    if (o == nullptr) continue;
    const engine::Vector3 p = o->transform()->Position();
    // The order is set before the save so that the saved record can carry it.
    o->SetOrder(RiderOrder(p.x, p.y));
    if (system) system->SerializeObjectAndBehaviour(*o, true, false, true);
  }
}

void CustomActionAfterPlaceBelt::Start(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                       Sandbox::SandboxBehaviour* behaviour) {
  if (receiver == nullptr || behaviour == nullptr) return;
  if (!Sandbox::SandboxBehaviourTypes::Is(behaviour, Sandbox::BehaviourType::Place) &&
      !Sandbox::SandboxBehaviourTypes::Is(behaviour, Sandbox::BehaviourType::Sit))
    return;
  // Climbs from the receiving object through its holders to the one lying directly on the belt:
  // for an item put on a cake on a plate, root ends as the plate. The measuring call at the end is
  // made for its update of TotalBounds, and its result is dropped.
  Sandbox::SandboxObject* root = receiver->sandboxObject();
  const Sandbox::SandboxObject* belt = thisobj.Get();
  // A holder chain that comes back on itself stops at the repeat.
  for (int steps = 0; root != nullptr && steps < 64; ++steps) {
    Sandbox::SandboxSlot* holder = root->belongSlot();
    Sandbox::SandboxObject* up = holder ? holder->sandboxObject() : nullptr;
    if (up == nullptr || up == belt) break;
    root = up;
  }
  // The carried root keeps riding whatever it measures now.
  if (root != nullptr) CanNotPlaceBelt(root);
}
