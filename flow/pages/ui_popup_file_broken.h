#pragma once
// Tells that the game's files are damaged; offers the game's store page or quitting. Its template
// comes from the installed package, so it shows even when the content is damaged.

#include "flow/ui_popup_base.h"

class UIPopupFileBroken : public Framework::UIPopupBase<UIPopupFileBroken> {
 public:
  static constexpr const char* kPrefabPath = "HotfixUI/UIPopupFileBroken.prefab";
  UIPopupFileBroken();

 protected:
  // "Download" opens the store page of the channel and leaves the popup open; "Cancel" quits.
  void Initialize() override;
  void Deinitialize() override { UIPopupBase::Deinitialize(); }
};
