#pragma once
// The names of the game's online timers.

#include <string_view>

class TimerName {
 public:
  static constexpr std::string_view OnlineRewards = "OnlineRewards";
};
