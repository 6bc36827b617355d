#pragma once
// Names the 2D physics components for content files, so templates can carry them:
// "BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D", "PolygonCollider2D",
// "EdgeCollider2D" and "Rigidbody2D". Start-up calls it once; again is harmless.

namespace engine {

void RegisterPhysics2DComponents();

}  // namespace engine
