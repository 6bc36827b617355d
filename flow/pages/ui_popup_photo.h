#pragma once
// Shows one photo file full size, scaling in with its own gentler easing.

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "flow/ui_popup_base.h"

class UIPopupPhoto : public Framework::UIPopupBase<UIPopupPhoto> {
 public:
  static constexpr const char* kPrefabPath = "Contents/Common/Prefabs/UI/UIPopupPhoto.prefab";
  UIPopupPhoto();

  std::string photoPath;
  std::string closeSound = "CommonUI_Close";

  // Shows the photo file on the descendant "Photo"; a missing file leaves the template's picture.
  void UpdateSceneIcon();
  // "View" scaled from 0.0001 to 1 in 0.3 s with out-sine easing.
  static engine::Routine FadeIn(engine::GameObject* go);

 protected:
  // Skips the group set-up of its base: the popup is not parked while it loads.
  void Initialize() override;
  void Deinitialize() override;

 private:
  // While it shows, the popup keeps its own controller: its buttons hold it only weakly, and the
  // photo toys present it without keeping it, so that it would never close.
  std::shared_ptr<UIPopupPhoto> _shown;
};
