/*
 * Registers, in one call, a factory for each machine kind and the cart with the dolls' generator,
 * and the companion components with the toy kit under their names.
 */
#include "scenes/hair_machines/hair_machines_start_up.h"

#include <memory>

#include "dolls/deployers_generator.h"
#include "scenes/hair_machines/hair_cart_deployer.h"
#include "scenes/hair_machines/hair_cart_serialization.h"
#include "scenes/hair_machines/hair_machine_deployer.h"
#include "scenes/hair_machines/hair_machine_p154_deployer.h"
#include "scenes/hair_machines/hair_machine_required_assets.h"
#include "scenes/hair_machines/hair_machine_serialization.h"
#include "scenes/hair_machines/restricted_drag.h"
#include "scenes/hair_machines/restricted_drag_serialization.h"
#include "scenes/shared/toy_kit.h"

void HairMachinesStartUp::Run() {
  using Kind = DeployersGenerator::Kind;
  // The factory makes a new deployer for the generator it is called with and hands over ownership;
  // the deployer gets that generator's address. The two machine kinds stay separate because
  // HairMachineSerialization picks one by subvariety.
  DeployersGenerator::RegisterKind(Kind::HairMachine, [](DeployersGenerator& g) { return std::make_unique<HairMachineDeployer>(&g); });
  DeployersGenerator::RegisterKind(Kind::HairMachineP154, [](DeployersGenerator& g) { return std::make_unique<HairMachineP154Deployer>(&g); });
  DeployersGenerator::RegisterKind(Kind::HairCart, [](DeployersGenerator& g) { return std::make_unique<HairCartDeployer>(&g); });
  // The strings are the names content files use, so renaming a class must not change them. This
  // one also equals kTypeName, which goes into the save keys.
  ToyKit::RegisterToy<HairMachineSerialization>("HairMachineSerialization");
  ToyKit::RegisterToy<HairMachineRequiredAssets>("HairMachineRequiredAssets");
  ToyKit::RegisterToy<RestrictedDrag>("RestrictedDrag");
  ToyKit::RegisterToy<RestrictedDragSerialization>("RestrictedDragSerialization");
  ToyKit::RegisterToy<HairCartSerialization>("HairCartSerialization");
}
