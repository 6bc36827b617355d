#pragma once
// Put on a look of a toy with an AudioGenerator: each time the look is shown, the generators on
// its parent play their next sound.

#include "engine/core/behaviour.h"

class AudioDeployer : public engine::Behaviour {
 public:
  void OnEnable() override;
};
