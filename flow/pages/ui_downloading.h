#pragma once
// A download notice that stays two seconds, fades during the third and goes away by itself.

#include "engine/core/routine.h"
#include "flow/ui_group_base.h"
#include "state/page_number.h"

class UIDownloading : public Framework::UIGroupBase<UIDownloading> {
 public:
  static constexpr const char* kPrefabPath = "Contents/Common/Prefabs/UI/UIDownloading.prefab";
  UIDownloading();

  // The page the notice is about; the view itself does not read it.
  PageNumber pageNumber = PageNumber::None;

  // Waits 2 s, fades "View" out over 1 s, and ends at 3 s.
  static engine::Routine FadeOut(engine::GameObject* go);

 protected:
  void Initialize() override;
  void Deinitialize() override { UIGroupBase::Deinitialize(); }
  // Starts the notice's own dismissal, unless a dismiss is already the current request.
  void DidAppear() override;
};
