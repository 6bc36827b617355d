/*
 * Gives the debug column its host in every build, then goes on only where MOSSFOLD_TESTER_TOOLS is
 * defined. There it registers the log command, fills the column and leaves it hidden, and creates
 * an object whose Start runs the pages' gesture check as a coroutine.
 */
#include "panels/tester_tools.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "flow/pages/init_debug_buttons.h"
#include "flow/pages/platform_hooks.h"
#include "panels/toolkit/daddy.h"
#include "panels/toolkit/debug_buttons.h"

namespace {

// Runs the pages' gesture watch for the whole run.
class DebugGestureWatch : public engine::Behaviour {
 public:
  void Start() override {
#ifdef MOSSFOLD_TESTER_TOOLS
    StartCoroutine(InitDebugButtons::CheckInput());
#endif
  }
};

}  // namespace

bool TesterTools::InTesterBuild() {
#ifdef MOSSFOLD_TESTER_TOOLS
  return true;
#else
  return false;
#endif
}

void TesterTools::Install() {
  ::DebugButtons::SetHost(&DebugTools::DebugButtonsHost::Installed());
  if (!InTesterBuild()) return;
  // The window's one command: its log view (whose "Hide" leads back to the commands).
  Daddy::RegisterCommand("Log", "ShowLog", [] {
    if (Daddy* daddy = Daddy::Instance()) daddy->OpenOrCloseWindow(true);
  });
  if (Daddy* console = Daddy::Instance()) InitDebugButtons::inGameDebugConsole = console->gameObject();
#ifdef MOSSFOLD_TESTER_TOOLS
  InitDebugButtons::AddDebugButtons();
  DebugTools::DebugButtons::Hide();
#endif
  engine::GameObject* watch = engine::GameObject::Create("[DebugGestureWatch]");
  // The coroutine lives on this object, so the object must survive scene changes for the gesture
  // to keep working.
  engine::Object::DontDestroyOnLoad(watch);
  watch->AddComponent<DebugGestureWatch>();
}
