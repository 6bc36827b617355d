#pragma once
// A GET whose answer is kept in memory up to a byte cap, with a time-out on the whole exchange:
// what the game fetches from services it does not control (pictures, videos). An answer longer
// than the cap ends the exchange at once and reads as an error, so a server can never fill the
// memory or the disk. Started on the default client; its outcome lands on the main thread.
//
//   auto get = engine::CappedGet::Start(url, 4 << 20, 5.0);
//   co_await engine::CappedGet::Finished(get);
//   if (get->Succeeded()) use(get->body);

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/http_types.h"

namespace engine {

struct CappedGet {
  bool done = false;
  bool tooLarge = false;
  HttpResult result;
  std::string body;

  // `maxBytes` bounds the body; `timeoutSeconds` bounds the whole exchange (0: none); at most
  // `maxRedirects` redirects are followed.
  static std::shared_ptr<CappedGet> Start(const std::string& url, int64_t maxBytes, double timeoutSeconds,
                                          int maxRedirects = 1);
  // Until the outcome is in (polls the default client meanwhile).
  static WaitUntil Finished(std::shared_ptr<CappedGet> get);
  // Completed, not cut by the cap, with a 2xx status.
  bool Succeeded() const { return result.Ok() && !tooLarge && result.response.IsSuccess(); }
  // The reason of a failure: the cap, the transfer's error text or the status line.
  std::string ErrorText() const;
};

}  // namespace engine
