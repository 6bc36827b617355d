/*
 * Hands HTTP requests to the client and passes each outcome back through a shared reply record.
 * The sender holds a read-only view of that record while the completion handler fills it in, which
 * happens when Update polls the client. The host object is created on first use and survives scene
 * loads.
 */
#include "state/game_data_host.h"

#include "engine/core/ref.h"

namespace {

std::function<NetworkReachability()>& ReachabilityProvider() {
  static std::function<NetworkReachability()> provider;
  return provider;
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

void GameDataHost::SetReachabilityProvider(std::function<NetworkReachability()> provider) {
  ReachabilityProvider() = std::move(provider);
}

NetworkReachability GameDataHost::Reachability() {
  const auto& provider = ReachabilityProvider();
  return provider ? provider() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::shared_ptr<const GameDataHost::Reply> GameDataHost::Send(engine::HttpRequest request) {
  auto reply = std::make_shared<Reply>();
  // The body grows on the worker; the main thread reads it only once the outcome is delivered.
  auto body = std::make_shared<std::string>();
  engine::HttpHandlers handlers;
  handlers.onData = [body](std::string_view data) {
    // Checked before appending, so the buffer stays within the limit: a body of exactly 33554432
    // bytes passes, and one byte more makes the handler return false.
    if (static_cast<int64_t>(body->size() + data.size()) > kMaxReplyBytes) return false;
    body->append(data);
    return true;
  };
  handlers.onComplete = [this, reply, body](const engine::HttpResult& result) {
    --pending_;
    reply->result = result;
    reply->body = std::move(*body);
    reply->done = true;
  };
  ++pending_;
  client_->Start(std::move(request), std::move(handlers));
  return reply;
}

void GameDataHost::Update() { client_->Poll(); }
