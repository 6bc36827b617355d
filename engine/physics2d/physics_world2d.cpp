/*
 * Keeps a Box2D world and the engine's transforms in agreement. Components enter and leave through
 * Add and Remove; their Box2D bodies, fixtures and joints are made later, when a step finds them
 * missing. Refresh places a collider's geometry from its transform, both for the sync calls and
 * for Step, which also copies it into fixtures. Step runs in a fixed order: bodies, shapes and
 * fixtures, masses, hinges, the solver, then the write-back to the transforms. Counters and stamps
 * tell what is out of date, so unchanged things are not built again.
 */
#include "engine/physics2d/physics_world2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine::detail {

namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
constexpr float kFriction = 0.4f;
constexpr Vector2 kDefaultGravity(0.0f, -9.81f);

// Pieces too small for the solver (it asserts on polygons of next to no area) stay out of the
// simulation; the queries still see them.
bool Simulable(const ColliderGeometry2D::Piece& piece) {
  if (const auto* polygon = std::get_if<b2PolygonShape>(&piece)) {
    // The cross products sum to twice the area, hence the doubled limit. A box of 0.004 by 0.002
    // gives 1.6e-5 and stays out; one of 0.01 by 0.002 gives 4e-5 and goes in.
    float doubleArea = 0.0f;
    for (int i = 0; i < polygon->m_count; ++i)
      doubleArea += b2Cross(polygon->m_vertices[i], polygon->m_vertices[(i + 1) % polygon->m_count]);
    return doubleArea > 2e-5f;
  }
  if (const auto* circle = std::get_if<b2CircleShape>(&piece)) return circle->m_radius > 1e-4f;
  const auto& edge = std::get<b2EdgeShape>(piece);
  return b2DistanceSquared(edge.m_vertex1, edge.m_vertex2) > b2_linearSlop * b2_linearSlop;
}

Frame2D FrameFromMatrix(const Matrix4x4& m) {
  Frame2D frame;
  frame.position.Set(m.m03, m.m13);
  // The first column is the world direction of the x axis. When it has no extent in the plane
  // there is no angle to read, and 0 is taken. An x scale of -1 reads as half a turn; the map made
  // in Refresh carries the rest of the flip.
  frame.angle = (m.m00 == 0.0f && m.m10 == 0.0f) ? 0.0f : std::atan2(m.m10, m.m00);
  return frame;
}

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// A body that is moved by hand, or changes shape, wakes what rests on it: Box2D lets resting
// bodies sleep and would leave them hanging in the air.
void WakeTouching(b2Body* body) {
  // Only the bodies at the other end of the contacts are woken, not `body` itself. The list is
  // lost with the fixtures, so callers do this before they destroy anything.
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

template <class T, class Serial>
void InsertInOrder(std::vector<T*>& items, T* item, Serial serialOf) {
  // A component that is switched off and on again returns to its place by creation: serial 3
  // entering {1, 4} lands between them.
  auto at = std::upper_bound(items.begin(), items.end(), item,
                             [&](const T* a, const T* b) { return serialOf(a) < serialOf(b); });
  items.insert(at, item);
}

template <class T>
void Erase(std::vector<T*>& items, const T* item) {
  auto at = std::find(items.begin(), items.end(), item);
  if (at != items.end()) items.erase(at);
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
  // Never destroyed: components freed at exit still find the world they left.
  static PhysicsWorld2D* world = new PhysicsWorld2D();
  return *world;
}

uint64_t PhysicsWorld2D::NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

PhysicsWorld2D::PhysicsWorld2D() : world_(b2Vec2(kDefaultGravity.x, kDefaultGravity.y)) {
  // Destroying a body also destroys its joints inside Box2D; the listener is how the hinge states
  // hear of it.
  world_.SetDestructionListener(this);
  b2BodyDef def;
  // A default definition gives a static body at the origin without rotation, so its local points
  // equal world points.
  ground_ = world_.CreateBody(&def);
  Engine::AddPhaseHook(Engine::Phase::FixedStep, &PhysicsWorld2D::FixedStepHook);
}

void PhysicsWorld2D::FixedStepHook() { Get().Step(Time::DeltaTime()); }

Frame2D PhysicsWorld2D::FrameOf(const Transform* transform) {
  return FrameFromMatrix(transform->LocalToWorldMatrix());
}

// ---- Registration -----------------------------------------------------------------------------

void PhysicsWorld2D::Add(Collider2D* collider) {
  ColliderState2D& s = *collider->state_;
  if (s.live) return;
  s.live = true;
  s.attached = nullptr;
  // bodyEpoch_ starts at 1 and only grows, so 0 forces a fresh lookup: the collider may have been
  // moved to another parent while it was out.
  s.attachEpoch = 0;
  InsertInOrder(colliders_, collider, [](const Collider2D* c) { return c->state_->serial; });
}

void PhysicsWorld2D::Remove(Collider2D* collider) {
  ColliderState2D& s = *collider->state_;
  if (!s.live) return;
  // The fixtures go before the body that holds them; DestroyBody would free them and leave stale
  // pointers in the state.
  DestroyFixtures(s);
  if (s.ownBody) {
    WakeTouching(s.ownBody);
    world_.DestroyBody(s.ownBody);
    s.ownBody = nullptr;
  }
  if (s.attached) MarkMassDirty(s.attached);
  s.attached = nullptr;
  s.live = false;
  Erase(colliders_, collider);
}

void PhysicsWorld2D::Add(Rigidbody2D* body) {
  BodyState2D& s = *body->state_;
  if (s.live) return;
  s.live = true;
  InsertInOrder(bodies_, body, [](const Rigidbody2D* b) { return b->state_->serial; });
  // Makes every stored attachment out of date, since a new body may stand nearer to a collider
  // than the one it had.
  ++bodyEpoch_;
}

void PhysicsWorld2D::Remove(Rigidbody2D* body) {
  BodyState2D& s = *body->state_;
  if (!s.live) return;
  // Every collider on the body must let go first: its fixtures die with the Box2D body, and its
  // pointer to the rigid body may not outlive the registration.
  for (Collider2D* c : colliders_) {
    ColliderState2D& cs = *c->state_;
    if (cs.attached != body) continue;
    DestroyFixtures(cs);
    cs.attached = nullptr;
    cs.attachEpoch = 0;
  }
  if (s.body) {
    // Hinges on the body go with it (SayGoodbye) and are made again once both bodies are back.
    // The motion is kept for when the body comes back.
    b2Vec2 v = s.body->GetLinearVelocity();
    // BodyOf starts the next Box2D body from these fields. Spin is kept in degrees here and in
    // radians in Box2D, so it is converted on both ways.
    body->velocity_ = Vector2(v.x, v.y);
    body->angularVelocity_ = s.body->GetAngularVelocity() * Mathf::Rad2Deg;
    WakeTouching(s.body);
    world_.DestroyBody(s.body);
    s.body = nullptr;
  }
  s.live = false;
  Erase(bodies_, body);
  ++bodyEpoch_;
}

void PhysicsWorld2D::Add(HingeJoint2D* joint) {
  JointState2D& s = *joint->state_;
  if (s.live) return;
  s.live = true;
  joints_.push_back(joint);
}

void PhysicsWorld2D::Remove(HingeJoint2D* joint) {
  JointState2D& s = *joint->state_;
  if (!s.live) return;
  DestroyJoint(joint);
  s.live = false;
  Erase(joints_, joint);
}

void PhysicsWorld2D::DestroyJoint(HingeJoint2D* joint) {
  JointState2D& s = *joint->state_;
  if (!s.joint) return;
  world_.DestroyJoint(s.joint);
  // Box2D calls SayGoodbye only for joints that go down with a body, not for this direct call, so
  // the pointer is cleared by hand. While the hinge stays listed, a later step makes the joint
  // again.
  s.joint = nullptr;
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
  // The pointer was stored by MakeJoint and leads to the hinge's state, which must therefore live
  // as long as the Box2D joint.
  if (auto* s = reinterpret_cast<JointState2D*>(joint->GetUserData().pointer)) s->joint = nullptr;
}

// ---- Shapes -----------------------------------------------------------------------------------

bool PhysicsWorld2D::Queryable(const Collider2D* collider) {
  const ColliderState2D& s = *collider->state_;
  return s.live && (!s.attached || s.attached->simulated());
}

const ColliderGeometry2D& PhysicsWorld2D::GeometryOf(const Collider2D* collider) {
  return collider->state_->geometry;
}

float PhysicsWorld2D::DepthOf(const Collider2D* collider) { return collider->state_->depth; }

Rigidbody2D* PhysicsWorld2D::AttachedBody(Collider2D* collider) {
  if (!collider->state_->live) return nullptr;
  ResolveAttachment(collider);
  return collider->state_->attached;
}

void PhysicsWorld2D::ResolveAttachment(Collider2D* collider) {
  ColliderState2D& s = *collider->state_;
  if (s.attachEpoch == bodyEpoch_ &&
      (!s.attached || collider->transform()->IsChildOf(s.attached->transform())))
    return;
  // Bodies come and go rarely; the nearest one above is looked up again only then, or when the
  // collider left the body it had.
  Rigidbody2D* found = nullptr;
  // The walk starts at the collider's own object, so a body there wins over those above. A body
  // that is not live is passed over and the search goes on upwards.
  for (Transform* t = collider->transform(); t && !found; t = t->Parent()) {
    Rigidbody2D* body = t->gameObject()->GetComponent<Rigidbody2D>();
    if (body && body->state_->live) found = body;
  }
  if (s.attached != found) {
    // Only the body that loses the collider is marked here; the one that gains it is marked in
    // SyncFixtures, once the fixtures are on it.
    if (s.attached) MarkMassDirty(s.attached);
    s.attached = found;
  }
  s.attachEpoch = bodyEpoch_;
}

const Frame2D& PhysicsWorld2D::BodyFrame(Rigidbody2D* body) {
  BodyState2D& s = *body->state_;
  // One reading of the transform serves all the colliders of a body within a sync. Each sync
  // raises the counter before it asks, so a new state with frameSync 0 does not match by accident.
  if (s.frameSync != syncCount_) {
    s.frame = FrameOf(body->transform());
    s.frameSync = syncCount_;
  }
  return s.frame;
}

void PhysicsWorld2D::SyncShapes() {
  ++syncCount_;
  for (Collider2D* c : colliders_) Refresh(c);
}

void PhysicsWorld2D::SyncShape(Collider2D* collider) {
  ++syncCount_;
  Refresh(collider);
}

void PhysicsWorld2D::Refresh(Collider2D* collider) {
  ColliderState2D& s = *collider->state_;
  ResolveAttachment(collider);
  const bool attached = s.attached != nullptr;
  // The shortcut holds only for a collider without a body, now and at its last placement. Placed
  // at stamp 40, it is skipped while its chain last changed at 37, and placed again once that
  // reads 41.
  if (!attached && !s.placedAttached && s.placedAtStamp != 0 && s.builtVersion == s.shapeVersion &&
      collider->transform()->ChainChangeStamp() <= s.placedAtStamp)
    return;
  s.placedAtStamp = Transform::LatestChangeStamp();
  s.placedAttached = attached;
  Matrix4x4 m = collider->transform()->LocalToWorldMatrix();
  Frame2D frame = s.attached ? BodyFrame(s.attached) : FrameFromMatrix(m);
  // The shape's map into its frame: the inverse of the frame after the collider's own matrix.
  b2Rot q(frame.angle);
  b2Vec2 x = b2MulT(q, b2Vec2(m.m00, m.m10)), y = b2MulT(q, b2Vec2(m.m01, m.m11));
  b2Vec2 t = b2MulT(q, b2Vec2(m.m03, m.m13) - frame.position);
  Affine2D map{x.x, x.y, y.x, y.y, t.x, t.y};
  // Moving a body does not change the map of its colliders. With a collider at (6, 2) on an
  // unturned body at (5, 2), t is (1, 0), the same as before the body left the origin, so only
  // Place runs. The comparison is exact; a rounding difference costs just a rebuild.
  if (s.builtVersion != s.shapeVersion || !(s.builtMap == map)) {
    s.geometry.Begin(map);
    collider->BuildShape(s.geometry);
    s.builtVersion = s.shapeVersion;
    s.builtMap = map;
    // SyncFixtures compares this with fixtureStamp to see that its fixtures come from an older
    // shape.
    ++s.geometryStamp;
  }
  s.geometry.Place(frame.ToTransform());
  s.frame = frame;
  s.depth = m.m23;
}

// ---- Simulation -------------------------------------------------------------------------------

b2Body* PhysicsWorld2D::BodyOf(Rigidbody2D* body) {
  BodyState2D& s = *body->state_;
  if (s.body) return s.body;
  Frame2D frame = FrameOf(body->transform());
  b2BodyDef def;
  def.type = ToBox2D(body->bodyType_);
  def.position = frame.position;
  def.angle = frame.angle;
  def.linearVelocity.Set(body->velocity_.x, body->velocity_.y);
  def.gravityScale = body->gravityScale_;
  def.fixedRotation = HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezeRotation);
  // Box2D would still turn a body of fixed rotation that was given a spin.
  def.angularVelocity = def.fixedRotation ? 0.0f : body->angularVelocity_ * Mathf::Deg2Rad;
  def.enabled = body->simulated_;
  s.body = world_.CreateBody(&def);
  // Body and transform start in agreement, so Step does not take the new body for one moved by
  // hand.
  s.agreed = frame;
  s.massDirty = true;
  return s.body;
}

void PhysicsWorld2D::ApplySettings(Rigidbody2D* body) {
  BodyState2D& s = *body->state_;
  if (!s.body) return;
  s.body->SetType(ToBox2D(body->bodyType_));
  s.body->SetGravityScale(body->gravityScale_);
  s.body->SetFixedRotation(HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezeRotation));
  s.body->SetEnabled(body->simulated_);
  // Box2D works out the mass from the fixtures again when the type or the fixed rotation changes,
  // which overwrites the amount set by ApplyMass.
  s.massDirty = true;
}

void PhysicsWorld2D::MarkMassDirty(Rigidbody2D* body) { body->state_->massDirty = true; }

void PhysicsWorld2D::ApplyMass(Rigidbody2D* body) {
  BodyState2D& s = *body->state_;
  s.massDirty = false;
  // Box2D keeps mass for dynamic bodies only. The flag may be dropped here because a later change
  // of type goes through ApplySettings, which raises it again.
  if (!s.body || s.body->GetType() != b2_dynamicBody) return;
  // The colliders give the centre and the spread of the mass; the body's setting gives its amount.
  s.body->ResetMassData();
  b2MassData data;
  s.body->GetMassData(&data);
  float mass = body->mass_;
  float centerSquared = b2Dot(data.center, data.center);
  float inertia = 0.0f;
  if (data.mass > 0.0f) {
    // A 2 by 2 box centred at (1, 0) has mass 4 at density 1 and data.I of about 6.67, so 2.67
    // about its centre. For a set mass of 2 that becomes 2.67 * 0.5 + 2 * 1 = 3.33 about the
    // origin, of which Box2D keeps 1.33.
    float aboutCenter = data.I - data.mass * centerSquared;
    if (aboutCenter > 0.0f) inertia = aboutCenter * (mass / data.mass) + mass * centerSquared;
  }
  // Box2D takes the inertia about the origin and subtracts the centre's share again; a result
  // that rounding leaves at zero or below would break it, so such a body does not turn instead.
  if (!(inertia - mass * centerSquared > 0.0f)) inertia = 0.0f;
  data.mass = mass;
  data.I = inertia;
  s.body->SetMassData(&data);
}

void PhysicsWorld2D::DestroyFixtures(ColliderState2D& s) {
  if (s.fixtureBody) {
    if (!s.fixtures.empty()) WakeTouching(s.fixtureBody);
    for (b2Fixture* f : s.fixtures) s.fixtureBody->DestroyFixture(f);
  }
  s.fixtures.clear();
  // With no body recorded, the next SyncFixtures cannot take its early return and builds the
  // fixtures anew.
  s.fixtureBody = nullptr;
}

void PhysicsWorld2D::SyncFixtures(Collider2D* collider) {
  ColliderState2D& s = *collider->state_;
  b2Body* target;
  if (s.attached) {
    target = BodyOf(s.attached);
    if (s.ownBody) {
      // The collider has come under a rigid body since the last step: its fixtures leave the
      // static body before that body is destroyed.
      if (s.fixtureBody == s.ownBody) DestroyFixtures(s);
      world_.DestroyBody(s.ownBody);
      s.ownBody = nullptr;
    }
  } else {
    if (!s.ownBody) {
      b2BodyDef def;
      def.position = s.frame.position;
      def.angle = s.frame.angle;
      s.ownBody = world_.CreateBody(&def);
    } else if (s.ownBody->GetPosition() != s.frame.position || s.ownBody->GetAngle() != s.frame.angle) {
      // Reached only when the place really changed, so a still collider lets the bodies resting on
      // it sleep.
      WakeTouching(s.ownBody);
      s.ownBody->SetTransform(s.frame.position, s.frame.angle);
    }
    target = s.ownBody;
  }
  if (s.fixtureBody == target && s.fixtureStamp == s.geometryStamp &&
      s.fixtureTrigger == collider->isTrigger_)
    return;
  DestroyFixtures(s);
  for (const ColliderGeometry2D::Piece& piece : s.geometry.Pieces()) {
    if (!Simulable(piece)) continue;
    b2FixtureDef def;
    def.shape = &ColliderGeometry2D::ShapeOf(piece);
    // Equal densities only spread the mass by area; ApplyMass scales the total to the body's
    // setting. Triggers have a density too and so shift the centre of mass.
    def.density = 1.0f;
    def.friction = kFriction;
    def.isSensor = collider->isTrigger_;
    s.fixtures.push_back(target->CreateFixture(&def));
  }
  // Recorded even when no piece was fit for the solver, so an unchanged shape is not tried again
  // at every step.
  s.fixtureBody = target;
  s.fixtureStamp = s.geometryStamp;
  s.fixtureTrigger = collider->isTrigger_;
  if (s.attached) MarkMassDirty(s.attached);
}

void PhysicsWorld2D::MakeJoint(HingeJoint2D* joint) {
  // Each early return leaves the joint missing, and Step tries again next time, so a hinge may
  // wait here for its other body.
  JointState2D& s = *joint->state_;
  Rigidbody2D* own = joint->attachedRigidbody();
  if (!own || !own->state_->live) return;
  Rigidbody2D* connected = joint->connectedBody_.Get();
  if (!connected && joint->connectedBody_.Handle().generation != 0) return;  // set, then destroyed
  if (connected && !connected->state_->live) return;
  b2Body* bodyB = BodyOf(own);
  b2Body* bodyA = connected ? BodyOf(connected) : ground_;
  // Box2D asserts that a joint links two different bodies.
  if (bodyA == bodyB) return;

  Vector3 anchor = joint->transform()->TransformPoint(Vector3(joint->anchor_.x, joint->anchor_.y, 0.0f));
  // The connected anchor becomes the same world point, seen from the connected object. With the
  // anchor at (3, 2) and that object at (1, 2), unturned and unscaled, it is (2, 0); without a
  // connected body it is the world point itself.
  if (joint->autoConfigureConnectedAnchor_)
    joint->connectedAnchor_ =
        connected ? Vector2(connected->transform()->InverseTransformPoint(anchor)) : Vector2(anchor);
  Vector2 other = connected ? Vector2(connected->transform()->TransformPoint(
                                  Vector3(joint->connectedAnchor_.x, joint->connectedAnchor_.y, 0.0f)))
                            : joint->connectedAnchor_;
  b2RevoluteJointDef def;
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  // Box2D bodies know no scale, so the anchors go through world space instead of being passed on
  // as set in the components.
  def.localAnchorA = bodyA->GetLocalPoint(b2Vec2(other.x, other.y));
  def.localAnchorB = bodyB->GetLocalPoint(b2Vec2(anchor.x, anchor.y));
  // The pose at this moment counts as joint angle zero: with A at 30 degrees and B at 75, a
  // difference of 45 reads as 0.
  def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
  def.collideConnected = joint->enableCollision_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
  s.joint = static_cast<b2RevoluteJoint*>(world_.CreateJoint(&def));
  joint->ApplyLimitsAndMotor();
}

void PhysicsWorld2D::WriteBack(Rigidbody2D* body) {
  BodyState2D& s = *body->state_;
  b2Body* b = s.body;
  // A body that is static, disabled or asleep was not moved by the solver, so its transform is
  // left alone.
  if (!b || b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) return;
  Transform* t = body->transform();
  b2Vec2 p = b->GetPosition();
  t->SetPosition(Vector3(p.x, p.y, t->Position().z));
  // Turning by the change keeps any flip or tilt about the other axes.
  float turn = b->GetAngle() - s.agreed.angle;
  if (turn != 0.0f) t->SetRotation(Quaternion::EulerZ(turn * Mathf::Rad2Deg) * t->Rotation());
  // Read back from the transform, not copied from the body: Step compares exactly, and a rounding
  // difference would look like a move by hand at the next step.
  s.agreed = FrameOf(t);
  s.frame = s.agreed;
  s.frameSync = syncCount_;
}

void PhysicsWorld2D::Step(float dt) {
  if (bodies_.empty()) return;
  ++syncCount_;
  for (Rigidbody2D* body : bodies_) {
    BodyState2D& s = *body->state_;
    b2Body* b = BodyOf(body);
    const Frame2D& frame = BodyFrame(body);
    if (!(frame == s.agreed)) {
      // The transform was moved by hand: the body goes there, keeping its motion.
      WakeTouching(b);
      b->SetTransform(frame.position, frame.angle);
      b->SetAwake(true);
      s.agreed = frame;
    }
  }
  for (Collider2D* c : colliders_) {
    Refresh(c);
    SyncFixtures(c);
  }
  // Comes after all fixtures are in place, because Box2D resets the mass as they come and go.
  for (Rigidbody2D* body : bodies_)
    if (body->state_->massDirty) ApplyMass(body);
  for (HingeJoint2D* joint : joints_)
    if (!joint->state_->joint) MakeJoint(joint);

  auto frozen = [](const Rigidbody2D* body, RigidbodyConstraints2D flag) {
    return HasConstraint(body->constraints_, flag);
  };
  for (Rigidbody2D* body : bodies_) {
    b2Body* b = body->state_->body;
    // Box2D has no freeze for a single axis, so the place is noted before the solver runs and put
    // back afterwards.
    body->state_->frozenPosition = b->GetPosition();
    b2Vec2 v = b->GetLinearVelocity();
    if (frozen(body, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
    if (frozen(body, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
    // Setting a zero velocity does not wake a body, so sleeping ones stay asleep.
    b->SetLinearVelocity(v);
  }
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : bodies_) {
    b2Body* b = body->state_->body;
    bool fx = frozen(body, RigidbodyConstraints2D::FreezePositionX);
    bool fy = frozen(body, RigidbodyConstraints2D::FreezePositionY);
    if (fx || fy) {
      b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
      // Zeroing the speed beforehand is not enough, as contacts and hinges still push during the
      // step. With X frozen at 2 and the solver ending at (2.1, 4.8), the body returns to (2,
      // 4.8).
      if (fx) p.x = body->state_->frozenPosition.x, v.x = 0.0f;
      if (fy) p.y = body->state_->frozenPosition.y, v.y = 0.0f;
      b->SetTransform(p, b->GetAngle());
      b->SetLinearVelocity(v);
    }
    // Runs after the frozen axes are restored, so the transform does not receive the solver's
    // drift.
    WriteBack(body);
  }
}

}  // namespace engine::detail
