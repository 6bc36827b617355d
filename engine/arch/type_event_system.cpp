#include "engine/arch/type_event_system.h"

#include <algorithm>
#include <vector>

#include "engine/core/event.h"

namespace engine::arch {

// The handlers of one event type. Shared, so that a send in progress and the handles outlive a
// Clear of the bus.
class TypeEventSystem::Channel {
 public:
  int Add(std::function<void(const void*)> handler, std::unique_ptr<HandlerKey> key) {
    int id = event_.Add(std::move(handler));
    if (key) keys_.emplace_back(id, std::move(key));
    return id;
  }

  void Remove(int id) {
    event_.Remove(id);
    std::erase_if(keys_, [id](const auto& entry) { return entry.first == id; });
  }

  void RemoveLatest(const HandlerKey& key) {
    auto it = std::find_if(keys_.rbegin(), keys_.rend(),
                           [&key](const auto& entry) { return entry.second->Equals(key); });
    if (it != keys_.rend()) Remove(it->first);
  }

  void Clear() {
    event_.Clear();
    keys_.clear();
  }

  void Invoke(const void* e) const { event_.Invoke(e); }

 private:
  Event<const void*> event_;
  std::vector<std::pair<int, std::unique_ptr<HandlerKey>>> keys_;
};

TypeEventSystem::TypeEventSystem() = default;
TypeEventSystem::~TypeEventSystem() = default;

IUnRegister TypeEventSystem::Add(std::type_index type, std::function<void(const void*)> handler,
                                 std::unique_ptr<HandlerKey> key) {
  std::shared_ptr<Channel>& channel = channels_[type];
  if (!channel) channel = std::make_shared<Channel>();
  int id = channel->Add(std::move(handler), std::move(key));
  std::weak_ptr<Channel> weak = channel;
  return IUnRegister([weak, id] {
    if (auto alive = weak.lock()) alive->Remove(id);
  });
}

void TypeEventSystem::Remove(std::type_index type, const HandlerKey& key) {
  auto it = channels_.find(type);
  if (it != channels_.end()) it->second->RemoveLatest(key);
}

void TypeEventSystem::Dispatch(std::type_index type, const void* event) {
  auto it = channels_.find(type);
  if (it == channels_.end()) return;
  std::shared_ptr<Channel> channel = it->second;  // a handler may clear the bus
  channel->Invoke(event);
}

void TypeEventSystem::Clear() {
  // Emptied in place as well, so that a send in progress calls no further handler.
  for (auto& [type, channel] : channels_) channel->Clear();
  channels_.clear();
}

}  // namespace engine::arch
