#include "effects/ragdoll/ragdoll_start_up.h"

#include "effects/ragdoll/drag_triggers.h"
#include "effects/ragdoll/free_bone_joint_2d.h"
#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"
#include "engine/core/component_registry.h"

void RagdollStartUp::Run() {
  engine::ComponentRegistry::Register<FreeSkeletonRagdoll2D>("FreeSkeletonRagdoll2D");
  engine::ComponentRegistry::Register<FreeBoneJoint2D>("FreeBoneJoint2D");
  engine::ComponentRegistry::Register<RagdollJoints>("RagdollJoints");
  engine::ComponentRegistry::Register<BeginDragTrigger>("BeginDragTrigger");
  engine::ComponentRegistry::Register<EndDragTrigger>("EndDragTrigger");
}
