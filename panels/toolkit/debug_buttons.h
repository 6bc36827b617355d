#pragma once
// The testers' column of debug buttons: a persistent canvas made from the template
// "[DebugButtons]" whose "ScrollView/Viewport/Content" holds one "DebugButton/Button" per added
// button, first the red "Close". A click on any button hides the column before its own action.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "flow/pages/platform_hooks.h"

namespace engine {
class Button;
}

namespace DebugTools {

class DebugButtons : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "[DebugButtons]";
  static constexpr const char* kButtonTemplate = "DebugButton/Button";
  // The height of one button's row in the column.
  static constexpr float kRowHeight = 64.0f;

  // The live instance, else the one in the scene, else a new one.
  static DebugButtons* instance();
  // Makes the column from its template; none (logged) without the template.
  static DebugButtons* Create();
  static engine::Button* AddButton(const std::string& name, const engine::Color& color, std::function<void()> callback);
  static void Show();
  static void Hide();
  // Whether the column is on show.
  static bool IsShown();

  void Awake() override;
  int buttonCount() const { return buttonCount_; }

 private:
  static void EnsureEventSystem();
  engine::Button* Add(const std::string& name, const engine::Color& color, std::function<void()> callback);
  int buttonCount_ = 0;
  static inline engine::Ref<DebugButtons> s_Instance;
};

// The flow's debug panel hook, filled by the column.
class DebugButtonsHost final : public ::DebugButtons::Host {
 public:
  static DebugButtonsHost& Installed();
  void AddButton(const std::string& text, engine::Color color, std::function<void()> action) override;
  void Show() override;
};

}  // namespace DebugTools
