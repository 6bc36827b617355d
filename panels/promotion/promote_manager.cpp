/*
 * Runs the cross-promotion client: it fetches the list of promoted games and a small queue of
 * interstitials, caches their pictures and videos on disk, and posts usage reports. DoInit starts
 * the DoWork coroutine, which restores the picture map and then cycles through requests, a pause
 * and the reports. Reply readers write the results into shared members, from which the display
 * getters later build their models without waiting for the network. The picture map and the report
 * queue are kept in preferences between runs. Callers must expect a missing icon while a download
 * is still under way.
 */
#include "panels/promotion/promote_manager.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/native/network_reachability.h"
#include "engine/net/capped_get.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "flow/launcher/qv_native.h"
#include "foundation/i18n.h"
#include "foundation/my_collections.h"
#include "foundation/runtime_debug.h"
#include "foundation/runtime_debug_settings.h"
#include "panels/promotion/promote_requests.h"
#include "panels/promotion/promote_setting_asset.h"
#include "platform/analytics/analytics_clock.h"

using MoreGame::DisplayInterstitialModel;
using MoreGame::DisplayModel;
using MoreGame::InterstitialDataModel;

namespace {

namespace fs = std::filesystem;

// FNV-1a: each byte is mixed in by XOR before the multiplication, which wraps at 32 bits. Cache
// file names rest on this value, so changing the function would leave files from earlier runs
// unfound.
uint32_t Fnv1a(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// The extension of the address's path (query and fragment left out), when it is a known one.
std::string KnownExtension(const std::string& url) {
  // Without a "?" or "#" the search yields npos and substr keeps the whole address. A last segment
  // "clip.MP4?x=1" ends up as ".mp4".
  std::string path = url.substr(0, url.find_first_of("?#"));
  std::string last = MoreGame::LastSegment(path);
  size_t dot = last.rfind('.');
  if (dot == std::string::npos) return {};
  std::string extension;
  // The cast to unsigned char matters because tolower is undefined for negative values, which
  // bytes above 127 can be.
  for (char c : last.substr(dot)) extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* known : {".png", ".jpg", ".mp4"})
    if (extension == known) return extension;
  return {};
}

// An MP4 file names its "ftyp" box in its first eight bytes.
bool LooksLikeVideo(const std::string& bytes, const std::string& extension) {
  if (extension != ".mp4") return true;
  // The first four bytes hold the box's size, so the type is compared from offset 4.
  return bytes.size() >= 8 && bytes.compare(4, 4, "ftyp") == 0;
}

void WriteLine(engine::LogLevel level, const std::string& line) {
  // The switch governs the engine log alone; the callback and the tracking event receive the line
  // either way.
  if (PromoteManager::isPromoteLogEnabled) engine::Log::Write(level, line);
  if (PromoteManager::OnRecordLogMsg) PromoteManager::OnRecordLogMsg(line);
  QVNative::Instance().OnPromoteLogTracked.Invoke(line);
}

}  // namespace

engine::Texture2D* PromoteManager::LoadResourcePicture(const std::string& name) {
  // A name may include subfolders, as the default icons' does, but must not lead out of the
  // Resources folder. A refused name and an unreadable file both give null.
  if (!engine::IsContainedRelativePath(name)) return nullptr;
  std::optional<std::string> bytes =
      engine::ReadFile(fs::path(engine::Application::DataPath()) / "Resources" / (name + ".png"));
  return bytes ? OSTREL::CommonRequests::DecodePicture(*bytes) : nullptr;
}

namespace {

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// ---- start and state

void PromoteManager::Init() { DoInit(); }

void PromoteManager::DoInit() {
  // Keeps a second call from starting a second work loop. Dispose clears the flag, which lets a
  // later call start the work again.
  if (isInited) return;
  StartCoroutine(DoWork());
  isInited = true;
  RuntimeDebug::CreateRuntimeCommand(kLogSwitcherCommand, RuntimeDebugSettings::Instance().PromoteLogSwitcherCommands,
                                     [](bool on) { isPromoteLogEnabled = on; });
}

void PromoteManager::Start() { InitReportLog(); }

void PromoteManager::OnApplicationPause(bool paused) {
  // A paused app may be ended by the system without further notice, so the queue is stored now.
  if (paused) SaveReportLog();
}

void PromoteManager::Dispose() {
  // Both saves come before the clear; the other way round, an empty queue would replace the stored
  // reports.
  SaveDict();
  SaveReportLog();
  mReportLog.clear();
  isInited = false;
}

void PromoteManager::ResetStatics() {
  // These members are static and outlive a manager instance, so they are put back here rather than
  // in Dispose.
  mMoreGameData.reset();
  mReportLog.clear();
  mNeedToSave = false;
  isPromoteLogEnabled = false;
  OnRecordLogMsg = nullptr;
  OSTREL::CommonRequests::limits = {};
}

bool PromoteManager::IsEntryDataReady() const {
  // The flag is also set when the server turns the feature off, in which case no list was stored,
  // so the list has to be checked too.
  return isMoreGameEntryDataFetchFinished && mMoreGameEntryDataList && !mMoreGameEntryDataList->empty();
}

bool PromoteManager::isChinese() { return I18N::isChinese(); }
std::string PromoteManager::channel() { return QVNative::Instance().GetChannelName(); }
std::string PromoteManager::appId() { return QVNative::Instance().GetPackageName(); }
std::string PromoteManager::udid() { return QVNative::Instance().GetDeviceUID(); }
std::string PromoteManager::version() { return QVNative::Instance().GetThisAppVerName(); }

std::string PromoteManager::launchTime() {
  // Subtracting the seconds since startup from the current time gives the start: at 1000 s with
  // 2.5 s of running time, the text is "997500" milliseconds.
  double startMs = (AnalyticsClock::LocalNow() - engine::Time::RealtimeSinceStartup()) * 1000.0;
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, startMs);
  return std::string(text, result.ptr);
}

int PromoteManager::sessionId() {
  // The number is raised once per manager and then held in _sessionId. The first run finds no
  // stored value and gets 1; a stored 7 gives 8.
  if (_sessionId > 0) return _sessionId;
  int stored = engine::Prefs::GetInt("session_id", -1);
  _sessionId = stored == -1 ? 1 : stored + 1;
  engine::Prefs::SetInt("session_id", _sessionId);
  return _sessionId;
}

engine::AudioSource* PromoteManager::mAudioSource() {
  if (!_audioSource) _audioSource = gameObject()->GetOrAddComponent<engine::AudioSource>();
  return _audioSource.Get();
}

void PromoteManager::Log(const std::string& message) { WriteLine(engine::LogLevel::Message, "PROMOTE: " + message); }
void PromoteManager::LogWarning(const std::string& message) {
  WriteLine(engine::LogLevel::Warning, "PROMOTE WARNING: " + message);
}
void PromoteManager::LogError(const std::string& message) {
  WriteLine(engine::LogLevel::Error, "PROMOTE ERROR: " + message);
}

// ---- the work loop

std::string PromoteManager::ServiceUrl(const char* path) {
  // Trailing slashes are cut so that a path beginning with one does not produce a double slash.
  std::string base = PromoteSettingAsset::Instance().serviceUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}

engine::Routine PromoteManager::DoWork() {
  // The picture map must be restored before the entry request, whose reply starts downloads that
  // add to it.
  InitDict();
  if (PromoteSettingAsset::Instance().serviceUrl.empty()) {
    // Without a host there is nothing to ask; reports stay stored for a run that has one.
    if (!idleLogged_) LogWarning("no cross-promotion service is set; the client stays idle");
    // Keeps the warning to one line when the work is started again on the same manager.
    idleLogged_ = true;
    co_return;
  }
  while (true) {
    // Turned-off interstitials alone don't end the loop; the entry question must have been
    // answered as well. Leaving here also ends the regular posting of reports.
    if (isDisabledByServer && isMoreGameEntryDataFetchFinished) co_return;
    if (!isMoreGameEntryDataFetchFinished) {
      engine::Routine entry = RequestEntryData();
      co_await std::move(entry);
    }
    // At most one interstitial is asked for per cycle, until two are waiting. The current one has
    // left the queue and doesn't count.
    if (mInterstitialData.size() < 2) {
      engine::Routine interstitial = RequestInterstitial();
      co_await std::move(interstitial);
    }
    // The pause also spaces out repeated requests, because a failed one is tried again on the next
    // pass.
    co_await engine::WaitForSeconds{MoreGame::G::TenSeconds};
    engine::Routine reports = PostReports();
    co_await std::move(reports);
  }
}

engine::Routine PromoteManager::RequestEntryData() {
  MoreGame::MoreGameEntryDataRequestModel request{channel(), appId(), isChinese() ? "CN" : "EN"};
  engine::Ref<PromoteManager> self(this);
  // An empty return means the reply was accepted, while text names the problem. An act other than
  // 0 or 1 is accepted but leaves the finished flag unset, so the next cycle asks again.
  OSTREL::CommonRequests::ReplyReader reader = [self](const std::string& reply) -> std::string {
        MoreGame::MoreGameEntryDataResponseModel model;
        if (!MoreGame::MoreGameEntryDataResponseModel::Read(reply, model)) return "the reply is not a JSON object";
        PromoteManager* manager = self.Get();
        if (!manager) return {};
        if (model.act == 1) {
          // The flag and the list are set before the event is raised, so a listener that calls
          // IsEntryDataReady gets the new state.
          manager->isMoreGameEntryDataFetchFinished = true;
          manager->mMoreGameEntryDataList = model.data.appInfo;
          manager->StartCoroutine(manager->PreloadImages());
          manager->OnMoreGameEntryDataFinished.Invoke(true);
        } else if (model.act == 0) {
          manager->isMoreGameEntryDataFetchFinished = true;
          Log("Server disable moregame");
          manager->OnMoreGameEntryDataFinished.Invoke(false);
        }
        return {};
      };
  engine::Routine post = OSTREL::Requests::RequestInfo(ServiceUrl(kIconInfoPath), request.ToJson(), std::move(reader), "");
  co_await std::move(post);
}

engine::Routine PromoteManager::RequestInterstitial() {
  MoreGame::InterstitialRequestModel request;
  request.appId = appId();
  request.channel = channel();
  request.deviceType = deviceModel;
  // A square screen counts as "PORT", since the width must be strictly greater.
  request.landOrPort = engine::Screen::Width() > engine::Screen::Height() ? "LAND" : "PORT";
  request.language = isChinese() ? "CN" : "EN";
  request.udid = udid();
  request.launchTime = launchTime();
  std::string json = request.ToJson();
  std::string url = ServiceUrl(kInterstitialPath);
  engine::Ref<PromoteManager> self(this);
  // The address and request text are copied into the reader because the reply arrives later; they
  // are used in the warning when the server declines.
  OSTREL::CommonRequests::ReplyReader reader = [self, url, json](const std::string& reply) -> std::string {
    PromoteManager* manager = self.Get();
    return manager ? manager->ReadInterstitialReply(url, json, reply) : std::string();
  };
  engine::Routine post = OSTREL::Requests::RequestInfo(url, json, std::move(reader), "");
  co_await std::move(post);
}

std::string PromoteManager::ReadInterstitialReply(const std::string& url, const std::string& request,
                                                  const std::string& reply) {
  // Exceptions are switched off for parsing: malformed text yields a discarded value, which then
  // fails the object check.
  nlohmann::json j = nlohmann::json::parse(reply, nullptr, false);
  if (!j.is_object()) return "the reply is not a JSON object";
  // Throws for a missing or non-string field. The catch below turns that into the returned error
  // text, so the many required fields need no checks of their own.
  auto text = [](const nlohmann::json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) throw std::runtime_error(std::string("missing ") + key);
    out = it->get<std::string>();
  };
  try {
    auto act = j.find("act");
    if (act == j.end() || !act->is_number_integer()) return "missing act";
    // Being turned off is a valid answer, so it is logged and returns an empty string instead of
    // an error.
    if (act->get<int>() == 0) {
      isDisabledByServer = true;
      std::string msg = j.contains("msg") && j["msg"].is_string() ? j["msg"].get<std::string>() : "";
      LogWarning(url + "\n" + request + "\n-> Get Interstitial Failed " + msg);
      return {};
    }
    auto dataIt = j.find("data");
    if (dataIt == j.end() || !dataIt->is_object()) return "missing data";
    const nlohmann::json& data = *dataIt;
    InterstitialDataModel entry;
    text(data, "appLink", entry.appLink);
    text(data, "appName", entry.appName);
    text(data, "appId", entry.appId);
    text(data, "materialType", entry.materialType);
    // The icon is the one optional text; if it is present, it must still be a string.
    if (data.contains("icon")) text(data, "icon", entry.icon);
    text(data, "linkType", entry.linkType);
    text(data, "appLaunchUrl", entry.appLaunchUrl);
    auto delay = data.find("videoJumpDelay");
    if (delay == data.end() || !delay->is_number()) return "missing videoJumpDelay";
    entry.videoJumpDelay = delay->get<float>();
    auto skip = data.find("isVideoSkip");
    if (skip == data.end() || !skip->is_boolean()) return "missing isVideoSkip";
    entry.isVideoSkip = skip->get<bool>();
    if (entry.materialType == "pic" || entry.materialType == "vid") {
      auto materials = data.find("materials");
      if (materials == data.end() || !materials->is_object()) return "missing materials";
      if (entry.materialType == "pic") {
        text(*materials, "pic", entry.materialsPic.pic);
        entry.hasPic = true;
      } else {
        text(*materials, "vid", entry.materialsVid.vid);
        text(*materials, "name", entry.materialsVid.name);
        text(*materials, "pic", entry.materialsVid.pic);
        text(*materials, "desc", entry.materialsVid.desc);
        entry.hasVid = true;
        // Started after the last field has been read, so an incomplete reply triggers no download.
        // The try count it raises travels with the entry into the queue.
        CacheVideo(entry);
      }
    }
    // Reached only when all required fields were read, so the queue holds no half-filled entries.
    mInterstitialData.push_back(std::move(entry));
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// ---- interstitials

InterstitialDataModel* PromoteManager::currentInterstitial() {
  // The first call moves the front entry out of the queue, and later calls return that same entry.
  // The pointer refers into _currentInterstitial and must not be used after Recycle.
  if (_currentInterstitial) return &*_currentInterstitial;
  if (mInterstitialData.empty()) return nullptr;
  _currentInterstitial = std::move(mInterstitialData.front());
  mInterstitialData.pop_front();
  // An entry whose video kept failing is discarded here and the next in line takes its place; with
  // nothing behind it the result is null.
  if (_currentInterstitial->willDrop) {
    Log("INTERSTITIAL: video cache failed, tried 3 times");
    _currentInterstitial.reset();
    if (mInterstitialData.empty()) return nullptr;
    _currentInterstitial = std::move(mInterstitialData.front());
    mInterstitialData.pop_front();
  }
  return &*_currentInterstitial;
}

bool PromoteManager::isIntertitialVideo() {
  // Asking for the type can itself take an entry from the queue, because it goes through
  // currentInterstitial.
  InterstitialDataModel* current = currentInterstitial();
  return current && current->materialType == "vid";
}

bool PromoteManager::isInterstitialReady() {
  // Looks for a showable entry by turning the queue. With an uncached video A current and a
  // picture B waiting, A goes to the back, B becomes current and the answer is true. With A alone,
  // A comes back marked as recycled, which shows that the round is complete, and the answer is
  // false.
  while (true) {
    if (mInterstitialData.empty() && !_currentInterstitial) {
      Log("INTERSTITIAL: count==0  <----" + ServiceUrl(kInterstitialPath));
      return false;
    }
    InterstitialDataModel* current = currentInterstitial();
    if (!current) return false;
    if (current->materialType == "pic") return true;
    if (current->materialType == "vid" && fs::exists(GetVideoFullLocalPath(current->materialsVid.vid))) return true;
    // Sending the entry back also counts as another try and restarts its download if the file is
    // still missing.
    Recycle();
    current = currentInterstitial();
    if (!current) return false;
    if (!current->isRecycled) continue;
    // The marks are wiped so that the next call can go through the whole queue again; a leftover
    // mark would end its round too early.
    for (InterstitialDataModel& queued : mInterstitialData) queued.isRecycled = false;
    current->isRecycled = false;
    Log("INTERSTITIAL: video not cached");
    return false;
  }
}

std::optional<DisplayInterstitialModel> PromoteManager::GetInterstitialDisplayModel() {
  if (!isInterstitialReady()) return std::nullopt;
  // Can be dereferenced because a true answer from isInterstitialReady leaves a current entry in
  // place.
  const InterstitialDataModel& current = *currentInterstitial();
  DisplayInterstitialModel model;
  model.videoUrl = current.materialsVid.vid;
  model.gameName = current.appName;
  model.gameDesc = current.materialsVid.desc;
  model.gameIconUrl = current.icon;
  model.videoSkipDelay = current.videoJumpDelay;
  model.isShowSkip = current.isVideoSkip;
  model.bgUrl = current.materialsVid.pic;
  model.appLink = current.appLink;
  model.pictureId = current.materialsPic.pic;
  model.pictureName = current.materialsPic.pic;
  model.videoName = current.materialsVid.name;
  model.videoId = current.materialsVid.vid;
  // The reports name the promoted game by its id.
  model.packageName = current.appId;
  return model;
}

void PromoteManager::CacheVideo(InterstitialDataModel& data) {
  if (data.materialType != "vid") return;
  // Checked before the count goes up: a call that finds 3 earlier tries leaves the entry alone,
  // one that finds 4 marks it. The mark takes effect when currentInterstitial next takes the entry
  // from the queue.
  if (data.triedCount >= 4) data.willDrop = true;
  ++data.triedCount;
  if (!fs::exists(GetVideoFullLocalPath(data.materialsVid.vid))) StartCoroutine(DownloadVideo(data.materialsVid.vid));
}

void PromoteManager::Recycle() {
  Log("INTERSTITIAL: recycle not cached data");
  if (!_currentInterstitial) return;
  CacheVideo(*_currentInterstitial);
  _currentInterstitial->isRecycled = true;
  mInterstitialData.push_back(std::move(*_currentInterstitial));
  // Moving out of an optional doesn't empty it, so without the reset the moved-from entry would
  // still count as current.
  _currentInterstitial.reset();
}

std::string PromoteManager::CacheFileName(const std::string& url, bool keepExtension) {
  char hex[16];
  // The whole address is hashed, query included, so addresses that differ only there normally get
  // separate files. Eight hex digits and the terminator fit the buffer. Pictures get ".png"
  // whatever their source format, because SaveImage encodes them as PNG.
  std::snprintf(hex, sizeof hex, "%08x", Fnv1a(url));
  return std::string(hex) + (keepExtension ? KnownExtension(url) : ".png");
}

std::string PromoteManager::GetVideoShortLocalPath(const std::string& url) {
  std::error_code error;
  // The folder is made on the way so a later download can be written. The error code overload
  // keeps a failure from throwing here.
  fs::create_directories(fs::path(engine::Application::PersistentDataPath()) / "more_game" / "video", error);
  return "more_game/video/" + CacheFileName(url, true);
}

std::string PromoteManager::GetVideoFullLocalPath(const std::string& url) {
  std::string path = engine::Application::PersistentDataPath() + "/" + GetVideoShortLocalPath(url);
  std::error_code error;
  // A file of 9 bytes or fewer is no usable video. Removing it makes the existence checks fail, so
  // the video is fetched again. If the size can't be read, file_size returns the largest value and
  // the file stays.
  if (fs::is_regular_file(path, error) && fs::file_size(path, error) <= 9) fs::remove(path, error);
  return path;
}

// The address is taken by value because the coroutine runs on after the caller's entry may have
// been moved or dropped.
engine::Routine PromoteManager::DownloadVideo(std::string url) {
  const OSTREL::DownloadLimits& limits = OSTREL::CommonRequests::limits;
  // Size, time and redirects are all bounded, so one address can't hold up the download or fill
  // memory without end.
  auto get = engine::CappedGet::Start(url, limits.videoBytes, limits.videoSeconds, OSTREL::CommonRequests::kMaxRedirects);
  co_await engine::CappedGet::Finished(get);
  if (!get->Succeeded()) {
    LogError("failed to fetch video: " + url + "\n" + get->ErrorText());
    co_return;
  }
  // A body this short is dropped without a log line. Anything written below is therefore too large
  // for GetVideoFullLocalPath to remove.
  if (get->body.size() <= 10) co_return;
  if (!LooksLikeVideo(get->body, KnownExtension(url))) {
    LogError("failed to fetch video: " + url + "\nthe answer is not a video");
    co_return;
  }
  Log("INTERSTITIAL: video cache succeed <-- " + url);
  // isInterstitialReady goes by the file's existence, so the video must appear under its final
  // name in one step and not while half written.
  engine::WriteFileAtomic(GetVideoFullLocalPath(url), get->body);
}

// ---- pictures and icons

engine::Texture2D* PromoteManager::GetTexture(const std::string& url, bool isForFetching) {
  // Works in two modes. By default it reads the picture from the disk cache and returns null if
  // there is none. With isForFetching it starts a download, even for a cached address, and returns
  // null; the picture can be had from a later call.
  if (url.empty()) return nullptr;
  auto cached = mCachedTextures.find(url);
  if (!isForFetching && cached != mCachedTextures.end() && MoreGame::G::IsCacheValid(cached->second)) {
    std::optional<std::string> bytes = engine::ReadFile(cached->second);
    engine::Texture2D* picture = bytes ? OSTREL::CommonRequests::DecodePicture(*bytes) : nullptr;
    if (!picture) {
      LogError("the cached picture " + cached->second + " cannot be read");
      return nullptr;
    }
    picture->SetName(std::to_string(picture->GetInstanceID()));
    return picture;
  }
  if (!isForFetching) return nullptr;
  // An address already on its way isn't requested twice; OnTextureFetched takes it off the list.
  for (const std::string& downloading : mDownloading)
    if (downloading == url) return nullptr;
  engine::Ref<PromoteManager> self(this);
  mDownloading.push_back(url);
  // The manager may be gone when the picture arrives. Nobody would then take the texture over, so
  // it is destroyed; otherwise it is released once it has been saved.
  StartCoroutine(OSTREL::CommonRequests::RequestImage(url, [self](engine::Texture2D* picture, const std::string& u) {
    if (PromoteManager* manager = self.Get())
      manager->OnTextureFetched(picture, u, true);
    else
      engine::Object::DestroyImmediate(picture);
  }));
  return nullptr;
}

void PromoteManager::OnTextureFetched(engine::Texture2D* picture, const std::string& url, bool isDisposeTex) {
  // Removed before saving and whatever the outcome, so that an address whose picture couldn't be
  // stored can be requested again.
  std::erase(mDownloading, url);
  std::string path = SaveImage(picture, CacheFileName(url, false), isDisposeTex);
  if (!path.empty()) mCachedTextures[url] = path;
}

std::string PromoteManager::SaveImage(engine::Texture2D* picture, const std::string& name, bool disposeTex) {
  if (!picture || !engine::IsPlainName(name)) return {};
  fs::path path = fs::path(engine::Application::PersistentDataPath()) / "more_game" / name;
  std::string png = picture->EncodeToPNG();
  // An empty encoding counts as a failure and writes nothing, so it can't replace a good file.
  bool written = !png.empty() && engine::WriteFileAtomic(path, png);
  if (disposeTex) engine::Object::Destroy(picture);
  // The empty path tells OnTextureFetched to leave the address out of the map, which keeps entries
  // without a file from being added.
  return written ? path.string() : std::string();
}

engine::Routine PromoteManager::PreloadImages() {
  if (!mMoreGameEntryDataList) co_return;
  // Works on a copy because the loop waits between entries, and the member could be replaced in
  // the meantime.
  const std::vector<MoreGame::MoreGameEntryData> list = *mMoreGameEntryDataList;
  for (const MoreGame::MoreGameEntryData& entry : list) {
    // The return value is ignored on purpose: these calls fill the disk cache, from which
    // GetEntryTexAction later takes the icon.
    GetTexture(entry.highIconUrl, true);
    GetTexture(entry.lowIconUrl, true);
    co_await engine::WaitForSeconds{MoreGame::G::FiveSeconds};
  }
}

engine::Routine PromoteManager::RequestImage(std::string url,
                                             std::function<void(engine::Texture2D*, const std::string&)> callback) {
  auto cached = mCachedTextures.find(url);
  if (cached != mCachedTextures.end() && !MoreGame::G::IsCacheValid(cached->second)) {
    engine::Routine get = OSTREL::CommonRequests::RequestImage(url, std::move(callback));
    co_await std::move(get);
    co_return;
  }
  co_await engine::NextFrame{};
}

engine::Texture2D* PromoteManager::defaultIcon() {
  // Loaded on first use and kept. If the file can't be read, the reference stays empty and the
  // next call tries again.
  if (!mDefaultIcon) mDefaultIcon = LoadResourcePicture("qvmoregame_button_default");
  return mDefaultIcon.Get();
}

std::optional<DisplayModel> PromoteManager::GetRandomDefault() {
  std::optional<keyValuePair> game = I18N::GetRandomPromoteGame();
  if (!game) return std::nullopt;
  // The part of the key before the first underscore names the picture: "chess_12" looks for
  // "chess". A key without an underscore is used whole.
  engine::Texture2D* picture = LoadResourcePicture("moregame/defaulticons/" + game->key.substr(0, game->key.find('_')));
  if (!picture) return std::nullopt;
  DisplayModel model;
  model.icon = picture;
  model.link = game->value;
  model.markType = "ad";
  model.roundAngle = 30;
  return model;
}

std::optional<DisplayModel> PromoteManager::GetEntryTexAction() {
  // No list yet gives no model, while an empty list gives one with just the round angle set.
  // GetRandomIcon avoids both cases by asking IsEntryDataReady first.
  if (!mMoreGameEntryDataList) return std::nullopt;
  DisplayModel model;
  model.roundAngle = 30;
  if (mMoreGameEntryDataList->empty()) return model;
  const MoreGame::MoreGameEntryData& entry = MyCollections::GetRandom(*mMoreGameEntryDataList);
  Log("MoreGame Internal Get Random:" + entry.appLaunchUrl);
  // Null until the icon has been downloaded. The address is passed along as well, so that a caller
  // can fetch the picture itself.
  model.icon = GetTexture(entry.lowIconUrl);
  model.iconUrl = entry.lowIconUrl;
  model.textureId = MoreGame::LastSegment(entry.lowIconUrl);
  model.link = entry.appLaunchUrl;
  model.markType = entry.markType;
  model.roundAngle = entry.roundAngle;
  return model;
}

DisplayModel PromoteManager::GetRandomIcon(bool isSelfFetchEnable) {
  if (IsEntryDataReady()) {
    std::optional<DisplayModel> model = GetEntryTexAction();
    // A model without a picture is good enough only for callers that fetch by iconUrl. The others
    // fall through to a bundled game, and then to a model holding nothing but the default icon.
    if (model && (model->icon || isSelfFetchEnable)) return *model;
  }
  if (std::optional<DisplayModel> fallback = GetRandomDefault()) return *fallback;
  DisplayModel model;
  model.icon = defaultIcon();
  return model;
}

std::optional<DisplayModel> PromoteManager::GetTexAction() {
  if (!mMoreGameData) return std::nullopt;
  std::string url, link;
  // Pictures already on disk are preferred, since a random table row might have none to show yet.
  if (!mCachedTextures.empty()) {
    std::vector<std::string> urls;
    for (const auto& [cachedUrl, path] : mCachedTextures) urls.push_back(cachedUrl);
    url = MyCollections::GetRandom(urls);
    for (const MoreGame::TableItem& item : mMoreGameData->appTableData) {
      if (item.icon != url) continue;
      link = item.link;
      Log("MoreGame Internal Get Cached:" + link);
      break;
    }
  } else if (!mMoreGameData->appTableData.empty()) {
    const MoreGame::TableItem& item = MyCollections::GetRandom(mMoreGameData->appTableData);
    url = item.icon;
    link = item.link;
    Log("MoreGame Internal Get Random:" + link);
  }
  DisplayModel model;
  model.icon = GetTexture(url);
  model.textureId = MoreGame::LastSegment(url);
  model.link = link;
  return model;
}

// A banner's or a table row's entry as the page shows it: both carry the same fields.
template <class Item>
DisplayModel PromoteManager::ModelOf(const Item& item) {
  // Both pictures come from the disk cache and may be null. The texture id is taken from the
  // banner's address, not from the icon's.
  DisplayModel model;
  model.appName = item.appName;
  model.icon = GetTexture(item.icon);
  model.desc = item.desc;
  model.banner = GetTexture(item.banPic);
  model.textureId = MoreGame::LastSegment(item.banPic);
  model.launchUrl = item.launchUrl;
  model.packageName = item.appId;
  model.link = item.link;
  return model;
}

std::vector<DisplayModel> PromoteManager::GetBanners() {
  std::vector<DisplayModel> banners;
  if (!mMoreGameData) return banners;
  for (const MoreGame::BannerItem& item : mMoreGameData->appBannerData) {
    // At most five banners are shown, in the order of the data.
    if (banners.size() == 5) break;
    banners.push_back(ModelOf(item));
  }
  return banners;
}

std::vector<DisplayModel> PromoteManager::GetTables() {
  std::vector<DisplayModel> tables;
  if (!mMoreGameData) return tables;
  for (const MoreGame::TableItem& item : mMoreGameData->appTableData) {
    DisplayModel model = ModelOf(item);
    model.buttonText = isChinese() ? "安装" : "Install";
    tables.push_back(std::move(model));
  }
  return tables;
}

void PromoteManager::InitDict() {
  mCachedTextures.clear();
  std::string stored = engine::Prefs::GetString(CACHE_KEY, "");
  const std::string folder = (fs::path(engine::Application::PersistentDataPath()) / "more_game").string() + "/";
  size_t start = 0;
  while (start < stored.size()) {
    size_t end = stored.find('\n', start);
    if (end == std::string::npos) end = stored.size();
    std::string line = stored.substr(start, end - start);
    // Steps over the line break. For a last line without one, this goes past the end and finishes
    // the loop.
    start = end + 1;
    size_t bar = line.find('|');
    // A line must hold exactly one bar, as in "address|path"; with none or several, the split
    // would be unclear and the line is skipped.
    if (bar == std::string::npos || line.find('|', bar + 1) != std::string::npos) continue;
    std::string url = line.substr(0, bar), path = line.substr(bar + 1);
    // Only files of the picture cache itself are taken back from the preference.
    if (path.rfind(folder, 0) != 0 || !engine::IsPlainName(path.substr(folder.size()))) continue;
    std::error_code error;
    // Entries whose file has vanished are left out, so their addresses count as not cached.
    if (fs::is_regular_file(path, error)) mCachedTextures[url] = path;
  }
  // Writes the filtered map back at once, so that rejected lines don't return on the next start.
  SaveDict();
}

void PromoteManager::SaveDict() {
  std::string text;
  for (const auto& [url, path] : mCachedTextures) text += url + "|" + path + "\n";
  engine::Prefs::SetString(CACHE_KEY, text);
  engine::Prefs::Save();
}

// ---- reports

std::string PromoteManager::TimeZoneText(int offsetSeconds) {
  int hours = offsetSeconds / 3600;
  std::string sign = offsetSeconds >= 0 ? "+" : "-";
  return sign + TwoDigits(hours < 0 ? -hours : hours) + ":00";
}

void PromoteManager::ReportAd(const std::string& promoteAppId, const std::string& actionType,
                              const std::string& pictureId, const std::string& adSource,
                              const std::string& adShowType, const std::string& adLocation,
                              const std::string& entranceSource, const std::string& videoName,
                              const std::string& videoId, const std::string& pictureName) {
  // Makes room by giving up the oldest record, so a queue within SaveMaxNum stays within it after
  // the push below.
  if (mReportLog.size() > SaveMaxNum - 1) mReportLog.pop_front();
  MoreGame::ReportRequestModel record;
  record.udid = udid();
  record.appId = appId();
  record.promoteAppId = promoteAppId;
  record.deviceType = deviceModel;
  record.channel = channel();
  record.version = version();
  record.actionType = actionType;
  record.adSource = adSource;
  record.adShowType = adShowType;
  record.entranceSource = entranceSource;
  record.pictureId = pictureId;
  record.videoName = videoName;
  record.videoId = videoId;
  record.pictureName = pictureName;
  record.adLocation = adLocation;
  AnalyticsClock::Civil now = AnalyticsClock::ToCivil(AnalyticsClock::LocalNow());
  // Month, day and clock parts are padded to two digits, so 9:05:02 reads "09:05:02".
  record.localTime = std::to_string(now.year) + "-" + TwoDigits(now.month) + "-" + TwoDigits(now.day) + " " +
                     TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
  record.localTimeZone = TimeZoneText(AnalyticsClock::OffsetSeconds(AnalyticsClock::UtcNow()));
  mReportLog.push_back(record.ToJson());
  // Just marks the change instead of writing preferences for every event. The queue is stored on
  // the next PostReports, on pause or on Dispose.
  mNeedToSave = true;
}

void PromoteManager::InitReportLog() {
  std::string stored = engine::Prefs::GetString(MORE_GAME_REPORT_EVENT, "");
  size_t start = 0;
  while (start < stored.size()) {
    size_t end = stored.find("+++", start);
    if (end == std::string::npos) end = stored.size();
    // Skips empty pieces: "a+++b+++" gives "a" and "b". A last record without a closing separator
    // is still read. Records are added to the queue and don't replace what it holds.
    if (end > start) mReportLog.push_back(stored.substr(start, end - start));
    start = end + 3;
  }
}

void PromoteManager::SaveReportLog() {
  mNeedToSave = false;
  std::string text;
  for (const std::string& record : mReportLog) text += record + "+++";
  engine::Prefs::SetString(MORE_GAME_REPORT_EVENT, text);
  engine::Prefs::Save();
}

engine::Routine PromoteManager::PostReports() {
  if (mReportLog.empty()) co_return;
  if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable) {
    // Without a connection nothing is sent, and preferences are written only if a record was added
    // since the last save.
    if (mNeedToSave) SaveReportLog();
    co_return;
  }
  // Fixed before the loop, so reports added while a post is awaited wait for a later cycle and one
  // batch can't grow without end.
  const size_t n = std::min<size_t>(mReportLog.size(), SendNumPer);
  for (size_t i = 0; i < n && !mReportLog.empty(); ++i) {
    if (mReportLog.front().empty()) {
      mReportLog.pop_front();
      continue;
    }
    // The record stays queued until its post went through: a failed post keeps it for a later cycle.
    std::string record = mReportLog.front();
    // Shared with the post's coroutine, which reports its outcome through it; it starts as false,
    // so a post that never sets it counts as failed.
    auto succeeded = std::make_shared<bool>(false);
    engine::Routine post = MoreGame::Report::Resend(appId(), record, succeeded);
    co_await std::move(post);
    // One failure ends the batch, which keeps the records in order and avoids further posts that
    // would probably fail too.
    if (!*succeeded) break;
    // While the post was awaited, ReportAd may have dropped this record from a full queue or
    // Dispose may have cleared it. The comparison keeps an unsent record from being removed in its
    // place.
    if (!mReportLog.empty() && mReportLog.front() == record) mReportLog.pop_front();
  }
  // Stored after the batch so that records already sent aren't loaded and posted again on the next
  // start.
  SaveReportLog();
}

engine::Routine MoreGame::Report::Resend(std::string appKey, std::string data, std::shared_ptr<bool> succeeded) {
  std::string base = PromoteSettingAsset::Instance().reportUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // No reader is passed, so the caller learns the outcome through `succeeded` alone.
  engine::Routine post = OSTREL::Requests::RequestInfo(base + PromoteManager::kReportPath, std::move(data), nullptr,
                                                       std::move(appKey), std::move(succeeded));
  co_await std::move(post);
}

void OSTREL::MoreGame::Initializer::InitLoader() {
  // The manager is looked up on each call instead of being captured, so the delegates can be set
  // before it exists and answer false while there is none.
  QVNative::IsMoreGameEnabledDelegate = [] {
    PromoteManager* manager = PromoteManager::Instance();
    return manager && manager->isMoreGameEnabled();
  };
  // This question isn't a plain read: it can rotate the interstitial queue and restart downloads.
  QVNative::IsPromoteInterstitialReadyDelegate = [] {
    PromoteManager* manager = PromoteManager::Instance();
    return manager && manager->isInterstitialReady();
  };
}
