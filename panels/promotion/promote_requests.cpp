/*
 * Runs the promotion client's HTTP exchanges as coroutines that wait for the transfer and then
 * hand on the result. Requests::RequestInfo computes the signature and passes the post to
 * CommonRequests::RequestInfo, which sends it and gives the reply to the reader. RequestImage
 * downloads under the shared limits, decodes through DecodePicture and hands the picture to its
 * callback. Failures end in a log line and not in an exception, so a caller that must know the
 * outcome of a post passes the `succeeded` flag.
 */
#include "panels/promotion/promote_requests.h"

#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/time.h"
#include "engine/native/network_reachability.h"
#include "engine/net/capped_get.h"
#include "engine/render/texture_2d.h"
#include "foundation/crypt_utils.h"
#include "foundation/invariant.h"
#include "panels/promotion/promote_manager.h"
#include "platform/analytics/analytics_http.h"

namespace MoreGame {

// A missing file is not valid. An age of exactly 24 hours still is, and so is a write time ahead
// of the clock, since its age is negative.
bool G::IsCacheValid(const std::string& path) {
  std::optional<double> written = engine::LastWriteTimeSeconds(path);
  return written && engine::Time::WallClockSeconds() - *written <= kCacheSeconds;
}

}  // namespace MoreGame

namespace OSTREL {

DownloadLimits CommonRequests::limits;

namespace {

bool Reachable() {
  return engine::Network::InternetReachability() != engine::NetworkReachability::NotReachable;
}

std::string FailureLine(const std::string& url, int64_t code, const std::string& error, const std::string& reply) {
  return url + "  \n< " + std::to_string(code) + "  <- MOREGAME: " + error + " " + reply;
}

}  // namespace

// The texts are taken by value because the routine goes on after the caller's own strings may be
// gone. `succeeded` is written only on success, so the caller must start it as false.
engine::Routine CommonRequests::RequestInfo(std::string url, std::string body, std::string signName,
                                            std::string signValue, ReplyReader callback,
                                            std::shared_ptr<bool> succeeded) {
  if (!Reachable()) {
    PromoteManager::LogError("Internet not reachable!");
    co_return;
  }
  engine::HttpRequest request;
  request.url = url;
  request.postBody = body;
  request.contentType = "application/json;charset=utf-8";
  request.maxRedirects = kMaxRedirects;
  request.totalTimeoutSeconds = kTimeoutSeconds;
  request.connectTimeoutSeconds = kTimeoutSeconds;
  if (!signValue.empty()) request.headers.emplace_back(signName, signValue);
  auto exchange = AnalyticsExchange::Start(std::move(request));
  co_await AnalyticsExchange::Finished(exchange);
  if (!exchange->Succeeded()) {
    PromoteManager::LogError(
        FailureLine(url, exchange->result.response.status, exchange->ErrorText(), exchange->body));
    co_return;
  }
  // Set before the reply is read: it speaks for the transfer, and an error text from the reader
  // does not take it back.
  if (succeeded) *succeeded = true;
  if (exchange->body.empty() || !callback) co_return;
  std::string error = callback(exchange->body);
  if (!error.empty()) PromoteManager::LogError(url + "\n-> " + error + "\n\n" + exchange->body);
}

engine::Texture2D* CommonRequests::DecodePicture(const std::string& bytes) {
  auto* picture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32, false);
  if (!picture->LoadImage(bytes)) {
    // No one else has this pointer yet, so a failed decode must destroy the texture here.
    engine::Object::DestroyImmediate(picture);
    return nullptr;
  }
  return picture;
}

engine::Routine CommonRequests::RequestImage(std::string url, ImageCallback callback) {
  if (!Reachable()) {
    PromoteManager::LogError("Internet not reachable!");
    co_return;
  }
  if (url.empty()) {
    PromoteManager::LogWarning("You are request a null/empty url of image!");
    co_await engine::NextFrame{};
    co_return;
  }
  auto get = engine::CappedGet::Start(url, limits.pictureBytes, limits.pictureSeconds, kMaxRedirects);
  co_await engine::CappedGet::Finished(get);
  if (!get->Succeeded()) {
    PromoteManager::LogWarning(FailureLine(url, get->result.response.status, get->ErrorText(), ""));
    co_return;
  }
  engine::Texture2D* picture = DecodePicture(get->body);
  if (!picture) {
    PromoteManager::LogError(url + "\n-> not a picture");
    co_return;
  }
  // Such a picture is dropped without a log line or a callback: a width of 64 is dropped and 65 is
  // handed over. The height is not looked at.
  if (picture->Width() <= 64) {
    engine::Object::DestroyImmediate(picture);
    co_return;
  }
  if (callback)
    callback(picture, url);
  else
    engine::Object::DestroyImmediate(picture);
}

// The order matters: body {"a":1} with key "k" hashes the text {"a":1}k.
std::string Requests::GetSignValue(const std::string& appKey, const std::string& body) {
  return Invariant::ToLower(CryptUtils::Md5(body + appKey));
}

engine::Routine Requests::RequestInfo(std::string url, std::string body, CommonRequests::ReplyReader callback,
                                      std::string appKey, std::shared_ptr<bool> succeeded) {
  std::string signName, signValue;
  if (!appKey.empty()) {
    // The signature has to be taken before `body` is moved into the post below. With an empty key
    // `signValue` stays empty, and the post then carries no header.
    signValue = GetSignValue(appKey, body);
    signName = "sign";
    PromoteManager::Log("KEY: " + signValue + "  <-  " + body);
  }
  engine::Routine post = CommonRequests::RequestInfo(std::move(url), std::move(body), std::move(signName),
                                                     std::move(signValue), std::move(callback), std::move(succeeded));
  co_await std::move(post);
}

}  // namespace OSTREL
