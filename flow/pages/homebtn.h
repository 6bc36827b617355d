#pragma once
// The home button of the map hub: it bounces, then leads back to the welcome page. Hidden on
// every other page.

#include "sandbox/sandbox_mono_behaviour.h"

class Homebtn : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kDefaultStyle = "Contents/Common/Textures/UI/Btn/HomeBtn.dyn";
  static constexpr const char* kOtherStyle = "Contents/Common/Textures/UI/Btn/HomeBtn002.dyn";
  // The entry mode the page change reports.
  static constexpr int kEntryMode = 2;

  void Start() override;
  // Shows the default or the other picture at its own size. Nothing calls it; a template may.
  void SetStyle(bool isDefault);

 private:
  void OnClick();
};
