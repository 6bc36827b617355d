#pragma once
// The salon's telescopic shower: the kit's shower serving the dogs, which take it as a washing
// tool. A head moved off every dog into empty space tells them it left.

#include "scenes/shared/telescopic_shower.h"

class CustomActionAfterDragTelescopicShower1 : public TelescopicShower {
 public:
  CustomActionAfterDragTelescopicShower1() : TelescopicShower(Rules{false, true}) {}

  size_t dogCount() const { return targetCount(); }

 protected:
  bool Serves(const Sandbox::SandboxObject* obj) const override;
  void Tell(Sandbox::SandboxObject* dog, bool came) override;
};
