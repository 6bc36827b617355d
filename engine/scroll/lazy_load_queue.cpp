#include "engine/scroll/lazy_load_queue.h"

#include <algorithm>
#include <utility>

namespace engine {

LazyLoadQueue::Ticket LazyLoadQueue::Request(std::function<void()> build) {
  Ticket ticket = next_++;
  requests_.push_back({ticket, std::move(build)});
  return ticket;
}

void LazyLoadQueue::Cancel(Ticket ticket) {
  auto it = std::find_if(requests_.begin(), requests_.end(),
                         [ticket](const Request_& r) { return r.ticket == ticket; });
  if (it != requests_.end()) requests_.erase(it);
}

bool LazyLoadQueue::RunOne() {
  if (requests_.empty()) return false;
  std::function<void()> build = std::move(requests_.front().build);
  requests_.pop_front();
  // The build may request or cancel others: it runs after the queue is consistent again.
  if (build) build();
  return true;
}

size_t LazyLoadQueue::Pending() const { return requests_.size(); }

}  // namespace engine
