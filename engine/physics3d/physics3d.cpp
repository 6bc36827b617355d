/*
 * Keeps one process-wide Bullet world, with lists of the enabled colliders and bodies beside it,
 * and runs ray casts and fixed steps on it. Both a cast and a step first call Sync on the listed
 * colliders, because changes to objects reach Bullet only then. A step runs BeforeStep on the
 * bodies, one Bullet step, then AfterStep. A cast gathers raw hits in AllHits, turns them into
 * RaycastHit values and sorts them; Raycast takes the front of that list.
 */
#include "engine/physics3d/physics3d.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/dynamics_world.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

namespace {

// Bullet casts segments: an unbounded ray is cast this far.
constexpr float kLongestRay = 1.0e6f;

// Where two bodies meet they bounce and rub by the average of their materials.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  // Materials of 1 and 0 give 0.5 here, where Bullet's default product would give 0.
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

struct World {
  World() {
    world.setGravity(btVector3(0, -9.81f, 0));
    // These callbacks are Bullet globals, so they hold for every Bullet world in the process, not
    // just this one.
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCalculateCombinedFrictionCallback = &AverageFriction;
  }
  // The order of these members matters: the dynamics world keeps pointers to the four before it,
  // so it must be built last and destroyed first.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  // In the order of enabling: the order of hits at equal distances.
  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> bodies;
};

// The world is built on first use, so whichever collider or body registers first finds it ready.
World& TheWorld() {
  static World world;
  return world;
}

void FixedStepHook() { Physics::Simulate(Time::DeltaTime()); }

// Shifts the mask down by the layer and tests the lowest bit: mask 32 passes layer 5, since 32 >>
// 5 is 1, and mask -1 passes every layer. A collider without an object never passes.
bool OnLayer(const Collider* collider, int layerMask) {
  const GameObject* object = collider->gameObject();
  return object && ((layerMask >> object->Layer()) & 1) != 0;
}

class AllHits : public btCollisionWorld::RayResultCallback {
 public:
  AllHits(const btVector3& from, const btVector3& to, int layerMask) : from_(from), to_(to), layerMask_(layerMask) {}

  // Replaces Bullet's own group and mask test, so the engine's layers alone decide what the ray
  // meets.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* body = static_cast<btCollisionObject*>(proxy->m_clientObject);
    auto* collider = static_cast<Collider*>(body->getUserPointer());
    return collider && OnLayer(collider, layerMask_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_collisionObject = result.m_collisionObject;
    // Bullet may give the normal in the shape's own space; the object's rotation then turns it
    // into world space.
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    Found found;
    found.collider = static_cast<Collider*>(result.m_collisionObject->getUserPointer());
    found.fraction = result.m_hitFraction;
    // The fraction runs from 0 at the start to 1 at the end: on a ray from z = 0 to z = 10, a
    // fraction of 0.25 is the point z = 2.5.
    found.point = from_.lerp(to_, result.m_hitFraction);
    found.normal = normal.normalized();
    // A mesh may be met more than once: its nearest triangle stands for it.
    auto same = std::find_if(hits.begin(), hits.end(), [&](const Found& f) { return f.collider == found.collider; });
    if (same == hits.end()) {
      hits.push_back(found);
    } else if (found.fraction < same->fraction) {
      *same = found;
    }
    // Every hit is wanted: the ray goes on to its end.
    return m_closestHitFraction;
  }

  struct Found {
    Collider* collider = nullptr;
    btScalar fraction = 0;
    btVector3 point;
    btVector3 normal;
  };
  std::vector<Found> hits;

 private:
  btVector3 from_, to_;
  int layerMask_;
};

Vector3 ToVector(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

// Adding a collider twice changes nothing, so Bullet holds its object once and its place in the
// enabling order stays.
void Physics::Add(Collider* collider) {
  World& world = TheWorld();
  if (std::find(world.colliders.begin(), world.colliders.end(), collider) != world.colliders.end()) return;
  world.colliders.push_back(collider);
  world.world.addCollisionObject(collider->Body());
}

// An unlisted collider is ignored, so a Rigidbody can call this without knowing whether its
// collider was registered.
void Physics::Remove(Collider* collider) {
  World& world = TheWorld();
  auto it = std::find(world.colliders.begin(), world.colliders.end(), collider);
  if (it == world.colliders.end()) return;
  world.colliders.erase(it);
  world.world.removeCollisionObject(collider->Body());
}

int Physics::ColliderCount() { return static_cast<int>(TheWorld().colliders.size()); }

Vector3 Physics::gravity() { return ToVector(TheWorld().world.getGravity()); }

// Takes effect on the bodies at their next BeforeStep, which copies the world's gravity to each
// one.
void Physics::SetGravity(const Vector3& g) { TheWorld().world.setGravity(btVector3(g.x, g.y, g.z)); }

void Physics::AddBody(Rigidbody* body) {
  // The static runs the lambda once, at the first body, so a program that only casts rays never
  // gets the step hook.
  static const bool hooked = [] {
    Engine::AddPhaseHook(Engine::Phase::FixedStep, &FixedStepHook);
    return true;
  }();
  (void)hooked;
  World& world = TheWorld();
  if (std::find(world.bodies.begin(), world.bodies.end(), body) == world.bodies.end()) world.bodies.push_back(body);
}

void Physics::RemoveBody(Rigidbody* body) {
  World& world = TheWorld();
  auto it = std::find(world.bodies.begin(), world.bodies.end(), body);
  if (it != world.bodies.end()) world.bodies.erase(it);
}

int Physics::BodyCount() { return static_cast<int>(TheWorld().bodies.size()); }

// Rigidbody puts its Bullet body in and out through this. The list behind AddBody only drives
// BeforeStep and AfterStep, so the two must change together.
btDiscreteDynamicsWorld& PhysicsDynamicsWorld() { return TheWorld().world; }

void Physics::Simulate(float deltaTime) {
  World& world = TheWorld();
  // Without bodies nothing moves: the static colliders are brought up to date by the queries.
  if (world.bodies.empty() || !(deltaTime > 0.0f)) return;
  for (Collider* collider : world.colliders) collider->Sync();
  // A body may go during the step's callbacks: work on a copy of the list.
  const std::vector<Rigidbody*> bodies = world.bodies;
  for (Rigidbody* body : bodies) body->BeforeStep();
  // With zero sub-steps Bullet advances by exactly `deltaTime` instead of cutting it into steps of
  // its own length.
  world.world.stepSimulation(deltaTime, 0);
  for (Rigidbody* body : bodies)
    if (std::find(world.bodies.begin(), world.bodies.end(), body) != world.bodies.end()) body->AfterStep();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (!(maxDistance > 0.0f)) return hits;
  World& world = TheWorld();
  for (Collider* collider : world.colliders) collider->Sync();
  // The ray test searches the bounding boxes, so they must follow the colliders just synced or a
  // moved one could be missed.
  world.world.updateAabbs();

  // An infinite distance becomes a finite end point here. With a unit direction, fraction times
  // length is the distance: 0.5 of a length of 5 is 2.5.
  const float length = std::min(maxDistance, kLongestRay);
  const Vector3 direction = ray.direction.Normalized();
  const Vector3 end = ray.origin + direction * length;
  btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z), to(end.x, end.y, end.z);
  AllHits callback(from, to, layerMask);
  world.world.rayTest(from, to, callback);

  for (const AllHits::Found& found : callback.hits) {
    RaycastHit hit;
    hit.point = ToVector(found.point);
    hit.normal = ToVector(found.normal);
    hit.distance = static_cast<float>(found.fraction) * length;
    hit.collider = found.collider;
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(found.collider))
      if (std::optional<Vector2> uv = mesh->TextureCoordAt(hit.point)) hit.textureCoord = *uv;
    hits.push_back(hit);
  }
  // Bullet reports hits in its tree's order: sort by distance, equal ones in the enabling order.
  auto rank = [&world](const RaycastHit& h) {
    // A linear search, made only when two distances are exactly equal.
    return std::find(world.colliders.begin(), world.colliders.end(), h.collider.Get()) - world.colliders.begin();
  };
  std::stable_sort(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return rank(a) < rank(b);
  });
  return hits;
}

// Costs as much as RaycastAll, since every hit is gathered and sorted before the first is taken.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
