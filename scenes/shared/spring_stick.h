#pragma once
// What the balloon stick and the teaser string share: a mesh whose vertices bend like springs.
// Each vertex has its own velocity, is pushed by the owner's drive in proportion to a power of its
// distance from a fixed bottom point, has its speed limited, is pulled back to its rest position
// by a damped spring and moves by the fixed step every frame. The stick freezes, and snaps back
// to rest, while its renderer is out of view; its owner also freezes and wakes it from its own
// renderer clipping.
//
// The step is the fixed deltaTime per frame, not the frame's duration: the springs were tuned
// for that. Nothing is allocated per frame: the arrays are taken at creation and the mesh's
// vertices are rewritten in place.

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_visibility.h"
#include "sandbox/sandbox_mono_behaviour.h"

class SpringStick : public Sandbox::SandboxMonoBehaviour, public engine::IVisibilityListener {
 public:
  // Mesh building settings; nothing at run time uses them.
  int segmentCount = 10;
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  float stiffness = 100.0f;
  float attenuation = 10.0f;
  float deltaTime = 0.01f;
  float maxVelocityMagnitude = 5.0f;
  float minVelocityMagnitude = 2.0f;
  float distanceEffect = 1.5f;
  bool isForceStopSpring = false;
  engine::Vector3 bottomLocalPos;

  // The renderer came into view: the stick runs again, from rest.
  void OnBecameVisible() override;
  // Out of view: frozen and put back to rest.
  void OnBecameInvisible() override;
  // Velocities zero, every vertex at rest, the mesh straight.
  virtual void ForceStopSpring();

  // The size of a drive of that length: none at 0.001 or less, else the length kept within the
  // minimum and maximum.
  float DriveSize(float length) const;

  const std::vector<engine::Vector3>& oriVertices() const { return _oriVertices; }
  const std::vector<engine::Vector3>& curVertices() const { return _curVertices; }
  const std::vector<engine::Vector3>& velocities() const { return _velocities; }

  void Awake() override;

  template <class V>
  void VisitFields(V& v) {
    v("segmentCount", segmentCount);
    v("meshFilter", meshFilter);
    v("meshRenderer", meshRenderer);
    v("stiffness", stiffness);
    v("attenuation", attenuation);
    v("deltaTime", deltaTime);
    v("maxVelocityMagnitude", maxVelocityMagnitude);
    v("minVelocityMagnitude", minVelocityMagnitude);
    v("distanceEffect", distanceEffect);
    v("bottomLocalPos", bottomLocalPos);
  }

 protected:
  // The vertex loop with the drive: push, limit, spring back, move; then the mesh takes the
  // current vertices.
  void StepVertices(const engine::Vector3& drive);
  void WriteMesh();
  // The unit vector of v, zero at length 1e-5 or less.
  static engine::Vector3 Direction(const engine::Vector3& v);

  std::vector<engine::Vector3> _oriVertices;
  std::vector<engine::Vector3> _curVertices;
  std::vector<engine::Vector2> _uv;
  std::vector<int> _triangles;
  std::vector<engine::Vector3> _velocities;
  float _unitFormScale = 1.0f;
  engine::Ref<engine::Mesh> _mesh;
};
