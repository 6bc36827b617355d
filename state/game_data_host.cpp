#include "state/game_data_host.h"

#include <algorithm>

namespace {

class NoNetworkTransport : public IArchiveTransport {
 public:
  NetworkReachability Reachability() override { return NetworkReachability::NotReachable; }
  void Post(const std::string&, const Headers&, std::string, int32_t,
            std::function<void(ArchiveHttpReply)> onDone) override {
    ArchiveHttpReply reply;
    reply.isDone = true;
    reply.isNetworkError = true;
    reply.error = "no network";
    onDone(reply);
  }
};

}  // namespace

GameDataHost& GameDataHost::Instance() {
  static GameDataHost host;
  return host;
}

void GameDataHost::SetTransport(std::shared_ptr<IArchiveTransport> transport) {
  transport_ = std::move(transport);
}

IArchiveTransport& GameDataHost::Transport() {
  if (!transport_) transport_ = std::make_shared<NoNetworkTransport>();
  return *transport_;
}

void GameDataHost::Delay(float seconds, std::function<void()> action) {
  waits_.push_back({now_ + std::max(0.0f, seconds), nextOrder_++, std::move(action)});
}

void GameDataHost::Update(float deltaSeconds) {
  now_ += std::max(0.0f, deltaSeconds);
  // Actions may add waits; those run on a later update at the earliest.
  std::vector<Wait> due;
  auto split =
      std::stable_partition(waits_.begin(), waits_.end(), [this](const Wait& w) { return w.due > now_; });
  std::move(split, waits_.end(), std::back_inserter(due));
  waits_.erase(split, waits_.end());
  std::stable_sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Wait& w : due) w.action();
}

void GameDataHost::Reset() {
  transport_.reset();
  waits_.clear();
  now_ = 0;
  nextOrder_ = 0;
}
