#pragma once
// The skin revert wand: gives a doll back the skin colour of its outfit.

#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionAfterContactMagicRevertSkin : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "CustomActionAfterContactMagicRevertSkin";
};
