/*
 * Starts a machine on a random card and takes its walking direction from a flag in ClothManager,
 * which it flips for the next machine; the card's sheet is then chosen by the machine's object
 * name.
 */
#include "scenes/hair_machines/hair_machine_deployer.h"

#include <cstdio>

#include "dolls/cloth_deployer.h"
#include "dolls/cloth_manager.h"
#include "engine/core/random.h"
#include "sandbox/sandbox_object.h"

HairMachineDeployer::HairMachineDeployer(DeployersGenerator* generator) : HairMachineCore(generator) {
  iconBgIndex = engine::Random::Range(1, kCards);
  // Machines built one after another in a page walk their lists in turn backward and forward.
  if (ClothManager* manager = ClothManager::instance()) {
    isReverse = manager->IsNextHairMachineReverseIndex;
    manager->IsNextHairMachineReverseIndex = !isReverse;
  }
  // StartPosition reads isReverse, so the flag has to be settled before the shared set-up runs.
  // Without a manager it stays false and the list is walked forward.
  Init();
}

// The index counts from zero and the pictures from one: index 2 gives "Obj_P102_Hair003", in the
// bedroom's folder too.
std::string HairMachineDeployer::CardSprite() const {
  char name[32];
  std::snprintf(name, sizeof(name), "Obj_P102_Hair%03d", iconBgIndex + 1);
  return name;
}

std::string HairMachineDeployer::CardSheet() const {
  const std::string& name = machine() ? machine()->gameObject()->Name() : std::string();
  // The length test keeps size() - 4 from wrapping round on a shorter name.
  const bool village = name.size() >= 4 && name.compare(name.size() - 4, 4, "P102") == 0;
  return std::string("Spines/Hairdressing/images/") + (village ? "P102/" : "P003/") + CardSprite() + ".dyn";
}

bool HairMachineDeployer::NeedsNewHair(const ClothDeployer& cloth) const { return cloth.HairIndex() != hairIndex(); }

void HairMachineDeployer::GiveHair(ClothDeployer& cloth) { cloth.ChangeHair(hairIndex(), true); }
