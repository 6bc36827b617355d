/*
 * Keeps one shared Event per key in a static map and routes adding, removing and posting through
 * GetNotificationEvent. Since that call creates what it does not find, posting to or removing from
 * an unknown key leaves an empty entry rather than failing.
 */
#include "flow/notification_center.h"

namespace Framework {

std::unordered_map<std::string, std::shared_ptr<NotificationCenter::Event>>&
NotificationCenter::_notificationDict() {
  static std::unordered_map<std::string, std::shared_ptr<Event>> dict;
  return dict;
}

std::shared_ptr<NotificationCenter::Event> NotificationCenter::GetNotificationEvent(std::string_view key) {
  // Indexing inserts a null pointer for a new key, which the next line fills.
  std::shared_ptr<Event>& event = _notificationDict()[std::string(key)];
  if (!event) event = std::make_shared<Event>();
  return event;
}

void NotificationCenter::Post(std::string_view key, const std::any& userInfo) {
  // Observers of this form receive an empty sender, so has_value() on it is false.
  Post(key, std::any(), userInfo);
}

void NotificationCenter::Post(std::string_view key, const std::any& sender, const std::any& userInfo) {
  // Held for the post: an observer may drop the key's entry while it runs.
  std::shared_ptr<Event> event = GetNotificationEvent(key);
  event->Invoke(sender, userInfo);
}

int NotificationCenter::AddObserver(std::string_view key, Observer observer) {
  return GetNotificationEvent(key)->Add(std::move(observer));
}

void NotificationCenter::RemoveObserver(std::string_view key, int observer) {
  GetNotificationEvent(key)->Remove(observer);
}

void NotificationCenter::RemoveAllObservers(std::string_view key) {
  // Erasing alone would not be enough: a caller still holding the shared Event would keep its
  // observers.
  GetNotificationEvent(key)->Clear();
  _notificationDict().erase(std::string(key));
}

}  // namespace Framework
