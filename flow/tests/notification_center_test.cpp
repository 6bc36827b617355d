/*
 * Checks how observers are added, called and removed in a centre reached through static calls and
 * keyed by notification name. Post hands the sender and info to the observers of one name as
 * std::any values. Because the centre is shared between tests, each test that posts uses a name of
 * its own and leaves it without observers; the callbacks capture locals by reference and must not
 * outlive their test.
 */
#include "flow/notification_center.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/notification_name.h"

namespace Framework {
namespace {

TEST(NotificationCenterTest, ObserversHearSenderAndInfoInOrderAdded) {
  std::vector<std::string> heard;
  int a = NotificationCenter::AddObserver("T1", [&](const std::any& sender, const std::any& info) {
    // any_cast throws unless the stored type matches exactly, which is why the post passes a
    // std::string and not a literal.
    heard.push_back("a:" + std::any_cast<std::string>(sender) + ":" +
                    std::to_string(std::any_cast<int>(info)));
  });
  NotificationCenter::AddObserver("T1", [&](const std::any&, const std::any&) { heard.push_back("b"); });
  NotificationCenter::Post("T1", std::string("me"), 7);
  NotificationCenter::RemoveObserver("T1", a);
  // With two arguments the value is the info and the sender stays empty. Only b is left to hear
  // it, which gives the second "b" in the list.
  NotificationCenter::Post("T1", 8);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:me:7", "b", "b"}));
  NotificationCenter::RemoveAllObservers("T1");
}

TEST(NotificationCenterTest, PostWithoutSenderGivesAnEmptySender) {
  bool empty = false;
  NotificationCenter::AddObserver(
      "T2", [&](const std::any& sender, const std::any&) { empty = !sender.has_value(); });
  NotificationCenter::Post("T2", 1);
  EXPECT_TRUE(empty);
  NotificationCenter::RemoveAllObservers("T2");
}

// Observers added during a post hear the next one; those removed during it are not called.
TEST(NotificationCenterTest, ChangesDuringAPostTakeEffectForTheNextOne) {
  std::vector<std::string> heard;
  // Captured by reference, because the id is known only after the first observer, which uses it,
  // has been added.
  int removed = 0;
  NotificationCenter::AddObserver("T3", [&](const std::any&, const std::any&) {
    heard.push_back("first");
    NotificationCenter::RemoveObserver("T3", removed);
    NotificationCenter::AddObserver("T3", [&](const std::any&, const std::any&) { heard.push_back("late"); });
  });
  removed = NotificationCenter::AddObserver(
      "T3", [&](const std::any&, const std::any&) { heard.push_back("gone"); });
  NotificationCenter::Post("T3", {});
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  NotificationCenter::RemoveAllObservers("T3");
}

TEST(NotificationCenterTest, RemovingAllObserversDuringAPostIsSafe) {
  int calls = 0;
  NotificationCenter::AddObserver("T4", [&](const std::any&, const std::any&) {
    ++calls;
    // The last act of the callback, so it touches none of its captures after its own registration
    // has been removed.
    NotificationCenter::RemoveAllObservers("T4");
  });
  NotificationCenter::AddObserver("T4", [&](const std::any&, const std::any&) { ++calls; });
  NotificationCenter::Post("T4", {});
  EXPECT_EQ(calls, 1);
  NotificationCenter::Post("T4", {});  // a fresh empty entry
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(NotificationCenter::GetNotificationEvent("T4")->Empty());
}

// Observers and posters meet on these texts; STREQ compares the characters, not the pointers.
TEST(NotificationCenterTest, NamesEqualThemselves) {
  EXPECT_STREQ(NotificationName::OnUIPopupWillAppear, "OnUIPopupWillAppear");
  EXPECT_STREQ(NotificationName::OnStageChanged, "OnStageChanged");
}

}  // namespace
}  // namespace Framework
