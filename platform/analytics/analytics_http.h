#pragma once
// One exchange with a service as the analytics helpers wait for it: started on the engine's HTTP
// client, its outcome filled on the main thread, and a wait that polls the client until then.

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/http_types.h"

struct AnalyticsExchange {
  bool done = false;
  engine::HttpResult result;
  std::string body;

  static std::shared_ptr<AnalyticsExchange> Start(engine::HttpRequest request);
  // Until the outcome is in.
  static engine::WaitUntil Finished(std::shared_ptr<AnalyticsExchange> exchange);
  // Completed with a status of 2xx.
  bool Succeeded() const { return result.Ok() && result.response.IsSuccess(); }
  // "Request timeout" for a time-out, the transfer's reason for another failure, and the status
  // line for an answer that is not a success.
  std::string ErrorText() const;
};
