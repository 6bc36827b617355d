/*
 * Holds device input in two halves of one shared state: what the feeder has reported, and the
 * snapshot the game reads. ShowFrame copies the first into the second once per engine frame, and
 * both the feeding calls and the snapshot reads run it first, so every read within a frame agrees.
 * Copying also clears the fed edges and scroll and retires finished touches, which is why each of
 * these shows for a single frame.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr const char* kTag = "Input";

// A level with two latched edges. A press and release between two frames leaves both down and up
// set with held false, so a quick tap is not lost.
struct ButtonState {
  bool held = false;
  bool down = false;  // went down since the previous frame
  bool up = false;    // went up since the previous frame

  void Set(bool nowHeld) {
    // Comparing with the old level means a repeated report of a held key raises no new edge.
    if (nowHeld && !held) down = true;
    if (!nowHeld && held) up = true;
    held = nowHeld;
  }
  void ClearEdges() { down = up = false; }
};

// A finger as last reported. It stays in the fed list until a frame has shown its end.
struct FedTouch {
  Touch touch;
  Vector2 lastFramePosition;
  bool seen = false;  // shown in a frame already
};

// What the feeder has said since the last frame, and what the current frame shows.
struct InputState {
  std::vector<FedTouch> fedTouches;
  std::array<ButtonState, Input::kMouseButtonCount> fedButtons{};
  Vector2 fedMousePosition;
  Vector2 fedScroll;
  std::map<KeyCode, ButtonState> fedKeys;

  std::vector<Touch> touches;
  std::vector<bool> cameDown;  // per shown touch: its finger came down since the previous frame
  std::array<ButtonState, Input::kMouseButtonCount> buttons{};
  Vector2 mousePosition;
  Vector2 scroll;
  std::map<KeyCode, ButtonState> keys;

  bool touchSupported = true;
  bool mousePresent = false;
  bool simulateMouse = true;
  bool multiTouch = true;
  int primaryFinger = -1;  // the finger that drives the simulated mouse
  int64_t shownFrame = -1;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::set<std::string, std::less<>> unknownNames;
};

InputState& State() {
  static InputState state;
  return state;
}

// The pointer goes stale once fedTouches grows or loses an element, so use it at once.
FedTouch* FindFed(int fingerId) {
  for (FedTouch& t : State().fedTouches)
    if (t.touch.fingerId == fingerId) return &t;
  return nullptr;
}

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// The first finger down drives mouse button 0 until it lifts.
void SimulateMouse(InputState& s) {
  bool down = false;
  // Only a finger that came down in this frame can take over. One already resting on the screen
  // when the primary finger lifts is not promoted.
  if (s.primaryFinger < 0) {
    for (size_t i = 0; i < s.touches.size(); ++i) {
      if (s.cameDown[i]) {
        s.primaryFinger = s.touches[i].fingerId;
        down = true;
        break;
      }
    }
  }
  if (s.primaryFinger < 0) return;
  auto it = std::find_if(s.touches.begin(), s.touches.end(),
                         [&](const Touch& t) { return t.fingerId == s.primaryFinger; });
  // The finger can be gone without its end being seen here, for instance when it lifted while the
  // simulation was off.
  if (it == s.touches.end()) {
    s.primaryFinger = -1;
    return;
  }
  s.mousePosition = it->position;
  // The buttons were just copied from the fed ones, so held has to be set again in every frame the
  // finger is down. A finger that landed and lifted between two frames gives down and up together.
  ButtonState& left = s.buttons[0];
  if (down) left.down = true;
  left.held = true;
  if (IsFinished(it->phase)) {
    left.up = true;
    left.held = false;
    s.primaryFinger = -1;
  }
}

// Moves what was fed into the current frame, once per engine frame: at the frame's first read, or
// before the first feed after it (what is fed then belongs to the next frame).
void ShowFrame() {
  InputState& s = State();
  int64_t frame = Time::FrameCount();
  if (s.shownFrame == frame) return;
  s.shownFrame = frame;

  s.touches.clear();
  s.cameDown.clear();
  for (FedTouch& fed : s.fedTouches) {
    Touch t = fed.touch;
    // Measured from the position shown last: a finger shown at x 100, then fed 110 and 120, reads
    // a delta of 20. A finger not shown before has none.
    t.deltaPosition = fed.seen ? t.position - fed.lastFramePosition : Vector2::Zero();
    s.touches.push_back(t);
    s.cameDown.push_back(!fed.seen);
  }
  // Cuts only the snapshot. The other fingers stay in the fed list, keep being tracked and can
  // show later.
  if (!s.multiTouch && s.touches.size() > 1) {
    s.touches.resize(1);
    s.cameDown.resize(1);
  }
  // Comes after the copy above, so Ended and Canceled are seen for one frame before the finger is
  // forgotten.
  std::erase_if(s.fedTouches, [](const FedTouch& t) { return IsFinished(t.touch.phase); });
  for (FedTouch& fed : s.fedTouches) {
    // The phase for the next frame unless a feed changes it; a finger that is not fed again
    // therefore reads Stationary.
    fed.touch.phase = TouchPhase::Stationary;
    fed.lastFramePosition = fed.touch.position;
    fed.seen = true;
  }

  // The snapshot takes the edges, then the fed copy drops them but keeps its held level for the
  // following frames.
  s.buttons = s.fedButtons;
  for (ButtonState& b : s.fedButtons) b.ClearEdges();
  s.keys = s.fedKeys;
  for (auto& [key, state] : s.fedKeys) state.ClearEdges();
  s.mousePosition = s.fedMousePosition;
  s.scroll = s.fedScroll;
  s.fedScroll = Vector2::Zero();
  // Runs last because it writes over the mouse position and button 0 copied above.
  if (s.simulateMouse) SimulateMouse(s);
}

const InputState& Shown() {
  ShowFrame();
  return State();
}

bool ValidButton(int button) {
  if (button >= 0 && button < Input::kMouseButtonCount) return true;
  Log::Error(Tagged(kTag, "mouse button " + std::to_string(button) + " does not exist"));
  return false;
}

// A key that was never fed reads as not held and without edges; looking it up adds no entry.
ButtonState KeyState(KeyCode key) {
  const auto& keys = Shown().keys;
  auto it = keys.find(key);
  return it == keys.end() ? ButtonState{} : it->second;
}

// Axes and buttons share the one set, so a name reported as an axis is not logged again as a
// button.
void ReportUnknown(std::string_view kind, std::string_view name) {
  auto& unknown = State().unknownNames;
  if (unknown.find(name) != unknown.end()) return;
  unknown.emplace(name);
  Log::Error(Tagged(kTag, std::string(kind) + " '" + std::string(name) + "' is not set up"));
}

// The virtual axes of the navigation input and the keys that drive them.
struct Axis {
  std::string_view name;
  std::array<KeyCode, 2> negative;
  std::array<KeyCode, 2> positive;
};

constexpr std::array<Axis, 2> kAxes{{
    {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}},
    {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}},
}};

const Axis* FindAxis(std::string_view name) {
  for (const Axis& axis : kAxes)
    if (axis.name == name) return &axis;
  return nullptr;
}

template <class Test>
bool AnyKey(const std::array<KeyCode, 2>& keys, Test test) {
  return test(keys[0]) || test(keys[1]);
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(Shown().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = Shown().touches;
  ENGINE_FAIL_COND_V_MSG(index < 0 || index >= static_cast<int>(touches.size()), Touch{},
                         Tagged(kTag, "touch index " + std::to_string(index) + " is out of range"));
  return touches[static_cast<size_t>(index)];
}

// These two flags are read straight from the state without a snapshot, so a change shows at once,
// even within the frame.
bool Input::TouchSupported() { return State().touchSupported; }
bool Input::MousePresent() { return State().mousePresent; }

Vector3 Input::MousePosition() {
  Vector2 p = Shown().mousePosition;
  return {p.x, p.y, 0.0f};
}

Vector2 Input::MouseScrollDelta() { return Shown().scroll; }

// The check comes first, so an index outside the array is logged and reads false, never reaching
// the lookup.
bool Input::GetMouseButton(int button) { return ValidButton(button) && Shown().buttons[button].held; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && Shown().buttons[button].down; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && Shown().buttons[button].up; }

bool Input::GetKey(KeyCode key) { return KeyState(key).held; }
bool Input::GetKeyDown(KeyCode key) { return KeyState(key).down; }
bool Input::GetKeyUp(KeyCode key) { return KeyState(key).up; }

// Works on the snapshot, so a finger driving the simulated button 0 counts as well.
bool Input::AnyKeyHeld() {
  const InputState& s = Shown();
  for (const ButtonState& b : s.buttons)
    if (b.held) return true;
  for (const auto& [key, state] : s.keys)
    if (state.held) return true;
  return false;
}

bool Input::AnyKeyDown() {
  const InputState& s = Shown();
  for (const ButtonState& b : s.buttons)
    if (b.down) return true;
  for (const auto& [key, state] : s.keys)
    if (state.down) return true;
  return false;
}

float Input::GetAxisRaw(std::string_view axisName) {
  const Axis* axis = FindAxis(axisName);
  if (!axis) {
    ReportUnknown("axis", axisName);
    return 0.0f;
  }
  // Opposite directions cancel: A with the right arrow reads 0, while A with the left arrow still
  // reads -1.
  float value = 0.0f;
  if (AnyKey(axis->negative, GetKey)) value -= 1.0f;
  if (AnyKey(axis->positive, GetKey)) value += 1.0f;
  return value;
}

bool Input::GetButtonDown(std::string_view buttonName) {
  if (buttonName == "Submit") return GetKeyDown(KeyCode::Return) || GetKeyDown(KeyCode::KeypadEnter);
  if (buttonName == "Cancel") return GetKeyDown(KeyCode::Escape);
  // An axis is also a button: it goes down when one of its keys does.
  if (const Axis* axis = FindAxis(buttonName))
    return AnyKey(axis->negative, GetKeyDown) || AnyKey(axis->positive, GetKeyDown);
  ReportUnknown("button", buttonName);
  return false;
}

bool Input::SimulateMouseWithTouches() { return State().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouse = simulate; }
bool Input::MultiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

void Input::TouchDown(int fingerId, Vector2 position, TouchType type) {
  // Fixes the current frame before anything is changed. Without it, a feed ahead of the frame's
  // first read would show up in this frame already.
  ShowFrame();
  if (FedTouch* existing = FindFed(fingerId)) {
    Log::Warning(
        Tagged(kTag, "finger " + std::to_string(fingerId) + " went down again before a frame saw it lift"));
    // Reuses the finger's slot, so it keeps its place in the order. Clearing seen makes it count
    // as newly down, with no delta; a lift that no frame has shown yet is replaced.
    existing->touch = Touch{fingerId, position, Vector2::Zero(), TouchPhase::Began, type};
    existing->seen = false;
    return;
  }
  FedTouch fed;
  fed.touch = Touch{fingerId, position, Vector2::Zero(), TouchPhase::Began, type};
  fed.lastFramePosition = position;
  State().fedTouches.push_back(fed);
}

void Input::TouchMove(int fingerId, Vector2 position) {
  ShowFrame();
  FedTouch* fed = FindFed(fingerId);
  ENGINE_FAIL_COND_MSG(!fed || IsFinished(fed->touch.phase),
                       Tagged(kTag, "finger " + std::to_string(fingerId) + " moved without being down"));
  fed->touch.position = position;
  // Began is kept until a frame has shown it, so a finger that lands and moves between two frames
  // reads Began at its newest position.
  if (fed->touch.phase != TouchPhase::Began) fed->touch.phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, Vector2 position) {
  ShowFrame();
  FedTouch* fed = FindFed(fingerId);
  ENGINE_FAIL_COND_MSG(!fed || IsFinished(fed->touch.phase),
                       Tagged(kTag, "finger " + std::to_string(fingerId) + " lifted without being down"));
  fed->touch.position = position;
  // Replaces even an unshown Began: a finger that lands and lifts between two frames shows once,
  // as Ended.
  fed->touch.phase = TouchPhase::Ended;
}

void Input::TouchCancel(int fingerId) {
  ShowFrame();
  FedTouch* fed = FindFed(fingerId);
  ENGINE_FAIL_COND_MSG(
      !fed || IsFinished(fed->touch.phase),
      Tagged(kTag, "finger " + std::to_string(fingerId) + " was cancelled without being down"));
  // The finger keeps the position it was last fed.
  fed->touch.phase = TouchPhase::Canceled;
}

void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }
void Input::SetMousePresent(bool present) { State().mousePresent = present; }
void Input::SetMousePosition(Vector2 position) {
  ShowFrame();
  State().fedMousePosition = position;
}

void Input::SetMouseButton(int button, bool held) {
  ShowFrame();
  if (!ValidButton(button)) return;
  State().fedButtons[button].Set(held);
}

void Input::AddMouseScroll(Vector2 delta) {
  ShowFrame();
  // Several scroll steps between two frames add up; the next snapshot takes the sum and starts
  // again from zero.
  State().fedScroll += delta;
}

void Input::SetKey(KeyCode key, bool held) {
  ShowFrame();
  // The first report of a key creates its entry, released, so a first report of held counts as
  // going down.
  State().fedKeys[key].Set(held);
}

// Also forgets which frame was shown and which unknown names were logged, so the next access takes
// a new snapshot even within the same frame.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
