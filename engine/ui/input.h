#pragma once
// Raw device input as the game reads it each frame: touches, the mouse and the keys the game
// uses. A platform layer (or a test) feeds it between frames; what it feeds shows from the next
// frame on, and the edges (went down, went up) last exactly that one frame.
//
//   engine::Input::TouchDown(0, {100, 200});
//   host.Step();                                  // touch 0 reads Began this frame
//   engine::Input::TouchMove(0, {120, 200});
//   host.Step();                                  // Moved, with its delta
//   host.Step();                                  // Stationary: nothing was fed
//
// With mouse simulation on (the default), the first finger down also drives mouse button 0 and
// the mouse position, as phone code that polls "the primary button" expects.

#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin at the bottom-left corner
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
};

// The keys the game and the navigation input read.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  A = 97,
  D = 100,
  S = 115,
  W = 119,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282,
  Menu = 319,
};

class Input {
 public:
  static constexpr int kMouseButtonCount = 3;

  // ---- Reading (the current frame) ----
  static int TouchCount();
  // The touch at `index` in the order the fingers came down; a default touch (logged) when out of
  // range.
  static Touch GetTouch(int index);
  static bool TouchSupported();

  static bool MousePresent();
  static Vector3 MousePosition();
  static Vector2 MouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Any key or mouse button is held this frame.
  static bool AnyKeyHeld();
  // Any key or mouse button went down in this frame.
  static bool AnyKeyDown();
  // The virtual axes and buttons of the navigation input: "Horizontal" (left and right arrows, A
  // and D) and "Vertical" (down and up arrows, S and W) read -1, 0 or 1; "Submit" is Return or
  // the keypad's Enter, "Cancel" is Escape; an axis name as a button goes down with any of its
  // keys. Other names are logged once and read 0.
  static float GetAxisRaw(std::string_view axisName);
  static bool GetButtonDown(std::string_view buttonName);

  static bool SimulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool simulate);
  // With multi-touch off (on by default) only the first finger down shows; from the next frame.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // ---- Feeding (applies from the next frame) ----
  static void TouchDown(int fingerId, Vector2 position, TouchType type = TouchType::Direct);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId, Vector2 position);
  static void TouchCancel(int fingerId);
  static void SetTouchSupported(bool supported);

  static void SetMousePresent(bool present);
  static void SetMousePosition(Vector2 position);
  static void SetMouseButton(int button, bool held);
  static void AddMouseScroll(Vector2 delta);

  static void SetKey(KeyCode key, bool held);

  // Back to a fresh start: no touch, no key, the mouse absent at (0, 0), touch and multi-touch on.
  static void Reset();
};

}  // namespace engine
