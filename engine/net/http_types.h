#pragma once
// The plain data of one HTTP exchange: the request to send, the response head and the outcome.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  // Asks for the bytes from this offset to the end ("Range: bytes=N-").
  std::optional<int64_t> rangeStart;
  // Seconds since the Unix epoch; sent as "If-Modified-Since".
  std::optional<int64_t> ifModifiedSince;
  HttpHeaders headers;
  // When set, the exchange is a POST of these bytes; a GET otherwise.
  std::optional<std::string> postBody;
  // Sent as "Content-Type" with a POST; nothing is sent when empty.
  std::string contentType;
  bool keepAlive = true;
  bool followRedirects = true;
  // The most redirects followed; below 0 the client's own limit (5).
  int maxRedirects = -1;
  // Every time-out is in seconds; 0 turns it off.
  double connectTimeoutSeconds = 30.0;
  // No byte for this long (head or body) ends the exchange.
  double idleTimeoutSeconds = 30.0;
  // The response head must have arrived this long after the start.
  double responseTimeoutSeconds = 0.0;
  // Bounds the whole exchange.
  double totalTimeoutSeconds = 0.0;
};

struct HttpResponse {
  int status = 0;  // 0 when no response head arrived
  std::string reason;
  HttpHeaders headers;

  // Case-insensitive; the last header of that name.
  std::optional<std::string> Header(std::string_view name) const;
  std::optional<int64_t> ContentLength() const;
  // Seconds since the Unix epoch.
  std::optional<int64_t> LastModified() const;
  // First byte offset of "Content-Range: bytes A-B/T".
  std::optional<int64_t> ContentRangeStart() const;
  bool IsSuccess() const { return status >= 200 && status < 300; }
  // "416 (Range Not Satisfiable)": the status code and the reason phrase in parentheses.
  std::string StatusText() const;
};

enum class HttpError {
  None,       // a response arrived whole (its status may still be an error status)
  Cancelled,  // the cancel token was cancelled
  TimedOut,   // one of the request's time-outs ran out
  Connect,    // the host could not be resolved or reached, or TLS failed
  Transfer,   // the connection failed mid-way or the answer was malformed
  Refused,    // a handler of the caller asked to stop
  Invalid,    // the request itself is unusable (bad URL, unsupported scheme)
};

struct HttpResult {
  HttpError error = HttpError::None;
  std::string errorText;
  HttpResponse response;
  int64_t bodyBytes = 0;  // body bytes handed to the data handler
  bool Ok() const { return error == HttpError::None; }
};

// The callbacks of one exchange. onResponse and onData run on the thread that performs the
// transfer; returning false stops the exchange with HttpError::Refused.
struct HttpHandlers {
  // Once per exchange, when the head of the final response is complete, before any body byte.
  std::function<bool(const HttpResponse&)> onResponse;
  // Each piece of the body as it arrives.
  std::function<bool(std::string_view)> onData;
  // Once, at the end, with the outcome.
  std::function<void(const HttpResult&)> onComplete;
};

const char* HttpErrorName(HttpError error);
// The standard reason phrase of a status code ("Not Found"); empty for unknown codes.
std::string_view HttpReasonPhrase(int status);
// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") to seconds since the Unix epoch.
std::optional<int64_t> ParseHttpDate(std::string_view text);
std::string FormatHttpDate(int64_t unixSeconds);

}  // namespace engine
