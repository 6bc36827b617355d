#include "effects/foldcloth/fold_cloth_toy.h"

#include <vector>

#include "effects/foldcloth/animated_mesh_animator.h"
#include "engine/core/game_object.h"
#include "sandbox/sandbox_object.h"

namespace OSTREL::PointCache {

namespace {

constexpr int kFlat = 0;
constexpr int kFolded = 2;

std::vector<AnimatedMeshAnimator*> PlayersOf(Sandbox::SandboxObject* garment) {
  std::vector<AnimatedMeshAnimator*> players;
  if (garment != nullptr) players = garment->gameObject()->GetComponentsInChildren<AnimatedMeshAnimator>();
  return players;
}

}  // namespace

void FoldClothToy::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  for (AnimatedMeshAnimator* player : PlayersOf(giver)) {
    // A fold under way stops flat, and the shadow of the last fold goes.
    player->Stop();
    player->StartCoroutine(player->SetFoldState(kFlat));
  }
}

void FoldClothToy::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                               Sandbox::SandboxBehaviour*) {
  for (AnimatedMeshAnimator* player : PlayersOf(giver)) {
    engine::MeshFilter* filter = player->MeshFilter();
    if (filter == nullptr || filter->SharedMesh() == nullptr) continue;
    if (filter->SharedMesh() == AnimatedMeshAnimator::FoldClothMesh(kFolded)) continue;
    if (player->Status() != AnimatedMeshAnimator::EStatus::None) continue;
    player->Play();
    // A player that cannot play (no picture, phases not loaded yet) shows the folded phase at once.
    if (player->Status() == AnimatedMeshAnimator::EStatus::None) player->StartCoroutine(player->SetFoldState(kFolded));
  }
}

}  // namespace OSTREL::PointCache
