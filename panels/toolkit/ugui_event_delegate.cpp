/*
 * Turns forwarded presses, drags and clicks into events that carry this object. Positions are
 * updated before an event is raised, so listeners read current values.
 */
#include "panels/toolkit/ugui_event_delegate.h"

#include "engine/ui/input.h"

void UGUIEventDelegate::OnPress(bool isPressed) {
  if (isPressed) {
    PixelTouchBeginPos = engine::Input::GetTouch(0).position;
    PixelLastTouchPos = PixelTouchBeginPos;
    OnTouchBegin.Invoke(this);
    return;
  }
  FollowTouch();
  OnTouchEnd.Invoke(this);
}

void UGUIEventDelegate::OnDrag(engine::Vector2) {
  FollowTouch();
  OnMoving.Invoke(this);
}

void UGUIEventDelegate::OnClick() { OnSingleClick.Invoke(this); }
void UGUIEventDelegate::OnDoubleClick() { OnDoubleTouch.Invoke(this); }

void UGUIEventDelegate::FollowTouch() {
  engine::Touch touch = engine::Input::GetTouch(0);
  PixelOffsetPos = touch.deltaPosition;
  PixelLastTouchPos = touch.position;
  // Measured from the press: begun at (100, 100), a touch at (130, 90) gives (30, -10).
  PixelTotalOffsetPos = touch.position - PixelTouchBeginPos;
}
