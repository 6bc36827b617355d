#pragma once
// The magic spoon: carries one dose of the pot's colour to a doll's skin.

#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionSpoon : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "CustumActionSpoon";
};
