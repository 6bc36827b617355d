#pragma once
// The one test whether the pointer is over the user interface, for the toolkit, the drag helpers
// and the painting canvas.

class InputTool {
 public:
  // When set, every over-UI test answers true.
  static inline bool isOnUI = false;

  // isOnUI, else CheckMouseOnUGUI.
  static bool CheckMouseOnUI();
  // False without a current event system; with a touch down, the event system's test for the
  // first touch's finger, else for the mouse pointer.
  static bool CheckMouseOnUGUI();
};
