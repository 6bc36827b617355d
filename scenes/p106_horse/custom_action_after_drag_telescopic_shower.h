#pragma once
// The stable's telescopic shower: the kit's shower serving the horses, each told as by a grooming
// tool. An overlap that finds nothing leaves the horses under the head as they were, and an outlet
// at the reach's height draws the hose without a sag ratio.

#include "scenes/shared/telescopic_shower.h"

class CustomActionAfterDragTelescopicShower : public TelescopicShower {
 public:
  CustomActionAfterDragTelescopicShower() : TelescopicShower(Rules{true, false}) {}

  size_t horseCount() const { return targetCount(); }

 protected:
  bool Serves(const Sandbox::SandboxObject* obj) const override;
  void Tell(Sandbox::SandboxObject* horse, bool came) override;
};
