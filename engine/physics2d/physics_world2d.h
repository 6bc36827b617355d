#pragma once
// Engine internals, not for game code: the Box2D world behind the 2D physics components, the
// colliders, bodies and hinges taking part (in creation order), and how they follow their
// transforms. The world is stepped in the engine's fixed steps, after the behaviours'
// FixedUpdate.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics2d/collider_geometry2d.h"

namespace engine {
class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace engine::detail {

// Where a transform stands in the plane: its world x, y and the angle of its x axis.
struct Frame2D {
  b2Vec2 position = b2Vec2_zero;
  float angle = 0.0f;

  b2Transform ToTransform() const { return b2Transform(position, b2Rot(angle)); }
  bool operator==(const Frame2D& o) const { return position == o.position && angle == o.angle; }
};

struct ColliderState2D {
  uint64_t serial = 0;  // creation order
  bool live = false;    // enabled on an active object: taking part
  uint32_t shapeVersion = 1;
  // What `geometry` was built from.
  uint32_t builtVersion = 0;
  Affine2D builtMap;
  uint32_t geometryStamp = 0;  // moves on with every rebuild
  // The transform change counter when the placement was last worked out (0: never), and whether a
  // body carried the collider then; a still collider whose transforms have not changed since
  // keeps its placement.
  uint64_t placedAtStamp = 0;
  bool placedAttached = false;
  ColliderGeometry2D geometry;
  Frame2D frame;  // where `geometry` is placed
  float depth = 0.0f;
  Rigidbody2D* attached = nullptr;
  uint64_t attachEpoch = 0;  // the body epoch `attached` was found in; 0: not looked up
  // The simulation's copy: the fixtures on the attached body, or on a static body of its own.
  b2Body* ownBody = nullptr;
  b2Body* fixtureBody = nullptr;
  std::vector<b2Fixture*> fixtures;
  uint32_t fixtureStamp = 0;
  bool fixtureTrigger = false;
};

struct BodyState2D {
  uint64_t serial = 0;
  bool live = false;
  b2Body* body = nullptr;
  Frame2D frame;           // from the transform, at the last sync
  uint64_t frameSync = 0;  // the sync `frame` belongs to
  Frame2D agreed;          // the transform's place when body and transform last agreed
  bool massDirty = true;
  b2Vec2 frozenPosition = b2Vec2_zero;
};

struct JointState2D {
  bool live = false;
  b2RevoluteJoint* joint = nullptr;
};

class PhysicsWorld2D final : public b2DestructionListener {
 public:
  static PhysicsWorld2D& Get();
  // The creation order of colliders and bodies.
  static uint64_t NextSerial();

  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);
  void Add(Rigidbody2D* body);
  void Remove(Rigidbody2D* body);
  void Add(HingeJoint2D* joint);
  void Remove(HingeJoint2D* joint);

  // The colliders taking part, in creation order.
  const std::vector<Collider2D*>& Colliders() const { return colliders_; }
  // Brings every collider's shape to its transform (all of them, or one).
  void SyncShapes();
  void SyncShape(Collider2D* collider);
  // Whether the queries see the collider: taking part, and not on a body out of the simulation.
  static bool Queryable(const Collider2D* collider);
  static const ColliderGeometry2D& GeometryOf(const Collider2D* collider);
  // The collider's world z at its last sync.
  static float DepthOf(const Collider2D* collider);
  // The body the collider moves with, looked up again when bodies came or went.
  Rigidbody2D* AttachedBody(Collider2D* collider);

  // One step of the simulation: the bodies and static colliders follow their transforms, the
  // world moves by `dt`, and the moving bodies write their places back.
  void Step(float dt);

  b2World& World() { return world_; }
  // The body of a rigid body taking part in the simulation, made when missing.
  b2Body* BodyOf(Rigidbody2D* body);
  // Applies the rigid body's settings to its Box2D body, when it has one.
  void ApplySettings(Rigidbody2D* body);
  void MarkMassDirty(Rigidbody2D* body);
  void DestroyJoint(HingeJoint2D* joint);

  // The transform's place in the plane.
  static Frame2D FrameOf(const Transform* transform);

  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

 private:
  PhysicsWorld2D();
  static void FixedStepHook();

  void ResolveAttachment(Collider2D* collider);
  void Refresh(Collider2D* collider);
  const Frame2D& BodyFrame(Rigidbody2D* body);
  void SyncFixtures(Collider2D* collider);
  void DestroyFixtures(ColliderState2D& state);
  void ApplyMass(Rigidbody2D* body);
  void MakeJoint(HingeJoint2D* joint);
  void WriteBack(Rigidbody2D* body);

  b2World world_;
  b2Body* ground_ = nullptr;  // the world's fixed point for hinges without a connected body
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<HingeJoint2D*> joints_;
  uint64_t bodyEpoch_ = 1;
  uint64_t syncCount_ = 0;
};

}  // namespace engine::detail
