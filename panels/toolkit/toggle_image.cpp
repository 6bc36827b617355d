/*
 * Picks the picture from the flag on enabling, starting and changing; listeners run before the
 * picture is set.
 */
#include "panels/toolkit/toggle_image.h"

void ToggleImage::SetIsOn(bool on) {
  _IsOn = on;
  if (OnValueChanged) OnValueChanged(on);
  ShowPicture();
}

void ToggleImage::OnEnable() {
  Image::OnEnable();
  ShowPicture();
}

void ToggleImage::Start() {
  Image::Start();
  ShowPicture();
}

void ToggleImage::OnPointerClick(engine::PointerEventData&) { SetIsOn(!_IsOn); }
