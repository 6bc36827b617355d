#include "state/game_data_host.h"

#include "engine/core/ref.h"

namespace {

class NoNetworkTransport : public IArchiveTransport {
 public:
  NetworkReachability Reachability() override { return NetworkReachability::NotReachable; }
  void Post(const std::string&, const Headers&, std::string, int32_t,
            std::function<void(ArchiveHttpReply)> onDone) override {
    ArchiveHttpReply reply;
    reply.isNetworkError = true;
    reply.error = "no network";
    onDone(reply);
  }
};

std::shared_ptr<IArchiveTransport>& InstalledTransport() {
  static std::shared_ptr<IArchiveTransport> transport;
  return transport;
}

}  // namespace

GameDataHost* GameDataHost::Instance() {
  static engine::Ref<GameDataHost> cached;
  if (!cached) {
    engine::GameObject* host = engine::GameObject::Create("GameHost");
    engine::Object::DontDestroyOnLoad(host);
    cached = host->AddComponent<GameDataHost>();
  }
  return cached.Get();
}

void GameDataHost::SetTransport(std::shared_ptr<IArchiveTransport> transport) {
  InstalledTransport() = std::move(transport);
}

IArchiveTransport& GameDataHost::Transport() {
  std::shared_ptr<IArchiveTransport>& transport = InstalledTransport();
  if (!transport) transport = std::make_shared<NoNetworkTransport>();
  return *transport;
}
