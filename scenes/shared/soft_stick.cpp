/*
 * Drives the spring mesh with only the vertical part of the owner's velocity and puts the sprite's
 * texture on its material.
 */
#include "scenes/shared/soft_stick.h"

#include "engine/core/application.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

int SoftStick::MainTexId() {
  static const int id = engine::Shader::PropertyToID("_MainTex");
  return id;
}

void SoftStick::Awake() {
  SpringStick::Awake();
  if (!engine::Application::IsPlaying()) return;
  engine::MeshRenderer* renderer = meshRenderer.Get();
  engine::Sprite* picture = sprite.Get();
  if (renderer == nullptr || picture == nullptr) return;
  engine::Material* material = renderer->material();
  // Compared first, so a material that already shows this texture is left alone.
  if (material != nullptr && material->GetTexture(MainTexId()) != picture->texture())
    material->SetTexture(MainTexId(), picture->texture());
}

void SoftStick::ForceStopSpring() {
  SpringStick::ForceStopSpring();
  velocityAtBottomPoint = engine::Vector3::Zero();
}

void SoftStick::Update() {
  if (!engine::Application::IsPlaying() || isForceStopSpring) return;
  const engine::Vector3 vertical{0.0f, velocityAtBottomPoint.y, 0.0f};
  // The limited drive replaces the owner's value, dropping x and z. With the base limits of 2 and
  // 5, a y of -9 becomes -5 and a y of 1 becomes 2.
  velocityAtBottomPoint = Direction(vertical) * DriveSize(vertical.Magnitude());
  StepVertices(velocityAtBottomPoint);
}
