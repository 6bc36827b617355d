/*
 * Moves the game's progress between local storage and the archive service. An upload packs the
 * progress, puts it in an enciphered JSON request and posts it in a routine that retries; a
 * download posts a request without progress and unpacks what the reply holds. Both go through Post
 * and HandleResponseData, so a callback can run for several failed attempts before a success.
 * OnInit needs the preferences and persistent file utilities registered first, since it gives them
 * their path provider. The root path is worked out once and kept until ResetRootPath.
 */
#include "state/archive_manager.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/crypt_utils.h"
#include "state/archive_data_setting.h"
#include "state/archive_path_provider.h"
#include "state/archive_utils.h"
#include "state/game_data_host.h"
#include "state/game_events.h"
#include "state/i_prefs.h"
#include "state/json_parser.h"
#include "state/zip_parser.h"

namespace {

constexpr const char* kTag = "ArchiveManager";
constexpr const char* kDefaultRoot = "game";
constexpr std::string_view kPostUnreachable = "Post 网络不通:";
constexpr int kNotFound = 404;

// A JSON value as text: a string as itself, anything else in its compact form.
std::string JsonText(const nlohmann::json& value) {
  // dump() would keep the quotes of a string; this way a code sent as 0 or as "0" gives the same
  // text.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// "update_time": whole seconds, truncated toward zero, kept inside the 32-bit range.
int32_t UpdateTime() {
  // Casting a double beyond the int range is undefined, so both limits are tested before the cast.
  // 1700000000.9 becomes 1700000000.
  const double seconds = std::trunc(ArchiveManager::NowTotalSeconds());
  if (seconds >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (seconds <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(seconds);
}

// What a failed exchange reports: the network's reason, or the status line of an error answer.
// Neither carries the reply's body.
std::string FailureText(const GameDataHost::Reply& reply) {
  const engine::HttpResult& result = reply.result;
  if (result.error == engine::HttpError::Refused)
    return "the reply is larger than " + std::to_string(GameDataHost::kMaxReplyBytes) + " bytes";
  // Past this line the exchange itself worked, so the failure is the HTTP status, as in "HTTP/1.1
  // 500" followed by the reason.
  if (!result.Ok()) return result.errorText;
  return "HTTP/1.1 " + std::to_string(result.response.status) + " " + result.response.reason;
}

std::string& StoredRootPath() {
  static std::string path;
  return path;
}

}  // namespace

// The path is built on the first call and ends with "/", but the folder is checked on every call,
// so one deleted in between is created again. The result refers to the cached string itself:
// ResetRootPath empties it for a caller that still holds the reference.
const std::string& ArchiveManager::RootPath() {
  std::string& root = StoredRootPath();
  if (root.empty()) {
    std::string name = ArchiveDataSetting::Get().archiveRoot;
    // The name becomes a folder: it must stay inside the persistent data path.
    if (!engine::IsPlainName(name)) {
      engine::Log::Error(engine::Tagged(
          kTag, "archiveRoot '" + name + "' is not a plain folder name; using '" + kDefaultRoot + "'"));
      name = kDefaultRoot;
    }
    root = engine::Application::PersistentDataPath() + "/" + name + "/";
  }
  // The error_code overloads report failure without throwing. If the folder cannot be made, the
  // error is logged and the path is still returned.
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    std::filesystem::create_directories(root, ec);
    if (ec) engine::Log::Error(engine::Tagged(kTag, "cannot create " + root + ": " + ec.message()));
  }
  return root;
}

// The next RootPath call reads the setting and the persistent data path afresh.
void ArchiveManager::ResetRootPath() { StoredRootPath().clear(); }

void ArchiveManager::OnInit() {
  _instance = this;
  auto* prefs = GetUtility<IPrefs>();
  if (prefs == nullptr) throw std::logic_error("[ArchiveManager]注册需在[IPrefs]之后");
  _persistentFileTool = GetUtility<IPersistentFile>();
  if (_persistentFileTool == nullptr) throw std::logic_error("[ArchiveManager]注册需在[IPersistentFile]之后");
  // Both utilities share one provider, so they resolve their paths by the same rules.
  auto provider = std::make_shared<ArchivePathProvider>();
  prefs->SetPathProvider(provider);
  _persistentFileTool->SetPathProvider(provider);
}

void ArchiveManager::OnDeinit() {
  // Another manager may have taken over _instance since; clearing it only when it is this one
  // keeps that manager reachable.
  if (_instance == this) _instance = nullptr;
}

std::pair<std::vector<IManagedModel*>, std::vector<IManagedCollectionDataModel*>>
ArchiveManager::GetAllModels() {
  // The scan happens once, so a model registered after the first call is not listed. A model with
  // both interfaces goes into the first list only.
  if (!modelsListed_) {
    modelsListed_ = true;
    for (engine::arch::IModel* model : GetArchitecture()->GetAllModels()) {
      if (auto* managed = dynamic_cast<IManagedModel*>(model))
        _managedModels.push_back(managed);
      else if (auto* collection = dynamic_cast<IManagedCollectionDataModel*>(model))
        _managedCollectionModels.push_back(collection);
    }
  }
  return {_managedModels, _managedCollectionModels};
}

double ArchiveManager::NowTotalSeconds() { return engine::Time::WallClockSeconds(); }

std::optional<std::string> ArchiveManager::ComposeData() {
  // No value means that packing failed, which stops the upload.
  switch (ArchiveDataSetting::Get().dataType) {
    case DataType::binary: {
      std::optional<std::string> zip = ZipParser::CompactZip();
      if (!zip) return std::nullopt;
      // Zip bytes are not valid UTF-8 and dump() would throw on them, so they travel as Base64,
      // four characters for each three bytes.
      return CryptUtils::ToBase64(*zip);
    }
    case DataType::json:
      return JsonParser::CompactJson();
  }
  return std::string();
}

std::optional<std::string> ArchiveManager::GetRequestData(const std::string& userId,
                                                          const std::string& channel,
                                                          const std::string& deviceId, int32_t loginState,
                                                          const std::string& data) {
  const ArchiveDataSetting& settings = ArchiveDataSetting::Get();
  // The ordered type writes the keys in the order they are added; the plain json type would sort
  // them.
  nlohmann::ordered_json request;
  request["player_id"] = userId;
  request["account_source"] = loginState;
  request["channel"] = channel;
  request["game_id"] = settings.gameId;
  if (!deviceId.empty()) request["device_id"] = deviceId;
  // A download passes empty data, so its request carries only the identity fields.
  if (!data.empty()) {
    request["progress"] = data;
    request["update_time"] = UpdateTime();
    // The name comes from the same setting that ComposeData packed by, so whoever unpacks the
    // progress can pick the matching parser.
    request["type"] = std::string(DataTypeName(settings.dataType).value_or(""));
  }
  std::optional<std::string> body =
      CryptUtils::Encrypt(request.dump(), settings.pw, settings.iv, CryptUtils::EncryptType::T);
  if (!body) Utils::LogError("the request cannot be enciphered: check the length of the archive key and IV");
  return body;
}

std::optional<engine::RoutineHandle> ArchiveManager::UploadData(
    const std::string& userId, const std::string& channel, const std::string& deviceId, int32_t loginState,
    int32_t timeout, int32_t retryMax, float retryInterval, OnFinished onFinished) {
  // Packing and enciphering finish before the routine starts, so every retry sends the same
  // snapshot. When either fails, no routine exists and onFinished is not called.
  std::optional<std::string> data = ComposeData();
  if (!data) {
    Utils::LogError("the progress cannot be packed; nothing was uploaded");
    return std::nullopt;
  }
  std::optional<std::string> body = GetRequestData(userId, channel, deviceId, loginState, *data);
  if (!body) return std::nullopt;
  OnFinished callback = [onFinished = std::move(onFinished)](bool success, const std::string& message,
                                                             const std::optional<ArchiveData>& archive) {
    if (success) Utils::Log("上传后台成功");
    if (onFinished) onFinished(success, message, archive);
  };
  return GameDataHost::Instance()->StartCoroutine(Post(ArchiveDataSetting::Get().uploadUrl, std::move(*body),
                                                       std::move(callback), timeout, retryMax, 0,
                                                       retryInterval));
}

std::optional<engine::RoutineHandle> ArchiveManager::DownloadData(const std::string& userId,
                                                                  const std::string& channel,
                                                                  int32_t loginState, int32_t timeout,
                                                                  int32_t retryMax, float retryInterval,
                                                                  OnFinished onFinished) {
  // The device id is left empty, which keeps "device_id" out of the request.
  std::optional<std::string> body = GetRequestData(userId, channel, "", loginState, "");
  if (!body) return std::nullopt;
  OnFinished callback = [onFinished = std::move(onFinished)](bool success, const std::string& message,
                                                             const std::optional<ArchiveData>& archive) {
    // The caller hears of the result before the progress is unpacked. Code that needs the restored
    // models must wait for the event DecomposeData sends.
    if (onFinished) onFinished(success, message, archive);
    // A success without an archive means that the service holds no data for this player.
    if (!success || !archive) return;
    Utils::Log("获取数据成功，时间为：" + archive->update_time);
    // The routine may outlive the container that started it.
    if (ArchiveManager* manager = Instance()) manager->DecomposeData(*archive);
  };
  return GameDataHost::Instance()->StartCoroutine(Post(ArchiveDataSetting::Get().downloadUrl,
                                                       std::move(*body), std::move(callback), timeout,
                                                       retryMax, 0, retryInterval));
}

// The parameters are taken by value because the routine runs on after its caller has returned;
// references could dangle at the first co_await. A negative retryMax retries without end. Counting
// from 0, a retryMax of 2 allows three attempts, and each failed one reaches the callback.
engine::Routine ArchiveManager::Post(std::string url, std::string bytes, OnFinished callback, int32_t timeout,
                                     int32_t retryMax, int32_t currentRetryCount, float retryInterval) {
  // One pass per attempt; looping in place of a nested routine per retry keeps an endless retry
  // from piling up routines.
  for (int32_t attempt = currentRetryCount;; ++attempt) {
    const NetworkReachability reachability = GameDataHost::Reachability();
    if (reachability == NetworkReachability::NotReachable) {
      // Being offline counts as an attempt: it is reported, then waits and uses up a retry like a
      // failed request.
      HandleResponseData(false,
                         std::string(kPostUnreachable) + std::string(NetworkReachabilityName(reachability)),
                         callback);
    } else {
      engine::HttpRequest request;
      request.url = url;
      request.postBody = bytes;
      request.contentType = "application/json";
      request.headers = {{"game_id", std::to_string(ArchiveDataSetting::Get().gameId)}};
      // Zero or a negative timeout leaves the request's own default in place.
      if (timeout > 0) request.totalTimeoutSeconds = timeout;
      // The lambda below holds its own shared pointer, so the reply stays alive while the routine
      // is suspended.
      std::shared_ptr<const GameDataHost::Reply> reply = GameDataHost::Instance()->Send(std::move(request));
      // Named, not a temporary of the await expression: g++ 12 destroys such temporaries twice.
      engine::WaitUntil replied{[reply] { return reply->done; }};
      co_await std::move(replied);
      const engine::HttpResult& result = reply->result;
      if (result.Ok() && result.response.status < 400) {
        // An HTTP success ends the routine even if the handler then finds the body undecipherable
        // or its code not 0. Only network and HTTP failures are retried.
        HandleResponseData(true, reply->body, callback);
        co_return;
      }
      HandleResponseData(false, FailureText(*reply), callback);
      // A missing address will not appear by asking again, so 404 ends the routine whatever
      // retryMax says.
      if (result.response.status == kNotFound) co_return;
    }
    co_await engine::WaitForSeconds{retryInterval};
    // Tested after the wait, so the routine stays alive for one more interval after its last
    // failed attempt.
    if (retryMax >= 0 && attempt >= retryMax) co_return;
  }
}

// Each path calls the callback once: failure with a message, success without an archive, or
// success with one. A null callback is allowed.
void ArchiveManager::HandleResponseData(bool isSucceed, const std::string& msgOrData,
                                        const OnFinished& callback) {
  auto fail = [&callback](const std::string& message) {
    if (callback) callback(false, message, std::nullopt);
  };
  if (!isSucceed) {
    Utils::LogError(msgOrData);
    fail(msgOrData);
    return;
  }
  const ArchiveDataSetting& settings = ArchiveDataSetting::Get();
  std::optional<std::string> text =
      CryptUtils::Decrypt(msgOrData, settings.pw, settings.iv, CryptUtils::EncryptType::T);
  if (!text) {
    const std::string message =
        "the reply cannot be deciphered (" + std::to_string(msgOrData.size()) + " bytes)";
    Utils::LogError(message);
    fail(message);
    return;
  }
  // With exceptions turned off, malformed text gives a discarded value. That is not an object, so
  // it is handled below as a reply without a code.
  const nlohmann::json reply = nlohmann::json::parse(*text, nullptr, false);
  const bool hasCode = reply.is_object() && reply.contains("code");
  const std::string code = hasCode ? JsonText(reply["code"]) : std::string();
  if (!hasCode || code != "0") {
    // The reply may carry the player's data: only its code and length reach the log.
    Utils::LogError("请求失败：code " + (hasCode ? code : std::string("none")) + ", " +
                    std::to_string(text->size()) + " bytes");
    // The callback gets the whole deciphered text, unlike the log.
    fail(*text);
    return;
  }
  const auto data = reply.find("data");
  // Missing, null and "" all count as no data. An empty object does not, since its text is "{}";
  // it gives an archive with an empty progress, which DecomposeData refuses.
  if (data == reply.end() || data->is_null() || JsonText(*data).empty()) {
    if (callback) callback(true, "", std::nullopt);
    return;
  }
  // Fields absent from the reply keep their defaults, so an archive without a "type" is read as
  // json.
  ArchiveData archive;
  if (data->is_object()) {
    if (data->contains("progress")) archive.progress = JsonText((*data)["progress"]);
    if (data->contains("device_id")) archive.device_id = JsonText((*data)["device_id"]);
    if (data->contains("update_time")) archive.update_time = JsonText((*data)["update_time"]);
    if (data->contains("type")) {
      // An unknown name still reaches the callback as an archive; DecomposeData is what refuses to
      // unpack it.
      archive.dataType = ParseDataType(JsonText((*data)["type"])).value_or(kUnknownDataType);
      if (archive.dataType == kUnknownDataType)
        Utils::LogError("the archive data names a type this version does not know");
    }
  }
  if (callback) callback(true, "", archive);
}

bool ArchiveManager::DecomposeData(const ArchiveData& data) {
  // An empty progress restores nothing; unpacking it would only clear the preferences.
  if (data.progress.empty()) {
    Utils::LogError("the archive data holds no progress; nothing was unpacked");
    return false;
  }
  bool unpacked = false;
  // The packing named by the reply decides, not the local setting, so progress stored as json can
  // still be restored when this game uploads binary.
  switch (data.dataType) {
    case DataType::json:
      unpacked = JsonParser::HandleJsonString(data.progress);
      break;
    case DataType::binary: {
      // Undoes the Base64 step of ComposeData before the zip is read.
      std::optional<std::string> zip = CryptUtils::FromBase64(data.progress);
      if (!zip) {
        Utils::LogError("the progress is not Base64; nothing was unpacked");
        return false;
      }
      unpacked = ZipParser::HandleZipBytes(*zip);
      break;
    }
    default:
      Utils::LogError("the progress has a packing this version does not know; nothing was unpacked");
      return false;
  }
  // Listeners are told only after the parser reports success, so they do not reload after a
  // refused or failed unpacking.
  if (unpacked) SendEvent(ManagedModelFromServerReadyEvent{});
  return unpacked;
}
