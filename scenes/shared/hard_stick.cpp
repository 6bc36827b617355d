/*
 * Turns the stick's movement between two frames into a sideways drive for the inherited spring
 * step, then places and tilts the children at the resulting top. Start must run first, because it
 * records the previous position and each child's offset from the top anchor. In a frame the
 * vertices are stepped before the anchor is recomputed, and the anchor before the children are
 * carried; another order would place the children by the previous frame's shape.
 */
#include "scenes/shared/hard_stick.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace {

// Finding the main camera walks every object: the one found is kept while it stays the main
// camera, and a scene without one is looked at again once a frame.
bool SceneHasMainCamera() {
  // Both statics are shared by all sticks, so one search serves them all.
  static engine::Ref<engine::Camera> kept;
  static int64_t missedFrame = -1;
  const engine::Camera* camera = kept.Get();
  // A camera that was disabled or retagged no longer counts, which leads to a new search below.
  if (camera != nullptr && camera->Enabled() && camera->gameObject()->CompareTag("MainCamera")) return true;
  const int64_t frame = engine::Time::FrameCount();
  // With two sticks and no camera in frame 40, the first searches and stores 40, and the second
  // returns here without searching.
  if (frame == missedFrame) return false;
  kept = engine::Camera::main();
  if (kept.Get() != nullptr) return true;
  missedFrame = frame;
  return false;
}

// Turns the transform so that its up direction is `up`.
void SetUp(engine::Transform& t, const engine::Vector3& up) {
  // This replaces the whole rotation by the turn from world up to `up`, so any earlier twist about
  // the up axis is lost.
  t.SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Up(), up));
}

}  // namespace

void HardStick::Start() {
  if (!engine::Application::IsPlaying()) return;
  preLPos = transform()->Position();
  childOffsets.clear();
  ComputeUpWorldPos();
  // An empty child still gets an entry, a zero offset, so that both lists keep matching indexes.
  for (const engine::Ref<engine::Transform>& child : children)
    childOffsets.push_back(child ? child->Position() - upWorldPos : engine::Vector3::Zero());
}

void HardStick::ComputeUpWorldPos() {
  if (_curVertices.empty()) {
    upWorldPos = transform()->Position();
    return;
  }
  const engine::Vector3& first = _curVertices.front();
  const engine::Vector3& last = _curVertices.back();
  // The point lies half the first-to-last width beyond the last vertex, at the first vertex's
  // height. With first (0, 3, 0) and last (0.1, 0, 0) the local point is (0.15, 3, 0), which is
  // then taken to world space.
  upWorldPos = transform()->TransformPoint({last.x + (last.x - first.x) * 0.5f, first.y, first.z});
}

void HardStick::ForceStopSpring() {
  SpringStick::ForceStopSpring();
  stickVelocity = engine::Vector3::Zero();
  balloonVelocityDir = engine::Vector3::Zero();
  // Taking the current position as the previous one keeps the distance covered so far out of the
  // next drive.
  preLPos = transform()->Position();
  ComputeUpWorldPos();
  const engine::Vector3 up = transform()->Up();
  for (size_t i = 0; i < children.size() && i < childOffsets.size(); ++i) {
    engine::Transform* child = children[i].Get();
    if (child == nullptr) continue;
    child->SetPosition(upWorldPos + childOffsets[i]);
    SetUp(*child, up);
  }
}

void HardStick::Update() {
  if (!engine::Application::IsPlaying() || isForceStopSpring) return;
  const engine::Vector3 position = transform()->Position();
  // Without a main camera the drag cannot have moved the stick: the last drive goes on.
  if (SceneHasMainCamera()) {
    if (BeginDrag) {
      // Previous minus current points against the motion: moving from x = 1 to x = 1.2 gives -0.2.
      // It is a distance per frame, not per second.
      stickVelocity = preLPos - position;
      balloonVelocityDir = Direction(stickVelocity);
    } else {
      stickVelocity = engine::Vector3::Zero();
    }
  }
  preLPos = position;
  balloonVelocityDir.z = 0.0f;
  const engine::Vector3 sideways{stickVelocity.x, 0.0f, 0.0f};
  const engine::Vector3 direction = Direction(sideways);
  const float size = DriveSize(sideways.Magnitude());
  // Without a drive, the children lean along the stick's up direction plus the first vertex's
  // velocity, so they follow what is left of the swing.
  if (size == 0.0f) {
    const engine::Vector3 first = _velocities.empty() ? engine::Vector3::Zero() : _velocities.front();
    balloonVelocityDir = transform()->Up() + first;
  }
  stickVelocity = direction * size;
  stickVelocity.z = 0.0f;
  StepVertices(stickVelocity);
  ComputeUpWorldPos();
  CarryChildren(engine::Time::DeltaTime());
}

void HardStick::CarryChildren(float frameTime) {
  const engine::Vector3 towards = Direction(balloonVelocityDir);
  const engine::Vector3 stickUp = transform()->Up();
  for (size_t i = 0; i < children.size() && i < childOffsets.size(); ++i) {
    engine::Transform* child = children[i].Get();
    if (child == nullptr) continue;
    child->SetPosition(upWorldPos + childOffsets[i]);
    engine::Vector3 up = child->Up();
    // Speed times frame time limits the turn: 2 radians per second over 0.02 s allows 0.04
    // radians. A zero direction is skipped because it gives nothing to turn towards. The turn back
    // to the stick's up starts from this result, so the lean depends on both speeds.
    if (towards.SqrMagnitude() > 0.0f) up = engine::Quaternion::RotateTowards(up, towards, frameTime * rotateSpeed);
    up = engine::Quaternion::RotateTowards(up, stickUp, frameTime * revertSpeed);
    SetUp(*child, up);
  }
}
