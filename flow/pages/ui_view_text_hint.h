#pragma once
// One line of text over the page for about two and a half seconds: it fades in, rises while it
// fades out, and removes itself. Each hint is a new controller (Create), its text the userInfo.

#include "engine/core/routine.h"
#include "flow/ui_group_base.h"

class UIViewTextHint : public Framework::UIGroupBase<UIViewTextHint> {
 public:
  static constexpr const char* kPrefabPath = "Contents/Common/Prefabs/UI/UIViewTextHint.prefab";
  UIViewTextHint();

  // "View" from transparent to opaque over 1.5 s.
  static engine::Routine FadeIn(engine::GameObject* go);
  // "View" rises 300 units over 1 s, fading out during the second half.
  static engine::Routine FadeOut(engine::GameObject* go);

 protected:
  // Puts a text userInfo into the language child "Text" of "HintText", "\n" as a line break.
  void Initialize() override;
  void Deinitialize() override { UIGroupBase::Deinitialize(); }
  // A hint leaves as soon as it has fully come in.
  void DidAppear() override;
};
