#pragma once
// The game's UI input module. It works as the engine's standard module but for one rule, the
// focused touch: the first finger that goes down leads the gesture, and every finger that touches
// while it is held hits what the leading finger hits and shares its drag target, adding to that
// gesture instead of starting its own.

#include <memory>

#include "engine/ui/standalone_input_module.h"

class ModifiedInputModule : public engine::StandaloneInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  InputMode inputMode() const { return InputMode::Mouse; }
  bool allowActivationOnMobileDevice() const { return forceModuleActive; }
  void SetAllowActivationOnMobileDevice(bool allow) { forceModuleActive = allow; }
  virtual bool ForceAutoSelect() { return false; }

  // The leading touch while its finger is down; nullptr otherwise.
  engine::PointerEventData* FocusedPointer() const { return m_FocusedPointer.get(); }

  void DeactivateModule() override;

 protected:
  bool ProcessTouchEvents() override;
  void ProcessTouchPress(engine::PointerEventData& pointerEvent, bool pressed, bool released) override;

 private:
  std::shared_ptr<engine::PointerEventData> m_FocusedPointer;
};
