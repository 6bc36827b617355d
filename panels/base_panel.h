#pragma once
// The base of the common popups (settings panel, parental gate): a dimming mask, a container that
// scales in from nothing and back out, a close button that shakes before it closes, and the panel
// sounds. A panel lives until its close routine destroys its object; OnClosed runs just before.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation_curve.h"

class BasePanel : public engine::Behaviour {
 public:
  static constexpr const char* kPopupSound = "CommonUI_Popup";
  static constexpr const char* kCloseSound = "CommonUI_Close";
  static constexpr const char* kButtonSound = "CommonUI_Button";
  static constexpr const char* kWrongSound = "CommonUI_Wrong";
  static constexpr const char* kAwardSound = "CommonUI_Award";
  // How long the opening flight from the target takes, and where it ends.
  static constexpr float kFlyTime = 0.5f;
  static constexpr float kCloseButtonTime = 0.2f;

  engine::Ref<engine::RectTransform> container;
  engine::Ref<engine::RectTransform> maskLayer;
  engine::Ref<engine::RectTransform> maskLoadingLayer;
  engine::Ref<engine::Graphic> closeBtn;
  // Raised when the opening animation starts, and just before the panel is destroyed.
  std::function<void()> OnOpened;
  std::function<void()> OnClosed;
  // Where the panel flies back to when it closes (optional).
  engine::Ref<engine::Transform> mOrigin;

  engine::RectTransform* mRectTransform() const { return GetComponent<engine::RectTransform>(); }

  void Start() final { StartCoroutine(StartRoutine()); }

  // Scales the container in from zero over `t` (the curve's easing when it has keys, else back
  // out), after flying in from `target` when one is given.
  engine::Routine Open(engine::Ref<engine::Transform> target, float t, AnimationCurve curve);
  // Scales the container to zero (toward `target` when given) over `t`, then raises OnClosed and
  // destroys the panel; at once when `t` <= 0.
  engine::Routine Close(engine::Ref<engine::Transform> target, float t, AnimationCurve curve);
  // Starts Close toward mOrigin.
  void Close(float t, const AnimationCurve& curve);

  void ChangeMask(bool isOpen, bool isShowLoading);
  static void PlaySound(const std::string& clipName);

 protected:
  // The panel's start: the close button shakes and closes the panel, then one frame passes.
  virtual engine::Routine StartRoutine();
  virtual void OnOpenReady() {}
  virtual engine::Routine DoBtnActions();

  // Makes the close button's relay click stop its tweens, shake its scale and run `close`.
  void BindCloseButton(std::function<void()> close);
};
