#pragma once
// Shared by the tween tests: a clean manager per test, float values to tween, and a log of events.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"

namespace engine {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Clear(); }
  void TearDown() override { Tweens::Clear(); }

  // A tween of `value` (held by the test) to `end`.
  static Tween FloatTo(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                             duration);
  }
  static Tween LinearTo(float& value, float end, float duration) {
    return FloatTo(value, end, duration).SetEase(Ease::Linear);
  }

  // Records an event by name; `events` reads them back in order.
  std::function<void()> Note(std::string name) {
    return [this, name] { events.push_back(name); };
  }

  std::vector<std::string> events;
};

}  // namespace engine
