#pragma once
// The skin-colour pot: tubes poured or dropped in mix its water, and a mix yields a new tube.

#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionAfterPlacePot : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "CustumActionAfterPlacePot";
};
