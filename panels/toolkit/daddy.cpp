/*
 * Keeps timestamped copies of engine log lines in text buffers and shows them, or a grid of debug
 * commands, in an overlay built by code. Awake hooks a sink into the engine log, copies the
 * command labels and builds the overlay. From then on each log line goes through the sink to
 * HandleLog and ends in Refresh, the one place that brings the overlay in line with the public
 * state fields. Buttons also just change those fields, or run a command, and then call Refresh.
 * Commands have to be registered before Awake, since later ones get no button until the grid is
 * built from a new label list.
 */
#include "panels/toolkit/daddy.h"

#include <ctime>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "panels/toolkit/overlay_ui.h"

namespace {

constexpr const char* kTemplate = "DaddyPrefab";
// Above every other canvas of the game.
constexpr int kOverlayOrder = 32000;
constexpr int kGridColumns = 4;
constexpr float kGridCellHeight = 150.0f;
constexpr float kBarHeight = 70.0f;
const engine::Color kGreenText(0, 1, 0, 1);
const engine::Color kYellowText(1, 0.92156863f, 0.015686275f, 1);

// A function-local static is built on first use, so commands can be registered from other files'
// static initialisers whatever their order.
std::vector<DaddyCommandAttribute>& Commands() {
  static std::vector<DaddyCommandAttribute> commands;
  return commands;
}

engine::Ref<Daddy>& TheInstance() {
  static engine::Ref<Daddy> instance;
  return instance;
}

// Puts the two values in place of the first "{0}" and the first "{1}". A format that lacks either
// one makes replace throw std::out_of_range. The second value goes in last, so placeholders inside
// a logged text stay as they are.
std::string Format(std::string_view format, const std::string& first, const std::string& second) {
  std::string out(format);
  out.replace(out.find("{0}"), 3, first);
  out.replace(out.find("{1}"), 3, second);
  return out;
}

// Local time, always 19 characters for a four-digit year, well inside the buffer. localtime_r
// fills the caller's own struct instead of a shared static one.
std::string Now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
  return text;
}

}  // namespace

// An empty invoker must not enter the table: Select calls CommandInvoker without a check, and
// calling an empty std::function throws.
void Daddy::RegisterCommand(const std::string& msg, const std::string& methodName, std::function<void()> invoker) {
  ENGINE_FAIL_COND_MSG(!invoker, "Daddy",
                       "Method DaddyCommands." + methodName + " takes the wrong arguments for a rule checker.");
  Commands().push_back({msg, methodName, std::move(invoker)});
}

// Buttons already built stay in the grid, but Select checks its index against the table's present
// size, so pressing one then runs nothing.
void Daddy::ClearCommands() { Commands().clear(); }

// Only a success is stored, so a call after a failure goes through the whole search again.
Daddy* Daddy::Instance() {
  if (Daddy* d = TheInstance().Get()) return d;
  Daddy* found = engine::Object::FindObjectOfType<Daddy>(true);
  if (!found) {
    if (engine::GameObject* original = engine::Resources::LoadTemplate(kTemplate)) {
      // A template copy that carries no Daddy leaves found null and so falls through to the
      // "ScreenLogger" object below.
      engine::GameObject* copy = engine::Object::Instantiate(original);
      found = copy ? copy->GetComponent<Daddy>() : nullptr;
    } else {
      engine::Log::Message("Failed to load default Daddy prefab...");
    }
    if (!found) found = engine::GameObject::Create("ScreenLogger")->AddComponent<Daddy>();
  }
  if (!found) {
    engine::Log::Error("Problem during the creation of Daddy");
    return nullptr;
  }
  TheInstance() = found;
  return found;
}

void Daddy::ResetForTests() {
  TheInstance().Reset();
  ClearCommands();
  openingFingerCount = 4;
}

// The sink holds a bare pointer to this component, so it has to be gone before the memory is.
Daddy::~Daddy() { Unsubscribe(); }

// The guard keeps it to one sink per component, however often this is called. The engine log
// delivers no stack trace here and its levels map to three kinds only; Assert and Exception come
// from direct calls of HandleLog.
void Daddy::Subscribe() {
  if (sink_ >= 0) return;
  sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
    HandleLog(line, "", level == engine::LogLevel::Error     ? LogType::Error
                        : level == engine::LogLevel::Warning ? LogType::Warning
                                                             : LogType::Log);
  });
}

// Going back to -1 lets OnDisable, OnDestroy and the destructor all call this while the sink is
// removed once.
void Daddy::Unsubscribe() {
  if (sink_ >= 0) engine::Log::RemoveSink(sink_);
  sink_ = -1;
}

// Subscribes first, so the lines logged further down are collected too; Refresh ignores them while
// there is no overlay. The search counts this component as well, so more than one means another
// exists, and the one now waking gives way. It drops its sink at once instead of waiting for the
// destruction.
void Daddy::Awake() {
  Subscribe();
  if (engine::Object::FindObjectsOfType<Daddy>(true).size() > 1) {
    engine::Log::Message("Destroying Daddy Script, already exists...");
    destroying_ = true;
    Unsubscribe();
    engine::Object::Destroy(gameObject());
    return;
  }
  engine::Object::DontDestroyOnLoad(gameObject());
  inputStrs.clear();
  inputStrs.reserve(16);
  // Labels are copied in table order, which makes inputStrs[i] the label of Commands()[i]. Select
  // relies on that match.
  for (const DaddyCommandAttribute& c : Commands()) {
    engine::Log::Message("add :" + c.msg);
    inputStrs.push_back(c.msg);
  }
  BuildOverlay();
}

void Daddy::Start() {
  if (!engine::Object::FindObjectOfType<Daddy>()) engine::GameObject::Create("Daddy")->AddComponent<Daddy>();
}

void Daddy::OnDisable() { Unsubscribe(); }

// The shared reference is cleared only by its own instance, so the end of a duplicate does not
// lose the surviving one.
void Daddy::OnDestroy() {
  Unsubscribe();
  if (TheInstance().Get() == this) TheInstance().Reset();
}

// Only picks the view; isOpen is untouched, so a closed window stays closed.
void Daddy::OpenOrCloseWindow(bool logView) {
  isLogWindowOpen = logView;
  Refresh();
}

void Daddy::InspectorGUIUpdated() {
  if (engine::GameObject* old = overlay_.Get()) engine::Object::DestroyImmediate(old);
  BuildOverlay();
}

// Formats the line once and appends it both to the buffer of its kind and to allLog, where lines
// of different kinds therefore keep their order of arrival.
void Daddy::HandleLog(const std::string& text, const std::string& stackTrace, LogType type) {
  scrollPos += engine::Vector2(0, 200);
  const char* format = nullptr;
  std::string* buffer = nullptr;
  switch (type) {
    case LogType::Error:
    case LogType::Exception:
      // Errors and exceptions open the window and then share the assert's format and buffer; an
      // assert alone does not open it.
      isOpen = true;
      [[fallthrough]];
    case LogType::Assert:
      format = ERROR;
      buffer = &errorLog;
      break;
    case LogType::Warning:
      format = WARNING;
      buffer = &warningLog;
      break;
    case LogType::Log:
      format = NORMAL;
      buffer = &normalLog;
      break;
    // Reached only by a value cast from outside the enum. Throwing here keeps the null format and
    // buffer from being used below.
    default:
      throw std::out_of_range("Daddy::HandleLog: an unknown log type");
  }
  // The text "boom" with no trace becomes "<b>boom</b>", a line break, an empty size tag and a
  // blank line; the format then adds the time above it and a colour around it.
  const std::string entry = "<b>" + text + "</b>\n<size=14>" + stackTrace + "</size>\n\n";
  const std::string line = Format(format, Now(), entry);
  *buffer += line;
  allLog += line;
  Refresh();
}

// All leaves the switch and takes the return at the end, as would a value outside the enum. The
// reference is to the live buffer, so its content changes with the next line.
const std::string& Daddy::Shown() const {
  switch (mPrintType) {
    case PrintType::Error:
      return errorLog;
    case PrintType::Warning:
      return warningLog;
    case PrintType::Normal:
      return normalLog;
    case PrintType::All:
      break;
  }
  return allLog;
}

// Runs a command when the index is in range and differs from the last one. With both fields at -1,
// Select(2) runs command 2 and sets both back to -1, so pressing the same button again runs it
// again.
void Daddy::Select(int index) {
  mSelect = index;
  if (mSelect != mLastSelect && mSelect >= 0 && mSelect < static_cast<int>(Commands().size())) {
    Commands()[static_cast<size_t>(mSelect)].CommandInvoker();
    mSelect = -1;
  }
  mLastSelect = mSelect;
}

// The comparison is strict: at the default of 4 it takes a fifth finger. Refreshing each frame
// also picks up public fields that other code has changed directly.
void Daddy::Update() {
  if (engine::Input::TouchCount() > openingFingerCount) isOpen = true;
  Refresh();
}

// ---- The overlay: the stand-in for the immediate-mode window ----

void Daddy::BuildOverlay() {
  engine::GameObject* root = engine::GameObject::Create("DaddyOverlay", transform());
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kOverlayOrder;
  root->AddComponent<engine::GraphicRaycaster>();
  overlay_ = root;
  // BackgroundOpacity replaces whatever alpha BackgroundColor has.
  engine::Color background = BackgroundColor;
  background.a = BackgroundOpacity;
  // Like an immediate-mode window, the shade takes no touches: only the overlay's buttons do.
  OverlayUi::Panel(OverlayUi::Rect(root, "Background", {0, 0}, {1, 1})->gameObject(), background, false);

  // The command grid: four columns of the commands' buttons.
  engine::GameObject* grid = OverlayUi::Rect(root, "Commands", {0, 0}, {1, 1})->gameObject();
  grid_ = grid;
  for (size_t i = 0; i < inputStrs.size(); ++i) {
    // Command 5 lands in column 1, row 1: anchors from 0.25 to 0.5 of the width, centre 225 below
    // the top, height 150 less the padding on both sides, 140.
    const float column = static_cast<float>(i % kGridColumns), row = static_cast<float>(i / kGridColumns);
    engine::RectTransform* cell = OverlayUi::Rect(grid, inputStrs[i], {column / kGridColumns, 1},
                                                  {(column + 1) / kGridColumns, 1},
                                                  {0, -kGridCellHeight * (row + 0.5f)}, {-2.0f * padding, kGridCellHeight - 2.0f * padding});
    OverlayUi::LabelButton(cell->gameObject(), inputStrs[i], background, kYellowText,
                           [this, i] { Select(static_cast<int>(i)); });
  }

  // The log view: the selected buffer under a bar of filter and scroll buttons.
  engine::GameObject* view = OverlayUi::Rect(root, "Log", {0, 0}, {1, 1})->gameObject();
  logView_ = view;
  engine::RectTransform* area = OverlayUi::Rect(view, "LogArea", {0, 0}, {1, 1}, {0, -kBarHeight / 2 + 1},
                                                {-2, -kBarHeight - 2});
  engine::Text* text = OverlayUi::Label(area->gameObject(), "", 18, engine::Color(1, 1, 1, 1));
  text->alignment = engine::TextAnchor::LowerLeft;
  // Needed because the stored lines carry bold, size and colour tags.
  text->supportRichText = true;
  logText_ = text;
  engine::RectTransform* bar = OverlayUi::Rect(view, "Bar", {0, 1}, {1, 1}, {0, -kBarHeight / 2 - 1}, {-2, kBarHeight});
  OverlayUi::Panel(bar->gameObject(), engine::Color(0, 0, 0, 1));
  struct BarButton {
    std::string label;
    std::function<void()> action;
  };
  // The actions only change state; the wrapper below refreshes after each. Hide switches back to
  // the command grid and leaves the overlay open, and Clear must empty allLog too, as it holds its
  // own copy of every line.
  const BarButton buttons[] = {
      {"Clear", [this] { errorLog.clear(), warningLog.clear(), normalLog.clear(), allLog.clear(); }},
      {"Hide", [this] { if (Daddy* d = Instance()) d->isLogWindowOpen = false; }},
      {"Top", [this] { scrollPos = {0, 0}; }},
      {"Bottom:" + std::to_string(static_cast<int>(heightValue)), [this] { scrollPos = {0, 1e30f}; }},
      {"Up", [this] { scrollPos -= engine::Vector2(0, 50); }},
      {"Down", [this] { scrollPos += engine::Vector2(0, 50); }},
      {"Error", [this] { mPrintType = PrintType::Error; }},
      {"Warning", [this] { mPrintType = PrintType::Warning; }},
      {"Info", [this] { mPrintType = PrintType::Normal; }},
      {"All", [this] { mPrintType = PrintType::All; }},
  };
  // x is the left edge of a button 100 wide with a gap of 5, hence centres at 55, 160, 265 and so
  // on.
  float x = 5;
  for (const BarButton& b : buttons) {
    engine::RectTransform* cell = OverlayUi::Rect(bar->gameObject(), b.label, {0, 0.5f}, {0, 0.5f}, {x + 50, 0}, {100, 60});
    // The action is copied into the handler, as the array it comes from is gone when this method
    // returns.
    OverlayUi::LabelButton(cell->gameObject(), b.label, engine::Color(0.2f, 0.2f, 0.2f, 1), kGreenText,
                           [this, action = b.action] {
                             action();
                             Refresh();
                           });
    x += 105;
  }
  shownOpen_ = !isOpen;  // forces the first refresh
  Refresh();
}

// Does nothing without an overlay, as during Awake. While closed it stops before the text, so the
// label catches up with the buffers on the first refresh after opening.
void Daddy::Refresh() {
  engine::GameObject* root = overlay_.Get();
  if (!root) return;
  if (shownOpen_ != isOpen) {
    root->SetActive(isOpen);
    shownOpen_ = isOpen;
  }
  if (!isOpen) return;
  if (engine::GameObject* grid = grid_.Get()) grid->SetActive(!isLogWindowOpen);
  if (engine::GameObject* view = logView_.Get()) view->SetActive(isLogWindowOpen);
  if (engine::Text* text = logText_.Get(); text && isLogWindowOpen) {
    // Assigned only when the content differs, since this runs every frame.
    if (text->text != Shown()) text->text = Shown();
  }
}
