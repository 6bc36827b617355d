/*
 * Walks the salon's styles and, on a "P154Sp" machine, the variants of a style before moving on to
 * the next. The variant in hairSpIndex runs from 1 to VariantCount of the current style, so it has
 * meaning only together with hairIndex(). The extra preview draws that pair and a run gives it to
 * the doll.
 */
#include "scenes/hair_machines/hair_machine_p154_deployer.h"

#include <cstdio>

#include "dolls/cloth_deployer.h"
#include "dolls/cloth_manager.h"
#include "engine/core/random.h"
#include "sandbox/sandbox_object.h"

HairMachineP154Deployer::HairMachineP154Deployer(DeployersGenerator* generator) : HairMachineCore(generator) {
  iconBgIndex = engine::Random::Range(1, kCards);
  Init();
}

bool HairMachineP154Deployer::isSp() const { return machine() != nullptr && machine()->subvariety() == "P154Sp"; }

void HairMachineP154Deployer::StepLeft() {
  StepCard(1);
  if (!isSp()) {
    StepPosition(1);
    return;
  }
  // Style 83 has four variants: from variant 4 the count reaches 5, so the machine moves on and
  // starts the next style at variant 1.
  if (++hairSpIndex > VariantCount(hairIndex())) {
    hairSpIndex = 1;
    StepPosition(1);
  }
}

void HairMachineP154Deployer::StepRight() {
  StepCard(-1);
  if (!isSp()) {
    StepPosition(-1);
    return;
  }
  if (hairSpIndex == 1) {
    // The position moves first, so that the count is that of the style arrived at: going back from
    // 84 in variant 1 to 83 lands on variant 4.
    StepPosition(-1);
    hairSpIndex = VariantCount(hairIndex());
  } else {
    --hairSpIndex;
  }
}

std::string HairMachineP154Deployer::CardSprite() const {
  char name[16];
  std::snprintf(name, sizeof(name), "hp%02d", iconBgIndex + 1);
  return name;
}

void HairMachineP154Deployer::LoadExtraPreview() {
  if (!isSp()) return;
  char prefix[32];
  // Style 83 in variant 2 gives "cloth083_002_"; the slot's name completes it.
  std::snprintf(prefix, sizeof(prefix), "cloth%03d_%03d_", hairIndex(), hairSpIndex);
  for (std::string_view slot : ClothManager::spFaSlots) {
    const std::string sprite = prefix + std::string(slot);
    LoadTex(std::string(slot), std::string(ClothManager::partsRoot) + "hair/sp/" + std::string(slot) + "/" + sprite + ".dyn", sprite);
  }
}

bool HairMachineP154Deployer::NeedsNewHair(const ClothDeployer& cloth) const {
  // The variant counts only on the special machine; on the ordinary one the arrows leave
  // hairSpIndex at 1.
  return cloth.HairIndex() != hairIndex() || (isSp() && cloth.HairSpIndex() != hairSpIndex);
}

void HairMachineP154Deployer::GiveHair(ClothDeployer& cloth) {
  cloth.ChangeHair(hairIndex(), true);
  cloth.ChangeSpHair(hairIndex(), hairSpIndex, true);
}
