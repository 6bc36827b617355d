#pragma once
// A multicast callback: handlers are added, removed by the id Add returned, and invoked in the
// order they were added. A handler added during an invoke runs from the next invoke on; a handler
// removed during an invoke is not called again, not even later in that same invoke.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    int id = ++lastId_;
    handlers_.push_back({id, std::move(handler)});
    return id;
  }

  void Remove(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }

  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) {
      if (!Contains(e.id)) continue;  // removed by an earlier handler of this invoke
      e.handler(args...);
    }
  }

  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    int id;
    Handler handler;
  };

  bool Contains(int id) const {
    for (const Entry& e : handlers_)
      if (e.id == id) return true;
    return false;
  }

  std::vector<Entry> handlers_;
  int lastId_ = 0;
};

}  // namespace engine
