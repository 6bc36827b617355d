#pragma once
// A hub of named notices: observers of a key hear every post of it, in the order they were added,
// with the sender and the user information. Main thread only.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"

namespace Framework {

class NotificationCenter {
 public:
  // The listeners of one key, called with (sender, userInfo).
  using Event = engine::Event<const std::any&, const std::any&>;
  using Observer = Event::Handler;

  // The key's event, made empty when the key has none.
  static std::shared_ptr<Event> GetNotificationEvent(std::string_view key);

  static void Post(std::string_view key, const std::any& userInfo);
  static void Post(std::string_view key, const std::any& sender, const std::any& userInfo);

  // Answers the id that removes the observer again.
  static int AddObserver(std::string_view key, Observer observer);
  static void RemoveObserver(std::string_view key, int observer);
  // Removes every observer of the key and drops its entry.
  static void RemoveAllObservers(std::string_view key);

 private:
  static std::unordered_map<std::string, std::shared_ptr<Event>>& _notificationDict();
};

}  // namespace Framework
