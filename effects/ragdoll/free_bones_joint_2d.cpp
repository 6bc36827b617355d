/*
 * Reads the velocity from the typed ragdoll, zero when there is none, and instantiates both
 * variants here, where their ragdoll types are complete.
 */
#include "effects/ragdoll/free_bones_joint_2d.h"

#include "effects/ragdoll/free_skeletons_ragdoll_2d.h"
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"

template <class Ragdoll>
engine::Vector3 RagdollWorldJoint<Ragdoll>::RagdollVelocity() const {
  const Ragdoll* owner = ragdoll.Get();
  return owner ? owner->velocity : engine::Vector3::Zero();
}

template class RagdollWorldJoint<FreeSkeletonsRagdoll2D>;
template class RagdollWorldJoint<FreeSkeletonsRagdollNpc2D>;
