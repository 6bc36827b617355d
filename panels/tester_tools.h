#pragma once
// The testers' tools of a tester build (MOSSFOLD_DEBUG_BUTTONS): the in-game log window, the
// debug column with the pages' debug buttons and the watch for its gesture (F1, or four fingers).
// Other builds install only the column's hook, which no page calls there.

class TesterTools {
 public:
  static bool InTesterBuild();
  // Installs the debug column's hook; in a tester build also makes the log window (the console
  // of the column's two console buttons) with its one command "Log" (the log view), fills the
  // column and starts the gesture watch.
  static void Install();
};
