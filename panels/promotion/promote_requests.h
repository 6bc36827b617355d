#pragma once
// The promotion library's small HTTP layer: JSON posts to the cross-promotion service and the
// report endpoint (5 s time-out, one redirect, an optional "sign" header), and picture downloads
// with a size cap. Every routine logs its failures through the promotion log and calls its
// callback only with a usable answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace engine {
class Texture2D;
}

namespace MoreGame {

// Shared waits and the picture cache's age rule.
struct G {
  static constexpr float FiveSeconds = 5.0f;
  static constexpr float TenSeconds = 10.0f;
  static constexpr double kCacheSeconds = 24.0 * 3600.0;
  // The file exists and was written at most 24 hours ago.
  static bool IsCacheValid(const std::string& path);
};

}  // namespace MoreGame

namespace OSTREL {

// What a download from the service's addresses may take: pictures 4 MB in 5 s, videos 50 MB in
// 60 s.
struct DownloadLimits {
  int64_t pictureBytes = 4 << 20;
  double pictureSeconds = 5.0;
  int64_t videoBytes = 50 << 20;
  double videoSeconds = 60.0;
};

class CommonRequests {
 public:
  static constexpr double kTimeoutSeconds = 5.0;
  static constexpr int kMaxRedirects = 1;

  // The caps and time-outs of the downloads from the service's addresses (tests set small ones).
  static DownloadLimits limits;

  // Reads a non-empty reply; a non-empty answer is an error of the reply, logged with it.
  using ReplyReader = std::function<std::string(const std::string& reply)>;
  using ImageCallback = std::function<void(engine::Texture2D* picture, const std::string& url)>;

  // `succeeded` (when given) is set once an answer of 2xx arrived.
  static engine::Routine RequestInfo(std::string url, std::string body, std::string signName, std::string signValue,
                                     ReplyReader callback, std::shared_ptr<bool> succeeded = nullptr);
  // Pictures of 64 pixels' width or less are ignored. The picture handed over is the callback's.
  static engine::Routine RequestImage(std::string url, ImageCallback callback);
  // Decodes PNG bytes into a new picture; none (logged by the caller) for bytes that are not one.
  static engine::Texture2D* DecodePicture(const std::string& bytes);
};

class Requests {
 public:
  // The lower-case hexadecimal MD5 of the body followed by the key.
  static std::string GetSignValue(const std::string& appKey, const std::string& body);
  // Signed with a "sign" header when `appKey` is not empty.
  static engine::Routine RequestInfo(std::string url, std::string body, CommonRequests::ReplyReader callback,
                                     std::string appKey, std::shared_ptr<bool> succeeded = nullptr);
};

}  // namespace OSTREL
