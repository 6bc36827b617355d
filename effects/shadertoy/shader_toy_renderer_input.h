#pragma once
// A pointer-event source for shader toys: each frame it raises click, down, up and move events
// with the pointer's screen position (move passes (0, 0, 0) while the pointer is up).

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/vector3.h"

class ShaderToyRendererInput : public engine::Behaviour {
 public:
  engine::Event<engine::Vector3> onMouseMove;
  engine::Event<engine::Vector3> onMouseDown;
  engine::Event<engine::Vector3> onMouseUp;
  engine::Event<engine::Vector3> onMouseClick;

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Update() override;

 private:
  bool _isDown = false;
  bool _isFirstDown = false;
};
