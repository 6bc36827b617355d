#pragma once
// A magic potion: held against a doll's head it makes the doll ugly, beautiful, grown up or a mermaid.

#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionAfterDragMagicPotions : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "CustumActionAfterDragMagicPotions";
};
