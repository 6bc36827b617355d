/*
 * Runs one HTTP request for a waiting coroutine: the handlers set by Start fill a shared exchange,
 * and Finished polls until it is done.
 */
#include "platform/analytics/analytics_http.h"

#include "engine/net/http_client.h"

std::shared_ptr<AnalyticsExchange> AnalyticsExchange::Start(engine::HttpRequest request) {
  // The handlers share ownership, so an outcome arriving after the caller has gone still has a
  // place to land.
  auto exchange = std::make_shared<AnalyticsExchange>();
  auto body = std::make_shared<std::string>();
  engine::HttpHandlers handlers;
  handlers.onData = [body](std::string_view piece) {
    body->append(piece);
    return true;
  };
  handlers.onComplete = [exchange, body](const engine::HttpResult& result) {
    exchange->result = result;
    exchange->body = std::move(*body);
    exchange->done = true;
  };
  engine::HttpClient::Default().Start(std::move(request), std::move(handlers));
  return exchange;
}

engine::WaitUntil AnalyticsExchange::Finished(std::shared_ptr<AnalyticsExchange> exchange) {
  return engine::WaitUntil{[exchange = std::move(exchange)] {
    // Polling can complete this very exchange, so `done` is read again afterwards.
    if (!exchange->done) engine::HttpClient::Default().Poll();
    return exchange->done;
  }};
}

std::string AnalyticsExchange::ErrorText() const {
  // LumbrookHelper::Post compares this exact text to decide on a resend.
  if (result.error == engine::HttpError::TimedOut) return "Request timeout";
  if (!result.Ok()) return result.errorText.empty() ? engine::HttpErrorName(result.error) : result.errorText;
  return result.response.IsSuccess() ? std::string() : "HTTP/1.1 " + result.response.StatusText();
}
