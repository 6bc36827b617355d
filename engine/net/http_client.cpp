/*
 * Runs HTTP exchanges on libcurl, each with its own easy and multi handle, on the thread that
 * calls Perform. Start and RunJob move work to the pool and post its completion to a queue that
 * Poll drains, so by default callers see outcomes on the polling thread. During an exchange
 * libcurl's callbacks fill an Exchange object while DriveTransfer pumps the multi handle and
 * checks cancellation and time-outs; ResultOf folds both into one HttpResult. Tokens of started
 * work stay in running_ under mutex_ until the work ends, so that the destructor can cancel it.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Large receive buffers keep the loopback throughput close to what the network gives.
constexpr long kReceiveBufferBytes = 256 * 1024;
// Applies when a request's maxRedirects is negative; a value of 0 is passed on as it is and allows
// no redirect.
constexpr int kMaxRedirects = 5;
// The longest sleep between two checks in DriveTransfer: an idle time-out of 0.3 s may be noticed
// at about 0.4 s. A cancel does not wait for it, because the token's wakeup interrupts the poll.
constexpr int kPollMilliseconds = 100;

// Clients may be built on several threads, but libcurl's global set-up has to run once, before its
// other calls.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// 304 is left out on purpose: it is a final answer that the caller must see.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The state of one exchange, shared by libcurl's callbacks and the transfer loop.
struct Exchange {
  // Holds references only, so the request, handlers and token must outlive the exchange; Perform
  // keeps them alive by blocking until the transfer ends.
  Exchange(const HttpRequest& r, const HttpHandlers& h, const CancelToken& c) : request(r), handlers(h), cancel(c) {}
  const HttpRequest& request;
  const HttpHandlers& handlers;
  const CancelToken& cancel;
  HttpResponse head;
  // Set by the blank line that ends a head with status 200 or above; from then on the response
  // time-out no longer applies.
  bool headComplete = false;
  bool skippingRedirectBody = false;
  bool headDelivered = false;
  // libcurl reports a handler's refusal as a plain write error; this flag lets ResultOf tell it
  // from a broken connection.
  bool refused = false;
  int64_t bodyBytes = 0;
  SteadyClock::time_point lastActivity = SteadyClock::now();

  // Hands the head to the caller once; false when the caller refused it.
  bool DeliverHead() {
    // Later calls repeat the first verdict without calling onResponse again, so both OnBodyData
    // and ResultOf may call this.
    if (headDelivered) return !refused;
    headDelivered = true;
    // HTTP/2 status lines carry no reason phrase, so the standard one is filled in before the
    // handler sees the head.
    if (head.reason.empty()) head.reason = std::string(HttpReasonPhrase(head.status));
    if (handlers.onResponse && !handlers.onResponse(head)) refused = true;
    return !refused;
  }
};

// libcurl calls this for each header line, including the status line and the blank line that ends
// a head. The data is not null-terminated, hence the view with an explicit length. Returning the
// full size tells libcurl to go on.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto& ex = *static_cast<Exchange*>(user);
  size_t total = size * count;
  ex.lastActivity = SteadyClock::now();
  std::string_view line(data, total);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    // A new status line starts a new head: interim (1xx) and redirect heads are replaced.
    ex.head = HttpResponse{};
    ex.headComplete = false;
    ex.skippingRedirectBody = false;
    size_t space = line.find(' ');
    if (space != std::string_view::npos) {
      // For "HTTP/1.1 404 Not Found" the digits build 4, 40, 404; the space after them then marks
      // the start of the reason "Not Found".
      std::string_view rest = line.substr(space + 1);
      int status = 0;
      size_t i = 0;
      while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && i < 3) status = status * 10 + (rest[i++] - '0');
      ex.head.status = status;
      if (i < rest.size() && rest[i] == ' ') ex.head.reason = std::string(rest.substr(i + 1));
    }
    return total;
  }
  if (line.empty()) {
    // An interim head such as 100 leaves this false, so it neither stops the response time-out nor
    // counts as an answer.
    ex.headComplete = ex.head.status >= 200;
    // Without a Location header libcurl has nothing to follow, so such a 3xx stays the final
    // answer and its body goes to the caller.
    if (ex.headComplete && ex.request.followRedirects && IsRedirect(ex.head.status) && ex.head.Header("Location"))
      ex.skippingRedirectBody = true;
    return total;
  }
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) return total;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  ex.head.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  return total;
}

// Passes one piece of the body on. Returning 0 for a non-empty piece makes libcurl abort the
// transfer with a write error, which ResultOf turns into Cancelled or Refused.
size_t OnBodyData(char* data, size_t size, size_t count, void* user) {
  auto& ex = *static_cast<Exchange*>(user);
  size_t total = size * count;
  ex.lastActivity = SteadyClock::now();
  // Tested before DeliverHead, so that the one onResponse call is not spent on a redirect that is
  // about to be followed.
  if (ex.skippingRedirectBody) return total;
  if (ex.cancel.IsCancelled()) return 0;
  if (!ex.DeliverHead()) return 0;
  if (ex.handlers.onData && !ex.handlers.onData(std::string_view(data, total))) {
    ex.refused = true;
    return 0;
  }
  // Counted after the handler has accepted the piece, so a refused piece is not part of bodyBytes.
  ex.bodyBytes += static_cast<int64_t>(total);
  // The handler may have blocked (a throttle pause); that time is not idle time of the peer.
  ex.lastActivity = SteadyClock::now();
  return total;
}

// The default covers connections cut mid-way, exceeded redirect limits and the write errors the
// callbacks provoke; ResultOf checks for cancellation and refusal before it comes here.
HttpError ClassifyCurlError(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpError::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
      return HttpError::Connect;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpError::Invalid;
    default: return HttpError::Transfer;
  }
}

// The caller owns the returned list, which is null when nothing was added. libcurl reads it during
// the transfer, so it may be freed only afterwards; the strings themselves are copied on append,
// so the local lines may go.
curl_slist* BuildHeaders(const HttpRequest& request) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    std::string line = name + ": " + value;
    list = curl_slist_append(list, line.c_str());
  }
  // Sent as a plain header: libcurl's own time condition would also drop a 200 body whose
  // Last-Modified is older than the given time, and the caller must see that body.
  if (request.ifModifiedSince) {
    std::string line = "If-Modified-Since: " + FormatHttpDate(*request.ifModifiedSince);
    list = curl_slist_append(list, line.c_str());
  }
  if (!request.keepAlive) list = curl_slist_append(list, "Connection: close");
  if (request.postBody) {
    if (!request.contentType.empty()) {
      std::string line = "Content-Type: " + request.contentType;
      list = curl_slist_append(list, line.c_str());
    }
    // libcurl would otherwise hold larger bodies back for a "100 Continue" that not every server sends.
    list = curl_slist_append(list, "Expect:");
  }
  return list;
}

// libcurl keeps bare pointers to the exchange, the error buffer, the header list and the post
// body, so all of them must stay alive until the easy handle is cleaned up.
void ConfigureEasy(CURL* easy, const HttpRequest& request, Exchange& ex, char* errorBuffer, curl_slist* headers) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  if (request.postBody) {
    // The body is not copied: the request outlives the exchange.
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.postBody->data());
    // The explicit size lets a body contain zero bytes; without it libcurl would measure the body
    // with strlen.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  // Exchanges run on worker threads, where libcurl must not use signals for its time-outs.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Another scheme ends with CURLE_UNSUPPORTED_PROTOCOL, reported as Invalid. The next option
  // applies the same limit to redirect targets, so a server cannot send the client to a file URL.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS,
                   static_cast<long>(request.maxRedirects < 0 ? kMaxRedirects : request.maxRedirects));
  // Certificate and host-name checks stay on; the client offers no way to turn them off.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &ex);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBodyData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &ex);
  if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  std::string range;
  if (request.rangeStart) {
    // An offset of 1000 becomes "1000-", which libcurl sends as "Range: bytes=1000-".
    range = std::to_string(*request.rangeStart) + "-";
    curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());  // copied by libcurl
  }
  if (!request.keepAlive) curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  if (request.connectTimeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
  if (request.totalTimeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutSeconds * 1000));
}

HttpResult Failure(HttpError error, std::string text) {
  HttpResult result;
  result.error = error;
  result.errorText = std::move(text);
  return result;
}

// How the transfer loop ended: libcurl's code once it reported the transfer done, or a failure
// of our own (cancelled, timed out, a broken multi handle).
struct TransferOutcome {
  // Meaningful only while error is None; the failures of our own leave it at CURLE_OK.
  CURLcode code = CURLE_OK;
  HttpError error = HttpError::None;
  std::string text;
};

// Drives the transfer until libcurl reports it done, it is cancelled or a time-out passes.
TransferOutcome DriveTransfer(CURLM* multi, const HttpRequest& request, Exchange& ex,
                              const CancelToken& cancel) {
  SteadyClock::time_point start = SteadyClock::now();
  ex.lastActivity = start;
  // The order of the checks matters: a transfer that finishes in this round is reported as done
  // even if a time-out has just passed as well.
  for (;;) {
    int running = 0;
    CURLMcode mc = curl_multi_perform(multi, &running);
    if (mc != CURLM_OK) return {CURLE_OK, HttpError::Transfer, curl_multi_strerror(mc)};
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
      if (msg->msg == CURLMSG_DONE) return {msg->data.result, HttpError::None, {}};
    if (cancel.IsCancelled()) return {CURLE_OK, HttpError::Cancelled, "cancelled"};
    // Measured from the start of the transfer, so resolving and connecting count too.
    if (request.responseTimeoutSeconds > 0 && !ex.headComplete &&
        SecondsSince(start) > request.responseTimeoutSeconds)
      return {CURLE_OK, HttpError::TimedOut, "no response within the time-out"};
    if (request.idleTimeoutSeconds > 0 && SecondsSince(ex.lastActivity) > request.idleTimeoutSeconds)
      return {CURLE_OK, HttpError::TimedOut, "no byte received within the idle time-out"};
    // Sleeps until a socket is ready, the token's wakeup fires or the interval is over; without it
    // the loop would spin.
    curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
}

// The result of an ended exchange: our own failure first, then a cancellation, a refusal by the
// receiver and libcurl's code.
HttpResult ResultOf(const TransferOutcome& outcome, Exchange& ex, const CancelToken& cancel,
                    const char* errorBuffer) {
  HttpResult result;
  // A cancel seen inside OnBodyData surfaces as a libcurl write error, so libcurl's code is looked
  // at last; otherwise it would be reported as Transfer.
  if (outcome.error != HttpError::None) {
    result = Failure(outcome.error, outcome.text);
  } else if (cancel.IsCancelled()) {
    result = Failure(HttpError::Cancelled, "cancelled");
  } else if (ex.refused) {
    result = Failure(HttpError::Refused, "stopped by the receiver");
  } else if (outcome.code != CURLE_OK) {
    result = Failure(ClassifyCurlError(outcome.code),
                     errorBuffer[0] ? errorBuffer : curl_easy_strerror(outcome.code));
  }
  // A complete answer without a body (304, 416, an empty file) still reaches onResponse.
  if (result.error == HttpError::None && ex.headComplete && !ex.DeliverHead())
    result = Failure(HttpError::Refused, "stopped by the receiver");
  if (ex.head.reason.empty()) ex.head.reason = std::string(HttpReasonPhrase(ex.head.status));
  // Filled in for failures too: a connection cut mid-body still shows status 200 and the bytes
  // passed on so far.
  result.response = ex.head;
  result.bodyBytes = ex.bodyBytes;
  return result;
}

}  // namespace

HttpClient::HttpClient(int workerCount) {
  InitCurlOnce();
  workers_ = std::make_unique<WorkerPool>(workerCount);
}

HttpClient::~HttpClient() {
  {
    // The lock is released before the wait below: a finishing worker needs mutex_ in Untrack, and
    // holding it here would deadlock.
    std::lock_guard lock(mutex_);
    for (auto& [id, token] : running_) token.Cancel();
  }
  // Waits for the workers while queue_, mutex_ and running_ still exist, since the jobs use all
  // three through their captured this.
  workers_.reset();
}

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

HttpResult HttpClient::Perform(const HttpRequest& request, const HttpHandlers& handlers, const CancelToken& cancel) {
  if (cancel.IsCancelled()) return Failure(HttpError::Cancelled, "cancelled before the start");
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (!easy || !multi) {
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    return Failure(HttpError::Invalid, "libcurl could not be initialised");
  }
  Exchange ex{request, handlers, cancel};
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = BuildHeaders(request);
  ConfigureEasy(easy, request, ex, errorBuffer, headers);
  curl_multi_add_handle(multi, easy);
  // The callback holds the bare multi handle, so it is cleared after the transfer and before the
  // handle is cleaned up.
  cancel.SetWakeup([multi] { curl_multi_wakeup(multi); });
  TransferOutcome outcome = DriveTransfer(multi, request, ex, cancel);
  cancel.SetWakeup(nullptr);
  HttpResult result = ResultOf(outcome, ex, cancel, errorBuffer);
  // The easy handle leaves the multi handle before either is cleaned up, and the header list goes
  // last because the easy handle points to it.
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  curl_slist_free_all(headers);
  return result;
}

// Called before Submit, so work still waiting for a free worker is cancelled by the destructor as
// well.
int HttpClient::Track(const CancelToken& cancel) {
  std::lock_guard lock(mutex_);
  int id = ++nextId_;
  running_.emplace(id, cancel);
  return id;
}

void HttpClient::Untrack(int id) {
  std::lock_guard lock(mutex_);
  running_.erase(id);
}

void HttpClient::Start(HttpRequest request, HttpHandlers handlers, CancelToken cancel, bool completeOnWorker) {
  int id = Track(cancel);
  workers_->Submit([this, id, request = std::move(request), handlers = std::move(handlers), cancel,
                    completeOnWorker]() mutable {
    HttpResult result = Perform(request, handlers, cancel);
    Untrack(id);
    // Nothing is posted without a completion handler, so such an exchange does not count in Poll's
    // return value.
    if (!handlers.onComplete) return;
    if (completeOnWorker) {
      handlers.onComplete(result);
    } else {
      // The item owns the handler and the result, because the worker's copies are gone by the time
      // the queue is drained.
      queue_.Post([done = std::move(handlers.onComplete), result = std::move(result)] { done(result); });
    }
  });
}

// The token is made here and reaches only the work and running_, so the caller cannot cancel the
// job. Work that ends early after a cancel still has onMainThread posted.
void HttpClient::RunJob(std::function<void(const CancelToken&)> work, std::function<void()> onMainThread) {
  CancelToken cancel;
  int id = Track(cancel);
  workers_->Submit([this, id, cancel, work = std::move(work), onMainThread = std::move(onMainThread)]() mutable {
    work(cancel);
    Untrack(id);
    if (onMainThread) queue_.Post(std::move(onMainThread));
  });
}

void HttpClient::Post(std::function<void()> work) { queue_.Post(std::move(work)); }

int HttpClient::Poll() { return queue_.Drain(); }

int HttpClient::WaitAndPoll(double maxSeconds) { return queue_.WaitAndDrain(maxSeconds); }

}  // namespace engine
