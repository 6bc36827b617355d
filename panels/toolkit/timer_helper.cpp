/*
 * Stores a start mark in seconds of real time and gives the difference from now in milliseconds.
 */
#include "panels/toolkit/timer_helper.h"

#include "engine/core/time.h"

TimerHelper TimerHelper::Create() {
  TimerHelper timer;
  timer.Reset();
  return timer;
}

double TimerHelper::GetMillisecs() const { return (engine::Time::RealtimeSinceStartup() - time) * 1000.0; }

void TimerHelper::Reset() { time = engine::Time::RealtimeSinceStartup(); }
