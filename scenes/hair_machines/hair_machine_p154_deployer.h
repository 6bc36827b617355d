#pragma once
// The hair salon's machine: "P154" offers the ordinary styles, "P154Sp" the special styles 83 to
// 90 in their variants. The left arrow steps forward, the right one back; the salon's cards; a
// run gives the doll both the style and its special pictures.

#include "scenes/hair_machines/hair_machine_core.h"

class HairMachineP154Deployer : public HairMachineCore {
 public:
  explicit HairMachineP154Deployer(DeployersGenerator* generator);

  std::string logTag() const override { return "HairMachineP154Deployer"; }
  bool isSp() const;
  int HairSpIndex() const { return hairSpIndex; }
  // How many variants a special style has.
  static int VariantCount(int hair) { return hair == 83 ? 4 : 3; }

 protected:
  const std::vector<int>& Styles() const override { return isSp() ? spFaIndexSlots() : faIndexSlots(); }
  int StartPosition() const override { return 0; }
  void StepLeft() override;
  void StepRight() override;
  std::string CardSheet() const override { return "Spines/Hairdressing/images/P154/" + CardSprite() + ".dyn"; }
  std::string CardSprite() const override;
  std::string CardAttachment() const override { return "hp00"; }
  void LoadExtraPreview() override;
  bool TracksArrows() const override { return false; }
  bool TracksDollRuns() const override { return false; }
  std::string WorkingState() const override { return "aniWorking"; }
  bool NeedsNewHair(const ClothDeployer& cloth) const override;
  void GiveHair(ClothDeployer& cloth) override;

 private:
  int hairSpIndex = 1;
};
