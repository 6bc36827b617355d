#pragma once
// The in-game log window for testers: a persistent component that collects every line of the
// engine log into four text buffers (errors, warnings, the rest, and all of them) and, once open,
// shows a full-screen overlay: either a grid of the registered debug commands or the collected
// log with its filter and scroll buttons. It opens by itself on an error or an exception and
// when more fingers than the opening threshold touch the screen at once; nothing closes it.
// The buffers have no size limit: they grow until "Clear" empties them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One debug command: its button label, its name and what it runs.
struct DaddyCommandAttribute {
  std::string msg;
  std::string methodName;
  std::function<void()> CommandInvoker;
};

class Daddy : public engine::Behaviour {
 public:
  enum class PrintType { Error = 0, Warning = 1, Normal = 2, All = 3 };
  // The kinds of log lines, as the engine's log and the code's exceptions and asserts report them.
  enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

  static constexpr const char* ERROR = "{0}:\n<color=red>{1}</color>";
  static constexpr const char* WARNING = "{0}:\n<color=yellow>{1}</color>";
  static constexpr const char* NORMAL = "{0}:\n<color=white>{1}</color>";

  // The registration table of debug commands, filled at start-up before the window is made.
  static void RegisterCommand(const std::string& msg, const std::string& methodName, std::function<void()> invoker);
  static void ClearCommands();
  // More fingers than this held at once open the window (a setting).
  static inline int openingFingerCount = 4;

  // The one instance: the one in the scene, else one from the template "DaddyPrefab", else a new
  // object "ScreenLogger"; none (logged) when even that fails.
  static Daddy* Instance();
  static void ResetForTests();

  float BackgroundOpacity = 0.5f;
  engine::Color BackgroundColor = engine::Color(0, 0, 0, 1);
  int padding = 5;
  int mSelect = -1;
  int mLastSelect = -1;
  PrintType mPrintType = PrintType::All;
  float heightValue = 0.0f;
  engine::Vector2 scrollPos{1, 1};
  std::vector<std::string> inputStrs;
  std::string errorLog, warningLog, normalLog, allLog;
  bool isOpen = false;
  bool isLogWindowOpen = false;

  // Chooses the log view (true) or the command grid (false).
  void OpenOrCloseWindow(bool logView);
  // Builds the overlay's look again.
  void InspectorGUIUpdated();
  // One log line of the given kind; a kind outside the five is refused (std::out_of_range).
  void HandleLog(const std::string& text, const std::string& stackTrace, LogType type);
  // The buffer the log view shows.
  const std::string& Shown() const;
  // Runs the command at the index as the grid's selection does.
  void Select(int index);

  // The log's sink goes with the component, also when the engine frees it without its hooks.
  ~Daddy() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("BackgroundOpacity", BackgroundOpacity);
    v("BackgroundColor", BackgroundColor);
    v("padding", padding);
  }

  // The overlay's root while it exists, for tests.
  engine::GameObject* overlay() const { return overlay_.Get(); }

 private:
  void Subscribe();
  void Unsubscribe();
  void Refresh();
  void BuildOverlay();

  int sink_ = -1;
  bool destroying_ = false;
  bool shownOpen_ = false;
  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<engine::GameObject> grid_, logView_;
  engine::Ref<engine::Text> logText_;
};
