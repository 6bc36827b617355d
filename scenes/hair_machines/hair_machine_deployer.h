#pragma once
// The hair machine of the snow village and the bedroom: the ordinary styles, walked forward or
// backward by the order the page built its machines in; a machine of the snow village (its object
// named "...P102") shows the village's cards, any other the bedroom's.

#include "scenes/hair_machines/hair_machine_core.h"

class HairMachineDeployer : public HairMachineCore {
 public:
  explicit HairMachineDeployer(DeployersGenerator* generator);

  std::string logTag() const override { return "HairMachineDeployer"; }
  bool IsReverse() const { return isReverse; }

 protected:
  const std::vector<int>& Styles() const override { return faIndexSlots(); }
  int StartPosition() const override { return isReverse ? hairSlotsArrayIndexMax : 0; }
  void StepLeft() override { Step(isReverse ? 1 : -1); }
  void StepRight() override { Step(isReverse ? -1 : 1); }
  std::string CardSheet() const override;
  std::string CardSprite() const override;
  std::string CardAttachment() const override { return "Bu_P003_Hair001"; }
  bool TracksArrows() const override { return true; }
  bool TracksDollRuns() const override { return true; }
  std::string WorkingState() const override { return "aniIdle"; }
  bool NeedsNewHair(const ClothDeployer& cloth) const override;
  void GiveHair(ClothDeployer& cloth) override;

 private:
  void Step(int by) {
    StepPosition(by);
    StepCard(by);
  }

  bool isReverse = false;
};
