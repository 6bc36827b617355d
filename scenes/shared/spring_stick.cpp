/*
 * Simulates a spring for each mesh vertex and writes the result back to the mesh. Awake copies the
 * rest shape, subclasses call StepVertices with their drive, and leaving view resets everything to
 * rest.
 */
#include "scenes/shared/spring_stick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"

void SpringStick::Awake() {
  if (!engine::Application::IsPlaying()) return;
  engine::MeshFilter* filter = meshFilter.Get();
  if (filter == nullptr) return;
  engine::Mesh* mesh = filter->mesh();
  _mesh = mesh;
  _oriVertices = mesh->Vertices();
  _curVertices = mesh->Vertices();
  _uv = mesh->UV();
  _triangles = mesh->Triangles();
  // One velocity for each vertex; StepVertices indexes all three arrays together, so their sizes
  // must stay equal.
  _velocities.assign(_curVertices.size(), engine::Vector3::Zero());
}

void SpringStick::OnBecameVisible() { isForceStopSpring = false; }

void SpringStick::OnBecameInvisible() {
  isForceStopSpring = true;
  if (engine::Application::IsPlaying()) ForceStopSpring();
}

void SpringStick::ForceStopSpring() {
  std::fill(_velocities.begin(), _velocities.end(), engine::Vector3::Zero());
  std::copy(_oriVertices.begin(), _oriVertices.end(), _curVertices.begin());
  WriteMesh();
}

float SpringStick::DriveSize(float length) const {
  if (length <= 0.001f) return 0.0f;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  return std::clamp(length, minVelocityMagnitude, std::max(minVelocityMagnitude, maxVelocityMagnitude));
}

engine::Vector3 SpringStick::Direction(const engine::Vector3& v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : engine::Vector3::Zero();
}

void SpringStick::StepVertices(const engine::Vector3& drive) {
  const float damping = _unitFormScale - attenuation * deltaTime;
  const float step = deltaTime / _unitFormScale;
  for (size_t i = 0; i < _curVertices.size(); ++i) {
    engine::Vector3& c = _curVertices[i];
    engine::Vector3& u = _velocities[i];
    // The weight is zero at the bottom point, which the drive therefore can't move. With
    // distanceEffect 1.5, a vertex 4 away gets weight 8.
    const float w = std::pow(engine::Vector3::Distance(c, bottomLocalPos), distanceEffect);
    u += drive * w;
    u = engine::Vector3::ClampMagnitude(u, w * maxVelocityMagnitude);
    u.z = 0.0f;
    // With the default settings, velocity 2 and offset 0.5 give (2 - 0.5) * 0.9 = 1.35, a move of
    // 0.0135.
    u = (u - (c - _oriVertices[i]) * (_unitFormScale * stiffness * deltaTime)) * damping;
    c += u * step;
  }
  WriteMesh();
}

void SpringStick::WriteMesh() {
  if (engine::Mesh* mesh = _mesh.Get()) mesh->WriteVertices(_curVertices);
}
