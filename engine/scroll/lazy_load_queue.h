#pragma once
// Deferred builds spread over frames: requests run in the order they were made, at most one per
// call of RunOne (one per frame where the owner calls it once a frame). A request cancelled before
// its turn never runs.

#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

class LazyLoadQueue {
 public:
  using Ticket = uint64_t;  // 0 is never a ticket

  Ticket Request(std::function<void()> build);
  void Cancel(Ticket ticket);
  // Runs the oldest request that is still wanted; false when none was waiting.
  bool RunOne();
  size_t Pending() const;
  void Clear() { requests_.clear(); }

 private:
  struct Request_ {
    Ticket ticket;
    std::function<void()> build;
  };
  std::deque<Request_> requests_;
  Ticket next_ = 1;
};

}  // namespace engine
