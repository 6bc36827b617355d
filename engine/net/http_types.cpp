/*
 * Reads typed values out of a response head and converts HTTP dates both ways. The accessors of
 * HttpResponse look a header up by name and parse its text on each call, giving nullopt both when
 * the header is absent and when its value is malformed. Nothing is cached and no state is shared,
 * so these functions can run on any thread.
 */
#include "engine/net/http_types.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Folds ASCII letters by hand, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Accepts a whole number with spaces around it and nothing else.
std::optional<int64_t> ParseInt64(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing text: "12x" stops at the x and gives nullopt instead of 12.
  // Overflow arrives through ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  std::optional<std::string> found;
  // Runs to the end instead of stopping at the first match, which is what makes the last duplicate
  // win.
  for (const auto& [key, value] : headers)
    if (EqualsIgnoreCase(key, name)) found = value;
  return found;
}

std::optional<int64_t> HttpResponse::ContentLength() const {
  auto value = Header("Content-Length");
  if (!value) return std::nullopt;
  return ParseInt64(*value);
}

std::optional<int64_t> HttpResponse::LastModified() const {
  auto value = Header("Last-Modified");
  if (!value) return std::nullopt;
  return ParseHttpDate(*value);
}

std::optional<int64_t> HttpResponse::ContentRangeStart() const {
  auto value = Header("Content-Range");
  if (!value) return std::nullopt;
  std::string_view text = *value;
  if (!text.starts_with("bytes ")) return std::nullopt;
  text.remove_prefix(6);
  size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  return ParseInt64(text.substr(0, dash));
}

std::string HttpResponse::StatusText() const { return std::to_string(status) + " (" + reason + ")"; }

const char* HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None: return "None";
    case HttpError::Cancelled: return "Cancelled";
    case HttpError::TimedOut: return "TimedOut";
    case HttpError::Connect: return "Connect";
    case HttpError::Transfer: return "Transfer";
    case HttpError::Refused: return "Refused";
    case HttpError::Invalid: return "Invalid";
  }
  // Reached only by a value outside the enumeration; the switch has no default, so compilers can
  // warn about a missing case.
  return "Unknown";
}

std::string_view HttpReasonPhrase(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
  }
}

std::optional<int64_t> ParseHttpDate(std::string_view text) {
  // curl_getdate needs a null-terminated string, which a view does not promise.
  std::string copy(text);
  time_t t = curl_getdate(copy.c_str(), nullptr);
  if (t == -1) return std::nullopt;
  return static_cast<int64_t>(t);
}

std::string FormatHttpDate(int64_t unixSeconds) {
  time_t t = static_cast<time_t>(unixSeconds);
  std::tm tm{};
  // The reentrant form, because worker threads format dates at the same time and gmtime shares one
  // static buffer.
  gmtime_r(&t, &tm);
  // Spelled out rather than through strftime, whose day and month names follow the locale.
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buffer[64];
  // For 784111777 tm_wday is 0, tm_mon 10 and tm_year 94, which gives "Sun, 06 Nov 1994 08:49:37
  // GMT".
  int n = std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[tm.tm_wday],
                        tm.tm_mday, kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

}  // namespace engine
