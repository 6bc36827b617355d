#pragma once
// A stopwatch on real time since start-up: it runs on while the game's time scale is 0.

class TimerHelper {
 public:
  // A stopwatch started now.
  static TimerHelper Create();
  // Milliseconds since the start or the last reset.
  double GetMillisecs() const;
  void Reset();

  double time = 0.0;
};
