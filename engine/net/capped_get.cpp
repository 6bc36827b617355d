/*
 * Runs a GET on the default client and gathers the body aside, within the byte cap. Its handlers
 * share a private buffer, and only completion copies the outcome into the CappedGet, setting
 * `done` last. Finished polls the client until then.
 */
#include "engine/net/capped_get.h"

#include "engine/net/http_client.h"

namespace engine {

std::shared_ptr<CappedGet> CappedGet::Start(const std::string& url, int64_t maxBytes, double timeoutSeconds,
                                            int maxRedirects) {
  auto get = std::make_shared<CappedGet>();
  HttpRequest request;
  request.url = url;
  request.maxRedirects = maxRedirects;
  request.followRedirects = maxRedirects > 0;
  request.totalTimeoutSeconds = timeoutSeconds;
  request.connectTimeoutSeconds = timeoutSeconds;
  request.idleTimeoutSeconds = timeoutSeconds;
  struct Pending {
    std::string body;
    bool tooLarge = false;
  };
  auto pending = std::make_shared<Pending>();
  HttpHandlers handlers;
  handlers.onResponse = [pending, maxBytes](const HttpResponse& response) {
    // A declared length over the cap is refused before any byte is read.
    std::optional<int64_t> length = response.ContentLength();
    // Only a success status is judged by its declared length; a redirect's own body does not
    // count.
    if (response.IsSuccess() && length && *length > maxBytes) pending->tooLarge = true;
    return !pending->tooLarge;
  };
  handlers.onData = [pending, maxBytes](std::string_view piece) {
    // Tested before appending, so the buffer never exceeds the cap: with a cap of 10 and 8 bytes
    // held, 2 more pass and 3 end the exchange.
    if (static_cast<int64_t>(pending->body.size() + piece.size()) > maxBytes) {
      pending->tooLarge = true;
      pending->body.clear();
      return false;
    }
    pending->body.append(piece);
    return true;
  };
  // Holding `get` here keeps it alive until completion, even if the caller drops its pointer.
  handlers.onComplete = [get, pending](const HttpResult& result) {
    get->result = result;
    get->tooLarge = pending->tooLarge;
    if (!pending->tooLarge) get->body = std::move(pending->body);
    get->done = true;
  };
  HttpClient::Default().Start(std::move(request), std::move(handlers));
  return get;
}

WaitUntil CappedGet::Finished(std::shared_ptr<CappedGet> get) {
  return WaitUntil{[get = std::move(get)] {
    if (!get->done) HttpClient::Default().Poll();
    return get->done;
  }};
}

std::string CappedGet::ErrorText() const {
  // Asked first, because stopping the exchange early may also leave a transfer error in `result`.
  if (tooLarge) return "the answer is larger than the limit";
  if (!result.Ok()) return result.errorText.empty() ? HttpErrorName(result.error) : result.errorText;
  return result.response.IsSuccess() ? std::string() : "HTTP/1.1 " + result.response.StatusText();
}

}  // namespace engine
