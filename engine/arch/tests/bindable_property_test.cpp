/*
 * Checks when a BindableProperty tells its listeners, in what order and until when. Listeners
 * write what they hear into local vectors or counters, which the tests compare with an exact
 * expected result. The property is changed through SetValue or SetValueWithoutEvent, and
 * registrations are ended through the IUnRegister handle that Register returns.
 */
#include "engine/arch/bindable_property.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::arch::BindableProperty;
using engine::arch::IUnRegister;

TEST(BindableProperty, ListenersHearOnlyChangesInRegistrationOrder) {
  BindableProperty<float> progress(1.0f);
  std::vector<std::string> calls;
  progress.Register([&](const float& v) { calls.push_back("a" + std::to_string(v)); });
  progress.Register([&](const float& v) { calls.push_back("b" + std::to_string(v)); });

  progress.SetValue(1.0f);  // unchanged
  progress.SetValue(0.5f);
  progress.SetValue(0.5f);  // unchanged
  // Only the step from 1.0 to 0.5 is heard. Both sides format the number with std::to_string, so
  // the comparison does not depend on its digits.
  EXPECT_EQ(calls, (std::vector<std::string>{"a" + std::to_string(0.5f), "b" + std::to_string(0.5f)}));
  EXPECT_EQ(progress.Value(), 0.5f);
}

TEST(BindableProperty, RegisterWithInitValueTellsTheCurrentValueFirst) {
  BindableProperty<std::string> name("snow");
  std::vector<std::string> heard;
  name.RegisterWithInitValue([&](const std::string& v) { heard.push_back(v); });
  name.SetValue("farm");
  EXPECT_EQ(heard, (std::vector<std::string>{"snow", "farm"}));
}

TEST(BindableProperty, SetValueWithoutEventChangesSilently) {
  BindableProperty<int> count;
  int told = 0;
  count.Register([&](const int&) { ++told; });
  count.SetValueWithoutEvent(4);
  EXPECT_EQ(count.Value(), 4);
  EXPECT_EQ(told, 0);
  count.SetValue(4);  // equal to the silent value: still nothing
  EXPECT_EQ(told, 0);
}

TEST(BindableProperty, UnRegisteredListenersHearNoMore) {
  BindableProperty<int> count;
  std::vector<int> a, b;
  IUnRegister handle = count.Register([&](const int& v) { a.push_back(v); });
  count.Register([&](const int& v) { b.push_back(v); });
  count.SetValue(1);
  handle.UnRegister();
  count.SetValue(2);
  EXPECT_EQ(a, (std::vector<int>{1}));
  EXPECT_EQ(b, (std::vector<int>{1, 2}));
}

TEST(BindableProperty, AListenerSettingTheValueAgainLeavesTheOthersTheValueTheyWereSent) {
  BindableProperty<int> value;
  std::vector<int> second;
  value.Register([&](const int& v) {
    if (v == 1) value.SetValue(2);
  });
  value.Register([&](const int& v) { second.push_back(v); });
  value.SetValue(1);
  EXPECT_EQ(value.Value(), 2);
  // The nested SetValue(2) runs inside the first listener, before the second has heard 1. The
  // second therefore gets 2 from the inner call and then 1 from the resumed outer one, so the last
  // value it hears is not the current one.
  EXPECT_EQ(second, (std::vector<int>{2, 1}));
}

TEST(BindableProperty, AHandleOutlivingItsPropertyDoesNothing) {
  IUnRegister handle;
  {
    auto property = std::make_unique<BindableProperty<int>>();
    handle = property->Register([](const int&) {});
  }
  // The inner scope has already destroyed the property here, so the handle must cope with its
  // target being gone.
  handle.UnRegister();
}

}  // namespace
