#pragma once
// A doll's deployers for the tests of the toys that set dolls dancing: a generator whose readiness
// the test sets, and a body that writes each dance and return to idle it is asked for.

#include <string>
#include <vector>

#include "sandbox/behaviours/objects/tests/fake_deployers.h"

namespace toy_kit_test {

// A doll's body that writes its dances.
class DancingBody : public behaviour_fakes::FakeAnimator {
 public:
  void DoRandomDance() override { moves.push_back("dance"); }
  void DoIdle() override { moves.push_back("idle"); }
  std::vector<std::string> moves;
};

class DollGenerator : public behaviour_fakes::FakeGenerator {
 public:
  Sandbox::IAnimatorDeployer* AnimatorDeployer() const override { return &body; }
  mutable DancingBody body;
};

}  // namespace toy_kit_test
