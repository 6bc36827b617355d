/*
 * Turns mouse button 0 into events by polling; a click follows its press by one Update, even if
 * the button is still held.
 */
#include "effects/shadertoy/shader_toy_renderer_input.h"

#include "engine/ui/input.h"

void ShaderToyRendererInput::Update() {
  const engine::Vector3 p = engine::Input::MousePosition();
  // Tested before the new press is read, or click would fire in the same frame as down.
  if (_isFirstDown) {
    onMouseClick.Invoke(p);
    _isFirstDown = false;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    onMouseDown.Invoke(p);
    _isDown = true;
    _isFirstDown = true;
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    _isDown = false;
    onMouseUp.Invoke(p);
  }
  onMouseMove.Invoke(_isDown ? p : engine::Vector3(0, 0, 0));
}
