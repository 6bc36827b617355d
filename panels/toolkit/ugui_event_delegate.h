#pragma once
// Keeps the pixel positions of the first touch and raises touch events when whoever forwards the
// touches calls its four entry points. The entry points need a touch to be down.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/vector2.h"

class UGUIEventDelegate : public engine::Behaviour {
 public:
  using EventParams = engine::Event<UGUIEventDelegate*>;

  EventParams OnTouchBegin;
  EventParams OnTouchEnd;
  EventParams OnMoving;
  EventParams OnDoubleTouch;
  EventParams OnSingleClick;

  engine::Vector2 PixelTouchBeginPos;
  engine::Vector2 PixelLastTouchPos;
  // The touch's movement since the previous frame.
  engine::Vector2 PixelOffsetPos;
  // The latest position less the begin position.
  engine::Vector2 PixelTotalOffsetPos;

  void OnPress(bool isPressed);
  // `delta` is not used: the offsets come from the first touch.
  void OnDrag(engine::Vector2 delta);
  void OnClick();
  void OnDoubleClick();

 private:
  void FollowTouch();
};
