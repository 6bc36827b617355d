#pragma once
// The scene component on which the archive's request routines run, on the object "GameHost". It
// is kept across page changes (a request still running when the page changes would otherwise be
// dropped without its callback). It owns the HTTP client of those requests and delivers their
// outcomes in its frame step, before the routines resume.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/net/http_client.h"
#include "state/network_reachability.h"

class GameDataHost : public engine::Behaviour {
 public:
  // The most reply bytes a request collects; a larger reply ends the exchange as refused.
  static constexpr int64_t kMaxReplyBytes = 32 * 1024 * 1024;

  // One exchange as the routine that started it sees it: done once the outcome was delivered.
  struct Reply {
    bool done = false;
    engine::HttpResult result;
    std::string body;
  };

  // The cached host; made (with its object) when it is missing.
  static GameDataHost* Instance();

  // What the device reports of its network. The engine cannot tell, so the network counts as
  // reachable through the local network until the platform installs its own probe (nullptr goes
  // back to that).
  static void SetReachabilityProvider(std::function<NetworkReachability()> provider);
  static NetworkReachability Reachability();

  // Starts the exchange; the reply's body is collected whole in memory.
  std::shared_ptr<const Reply> Send(engine::HttpRequest request);
  // Exchanges sent and not yet delivered.
  int PendingRequests() const { return pending_; }
  engine::HttpClient& Client() { return *client_; }

  void Update() override;

 private:
  std::unique_ptr<engine::HttpClient> client_ = std::make_unique<engine::HttpClient>(2);
  int pending_ = 0;
};
