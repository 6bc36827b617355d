#pragma once
// What the cloud archive needs of HTTP: the device's network reachability and one POST whose
// reply is collected whole. The engine's HTTP layer offers no POST yet, so the archive talks
// through this interface; the application installs the implementation (GameDataHost).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

std::string_view NetworkReachabilityName(NetworkReachability reachability);

struct ArchiveHttpReply {
  // False when the exchange never completed (a time-out, a cut connection).
  bool isDone = false;
  bool isNetworkError = false;
  // An HTTP error status (400 and up).
  bool isHttpError = false;
  int64_t responseCode = 0;
  std::string error;
  // None when no reply body was collected.
  std::optional<std::string> body;
};

class IArchiveTransport {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;
  virtual ~IArchiveTransport() = default;
  virtual NetworkReachability Reachability() = 0;
  // Starts the POST; onDone runs once, on the main thread, when it has ended.
  virtual void Post(const std::string& url, const Headers& headers, std::string body, int32_t timeoutSeconds,
                    std::function<void(ArchiveHttpReply)> onDone) = 0;
};
