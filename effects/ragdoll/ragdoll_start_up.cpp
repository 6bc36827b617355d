/*
 * Sets the hook that returns a placed doll's ragdolls to rest, then registers the state behaviour
 * and the ragdoll components under the names that content uses. It has to run before content
 * naming any of them is loaded.
 */
#include "effects/ragdoll/ragdoll_start_up.h"

#include "effects/ragdoll/drag_triggers.h"
#include "effects/ragdoll/free_bone_joint_2d.h"
#include "effects/ragdoll/free_bones_joint_2d.h"
#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"
#include "effects/ragdoll/free_skeletons_ragdoll_2d.h"
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"
#include "effects/ragdoll/ragdoll_behaviour.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component_registry.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

void RagdollStartUp::Run() {
  // A doll placed anywhere but on a shampoo chair: every ragdoll of its main slot back to rest.
  Sandbox::SandboxObjectBehaviourHooks::resetRagdollState = [](Sandbox::SandboxObject& doll) {
    Sandbox::SandboxSlot* main = doll.mainSlot();
    // Without a main slot there is nowhere to look for ragdolls, so the doll is left as it is.
    if (!main) return;
    for (FreeSkeletonsRagdollNpc2D* ragdoll : main->GetComponents<FreeSkeletonsRagdollNpc2D>()) ragdoll->ResetRagdollState();
  };
  engine::StateMachineBehaviourRegistry::Register<RagdollBehaviour>("RagdollBehaviour");
  // The first name stands for the whole group: once it is found, the registrations below are
  // skipped. The hook and the behaviour above are set on each call, so whatever must happen once
  // belongs below this line.
  if (engine::ComponentRegistry::Find("FreeSkeletonRagdoll2D")) return;
  engine::ComponentRegistry::Register<FreeSkeletonRagdoll2D>("FreeSkeletonRagdoll2D");
  engine::ComponentRegistry::Register<FreeSkeletonsRagdoll2D>("FreeSkeletonsRagdoll2D");
  engine::ComponentRegistry::Register<FreeSkeletonsRagdollNpc2D>("FreeSkeletonsRagdollNpc2D");
  engine::ComponentRegistry::Register<FreeBoneJoint2D>("FreeBoneJoint2D");
  engine::ComponentRegistry::Register<FreeBonesJoint2D>("FreeBonesJoint2D");
  engine::ComponentRegistry::Register<FreeBonesJointNpc2D>("FreeBonesJointNpc2D");
  engine::ComponentRegistry::Register<RagdollJoints>("RagdollJoints");
  engine::ComponentRegistry::Register<BeginDragTrigger>("BeginDragTrigger");
  engine::ComponentRegistry::Register<EndDragTrigger>("EndDragTrigger");
}
