/*
 * Keeps the list of seated dolls from the placement hooks and changes their faces through a
 * replaceable pair of functions. A doll placed while FerrissheelRotate::IsPlay is set is handled
 * at once; ChangeFace() without an argument goes through the whole list. Both paths end in
 * ChangeFace(doll), which draws the face.
 */
#include "scenes/p105_snowpark/custom_action_after_place_carriage.h"

#include <algorithm>
#include <iterator>

#include "dolls/animator_deployer.h"
#include "dolls/animator_manager.h"
#include "dolls/deployers_generator.h"
#include "engine/core/random.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p105_snowpark/ferrissheel_rotate.h"

namespace {

CustomActionAfterPlaceCarriage::Faces DeployerFaces() {
  CustomActionAfterPlaceCarriage::Faces f;
  f.current = [](DeployersGenerator& doll) -> std::string {
    AnimatorDeployer* deployer = doll.animatorDeployer();
    // A doll without a deployer counts as showing the default face; the pull below then does
    // nothing for it.
    return deployer ? deployer->SerializedFxKey() : std::string(AnimatorManager::Default);
  };
  f.pull = [](DeployersGenerator& doll, const std::string& face) {
    // Not a wake-up, with its particle, saved with the doll, not from a surprise box or bad food,
    // with the expression's animation.
    if (AnimatorDeployer* deployer = doll.animatorDeployer())
      deployer->DoFacialExpression(face, false, true, true, false, false, true);
  };
  return f;
}

}  // namespace

CustomActionAfterPlaceCarriage::Faces& CustomActionAfterPlaceCarriage::faces() {
  // Built on first use and shared by all carriages, so a replacement assigned through the
  // reference holds until ResetFaces.
  static Faces f = DeployerFaces();
  return f;
}

void CustomActionAfterPlaceCarriage::ResetFaces() { faces() = DeployerFaces(); }

DeployersGenerator* CustomActionAfterPlaceCarriage::RiderOf(Sandbox::SandboxObject* giver) {
  if (giver == nullptr || giver->variety() != "Adult") return nullptr;
  // The doll's generator sits on the main slot, not on the object itself.
  Sandbox::SandboxSlot* main = giver->mainSlot();
  return main ? main->GetComponent<DeployersGenerator>() : nullptr;
}

bool CustomActionAfterPlaceCarriage::ShowsDefaultFace(DeployersGenerator& doll) {
  return faces().current(doll) == AnimatorManager::Default;
}

void CustomActionAfterPlaceCarriage::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour*) {
  DeployersGenerator* rider = RiderOf(giver);
  if (rider == nullptr) return;
  if (FerrissheelRotate::IsPlay) ChangeFace(*rider);
  // A doll placed again while still listed is not added twice, so one erase is enough to remove
  // it.
  if (std::find(DG.begin(), DG.end(), engine::Ref<DeployersGenerator>(rider)) == DG.end()) DG.emplace_back(rider);
}

void CustomActionAfterPlaceCarriage::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour*) {
  DeployersGenerator* rider = RiderOf(giver);
  if (rider == nullptr) return;
  std::erase(DG, engine::Ref<DeployersGenerator>(rider));
}

void CustomActionAfterPlaceCarriage::ChangeFace(DeployersGenerator& doll) {
  if (!ShowsDefaultFace(doll)) return;
  constexpr int count = static_cast<int>(std::size(kRideFaces));
  // The upper bound is exclusive: five faces give indices 0 to 4.
  faces().pull(doll, kRideFaces[engine::Random::Range(0, count)]);
}

void CustomActionAfterPlaceCarriage::ChangeFace() {
  // As the ride has always done: the first rider already showing a face ends the round, so the
  // riders after it keep theirs too.
  for (const engine::Ref<DeployersGenerator>& ref : DG) {
    DeployersGenerator* doll = ref.Get();
    // A rider that is gone is skipped and does not end the round.
    if (doll == nullptr) continue;
    if (!ShowsDefaultFace(*doll)) return;
    ChangeFace(*doll);
  }
}
