/*
 * Lists the shared pictures and particles and the numbered cards under the same paths that the
 * machines build when they draw, so a renamed path has to change in both places.
 */
#include "scenes/hair_machines/hair_machine_required_assets.h"

#include "scenes/hair_machines/hair_machine_core.h"

void HairMachineRequiredAssets::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(HairMachineCore::kAlpha0Picture);
  assets.emplace_back(HairMachineCore::kFaceSheet);
  assets.emplace_back(HairMachineCore::kWorkParticle);
  assets.emplace_back(HairMachineCore::kHairParticle);
  // The bedroom's own cards come with the bedroom.
  for (int i = 1; i <= HairMachineCore::kCards; ++i) {
    // Numbers start at 1 because CardSprite adds one to its index. The zeros are fixed text, so
    // these names hold only while kCards stays below ten.
    assets.push_back("Spines/Hairdressing/images/P102/Obj_P102_Hair00" + std::to_string(i) + ".dyn");
    assets.push_back("Spines/Hairdressing/images/P154/hp0" + std::to_string(i) + ".dyn");
  }
}
