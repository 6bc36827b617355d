#pragma once
// The input source of the UI event system: a component whose reads go to the engine's raw Input.
// A test or a special module replaces it by overriding the reads (BaseInputModule::SetInputOverride).

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"
#include "engine/ui/input.h"

namespace engine {

class BaseInput : public Behaviour {
 public:
  virtual bool MousePresent() { return Input::MousePresent(); }
  virtual Vector2 MousePosition() {
    Vector3 p = Input::MousePosition();
    return {p.x, p.y};
  }
  virtual Vector2 MouseScrollDelta() { return Input::MouseScrollDelta(); }
  virtual bool GetMouseButtonDown(int button) { return Input::GetMouseButtonDown(button); }
  virtual bool GetMouseButtonUp(int button) { return Input::GetMouseButtonUp(button); }
  virtual bool GetMouseButton(int button) { return Input::GetMouseButton(button); }
  virtual bool TouchSupported() { return Input::TouchSupported(); }
  virtual int TouchCount() { return Input::TouchCount(); }
  virtual Touch GetTouch(int index) { return Input::GetTouch(index); }
  virtual float GetAxisRaw(std::string_view axisName) { return Input::GetAxisRaw(axisName); }
  virtual bool GetButtonDown(std::string_view buttonName) { return Input::GetButtonDown(buttonName); }
};

}  // namespace engine
