/*
 * Switches a button between an enabled and a disabled state, each with its own image and pair of
 * listeners. SetEnable copies the chosen pair into OnPointClick and OnTouchAnimDone, so a change
 * to a stored listener waits for the next SetEnable. No field holds the state; GetEnable reads it
 * off the enabled image.
 */
#include "painting/doodling/do_button.h"

#include "engine/core/game_object.h"

void DoButton::Awake() {
  ButtonBase::Awake();
  InitVariables();
}

void DoButton::InitVariables() {
  // The order of Images matters: enabled first, disabled second. A missing entry leaves an empty
  // reference, which the null checks skip.
  enableBtn = Images.size() > 0 ? Images[0] : engine::Ref<engine::GameObject>{};
  disableBtn = Images.size() > 1 ? Images[1] : engine::Ref<engine::GameObject>{};
  if (engine::GameObject* on = enableBtn.Get()) on->SetActive(false);
  if (engine::GameObject* off = disableBtn.Get()) off->SetActive(true);
  // Awake runs this, so listeners handed over before Awake are lost.
  OnPointClickOfEnabled = {};
  OnTouchAnimDoneOfEnabled = {};
  OnPointClickOfUnabled = {};
  OnTouchAnimDoneOfUnabled = {};
}

void DoButton::SetEnable(bool enable) {
  if (enable) {
    effectType = EffectTypes::SCALE;
    OnPointClick = OnPointClickOfEnabled;
    OnTouchAnimDone = OnTouchAnimDoneOfEnabled;
    voiceKey = "Common:001";
  } else {
    effectType = EffectTypes::NONE;
    voiceKey = "Common:002";
    OnPointClick = OnPointClickOfUnabled;
    OnTouchAnimDone = OnTouchAnimDoneOfUnabled;
  }
  if (engine::GameObject* on = enableBtn.Get()) on->SetActive(enable);
  if (engine::GameObject* off = disableBtn.Get()) off->SetActive(!enable);
}

bool DoButton::GetEnable() const {
  engine::GameObject* on = enableBtn.Get();
  // False also when an inactive parent hides the image or there is none.
  return on && on->ActiveInHierarchy();
}

void DoButton::InitListeners(PointClick onPointClickOfEnabled, TouchAnimDone onTouchAnimDoneOfEnabled,
                             PointClick onPointClickOfUnabled, TouchAnimDone onTouchAnimDoneOfUnabled, bool enable,
                             EventTypes eventTypes) {
  OnPointClickOfEnabled = std::move(onPointClickOfEnabled);
  OnTouchAnimDoneOfEnabled = std::move(onTouchAnimDoneOfEnabled);
  OnPointClickOfUnabled = std::move(onPointClickOfUnabled);
  OnTouchAnimDoneOfUnabled = std::move(onTouchAnimDoneOfUnabled);
  // The base starts with empty listeners; SetEnable then installs the pair for the requested
  // state.
  ButtonBase::InitListeners({}, {}, eventTypes, "Common_Button");
  SetEnable(enable);
}

void DoButton::ClearListeners() {
  ButtonBase::ClearListeners();
  OnPointClickOfEnabled = {};
  OnTouchAnimDoneOfEnabled = {};
  OnPointClickOfUnabled = {};
  OnTouchAnimDoneOfUnabled = {};
}
