#pragma once
// A skin-colour tube: paints a doll's skin in its colour and pours it into the pot.

#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionSkinColorTube : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "CustumActionSkinColorTube";
};
