/*
 * Carries a machine's style position and card number between its deployer and the saved record.
 * Saving reads both from the deployer, and loading checks them against the machine's lists before
 * a routine hands them over. Both directions first call Find, so neither depends on Start having
 * run. The subvariety decides which deployer is used and which keys the values are kept under.
 */
#include "scenes/hair_machines/hair_machine_serialization.h"

#include "dolls/deployers_generator.h"
#include "engine/core/log.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/hair_machines/hair_machine_core.h"
#include "scenes/hair_machines/hair_machine_p154_deployer.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

void HairMachineSerialization::Start() { Find(); }

void HairMachineSerialization::Find() {
  // The slot comes first because the sandbox object is reached through it. References already set,
  // such as a generator given by the template, are kept.
  if (!slot) slot = GetComponent<Sandbox::SandboxSlot>();
  if (!sandboxObject && slot) sandboxObject = slot->sandboxObject();
  if (!generator) generator = GetComponent<DeployersGenerator>();
}

bool HairMachineSerialization::IsSalon() const {
  const std::string sub = sandboxObject ? sandboxObject->subvariety() : std::string();
  return sub == "P154" || sub == "P154Sp";
}

// These strings are the address of the saved value: a change to the object's name, kTypeName or
// the suffix leaves earlier saves unread.
std::string HairMachineSerialization::HairKey() const {
  return ToyKit::SaveKey(slot ? slot->gameObject()->Name() : gameObject()->Name(), kTypeName, IsSalon() ? "_Hair_P154" : "_Hair_P102");
}

std::string HairMachineSerialization::IconBgKey() const {
  return ToyKit::SaveKey(slot ? slot->gameObject()->Name() : gameObject()->Name(), kTypeName, IsSalon() ? "_IconBg_P154" : "_IconBg_P102");
}

HairMachineCore* HairMachineSerialization::Deployer() const {
  if (!generator) return nullptr;
  // The cast also turns a deployer that is not built yet into null, which callers take as "none
  // yet".
  return dynamic_cast<HairMachineCore*>(IsSalon() ? generator->hairMachineP154Deployer() : generator->hairMachineDeployer());
}

void HairMachineSerialization::Serialize() {
  Find();
  HairMachineCore* machine = Deployer();
  // With no deployer there is nothing to read, and returning here leaves the values already in the
  // record as they were.
  if (!sandboxObject || machine == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(sandboxObject->objectSerializeInfo(), HairKey(), static_cast<int32_t>(machine->HairSlotsArrayIndex()));
  Sandbox::Extensions::UpdateExtraData(sandboxObject->objectSerializeInfo(), IconBgKey(), static_cast<int32_t>(machine->IconBgIndex()));
}

void HairMachineSerialization::Deserialize() {
  Find();
  if (!sandboxObject) return;
  // Zero is a valid style and card, so -1 stands for "nothing to restore".
  int32_t hair = -1, card = -1;
  const bool hasHair = Sandbox::Extensions::GetExtraData(sandboxObject->objectSerializeInfo(), HairKey(), hair);
  const bool hasCard = Sandbox::Extensions::GetExtraData(sandboxObject->objectSerializeInfo(), IconBgKey(), card);
  // A saved style outside the machine's own list, or a card outside the six, is not shown.
  const int styles = static_cast<int>(IsSalon() && sandboxObject->subvariety() == "P154Sp" ? HairMachineCore::spFaIndexSlots().size()
                                                                                         : HairMachineCore::faIndexSlots().size());
  // The value is a position, not a hair number: a list of eight styles accepts 0 to 7, and 8 is
  // dropped. Style and card are judged separately, so a bad one does not cost the other.
  if (hasHair && (hair < 0 || hair >= styles)) {
    engine::Log::Warning("[HairMachineSerialization] saved style " + std::to_string(hair) + " is not on the machine; ignored");
    hair = -1;
  }
  if (hasCard && (card < 0 || card >= HairMachineCore::kCards)) {
    engine::Log::Warning("[HairMachineSerialization] saved card " + std::to_string(card) + " is not on the machine; ignored");
    card = -1;
  }
  sandboxObject->StartCoroutine(RestoreWhenBuilt(hasHair ? hair : -1, hasCard ? card : -1));
}

engine::Routine HairMachineSerialization::RestoreWhenBuilt(int hair, int card) {
  // The page may restore the machine before its generator has built the deployer: the values are
  // written once it exists, so that the build does not overwrite them.
  if (Deployer() == nullptr) co_await engine::WaitUntil{[this] { return Deployer() != nullptr; }};
  // The deployer is looked up again after the wait, as it may not have existed before it.
  HairMachineCore* machine = Deployer();
  if (hair >= 0) machine->SetHairSlotsArrayIndex(hair);
  if (card >= 0) machine->SetIconBgIndex(card);
  // The setters only store their numbers, so the preview has to be redrawn to show them.
  machine->LoadHairIcon();
}
