/*
 * Ties 2D physics component types, the pointer raycaster included, to the strings content files
 * use for them.
 */
#include "engine/physics2d/physics2d_components.h"

#include "engine/core/component_registry.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d_raycaster.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

void RegisterPhysics2DComponents() {
  // Content refers to the string, not to the C++ name: a class can be renamed while its string
  // stays, but a changed string no longer matches content written with the old one.
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<CapsuleCollider2D>("CapsuleCollider2D");
  ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
  ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
  ComponentRegistry::Register<Physics2DRaycaster>("Physics2DRaycaster");
}

}  // namespace engine
