/*
 * Holds unsent messages in memory, mirrors them to a file and hands them back through a resend
 * hook. Awake loads the file and AddNewLog appends; Update rewrites new entries, then saves at
 * intervals while offline or sends a batch when online. The hooks and the instance are static,
 * while the list belongs to the component. `replacedCount` counts from the front of the list, so
 * each removal there must lower it too.
 */
#include "platform/analytics/broken_network_log.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/native/network_reachability.h"
#include "platform/analytics/lumbrook_setting_asset.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Text that ends with the mark yields a last empty piece. The mark must not be empty, or the loop
// would never advance.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, std::string_view mark) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::string_view::size_type at = text.find(mark);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + mark.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

bool NetworkReachable() {
  return engine::Network::InternetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void BrokenNetworkLog::Initialize(engine::Transform* parent, std::function<void(const std::string&)> resendMethod,
                                  std::function<bool()> getIsYQReadyMethod, std::vector<ReplaceMethod> replaceMethods) {
  if (_instance) return;
  // The hooks are stored before the component exists, so its first Update already finds them.
  _resend = std::move(resendMethod);
  _isYQReady = std::move(getIsYQReadyMethod);
  _replaces = std::move(replaceMethods);
  engine::GameObject* holder = engine::GameObject::Create("");
  if (parent) holder->transform()->SetParent(parent, false);
  holder->AddComponent<BrokenNetworkLog>();
}

std::string BrokenNetworkLog::PersistentDataPath() { return engine::Application::PersistentDataPath(); }

std::string BrokenNetworkLog::SaveFilePath() { return PersistentDataPath() + "/" + _SAVE_FILE_NAME; }

void BrokenNetworkLog::AddNewLog(const std::string& json) {
  BrokenNetworkLog* log = _instance.Get();
  ENGINE_FAIL_COND_MSG(!log, "[Lumbrook]离线日志未创建，丢弃: " + json);
  // At the limit the oldest message leaves and the rewritten count falls with it. With 3000 stored
  // and all rewritten, the count becomes 2999 and the new message at index 2999 is still due for
  // rewriting.
  if (static_cast<int>(log->cacheJsonList.size()) >= _SAVE_MAX_COUNT) {
    log->cacheJsonList.erase(log->cacheJsonList.begin());
    if (log->replacedCount > 0) --log->replacedCount;
  }
  log->cacheJsonList.push_back(json);
}

void BrokenNetworkLog::SaveToLocalFile() {
  if (BrokenNetworkLog* log = _instance.Get()) log->Save();
}

void BrokenNetworkLog::Awake() {
  if (!_instance) _instance = this;
  Load();
}

void BrokenNetworkLog::Load() {
  cacheJsonList.clear();
  replacedCount = 0;
  if (std::optional<std::string> text = engine::ReadFile(SaveFilePath())) {
    std::string_view body = *text;
    // Left in place, the byte order mark would become part of the first message.
    if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) body.remove_prefix(kByteOrderMark.size());
    // Splitting empty text would give one empty message, so an empty file is kept as an empty
    // list.
    if (!body.empty()) cacheJsonList = SplitKeepingEmpty(body, _SPLIT_MARK);
  }
  preCacheCount = static_cast<int>(cacheJsonList.size());
}

// An empty list still writes the byte order mark, which Load reads back as no messages.
void BrokenNetworkLog::Save() {
  std::string text(kByteOrderMark);
  for (size_t i = 0; i < cacheJsonList.size(); ++i) {
    if (i > 0) text += _SPLIT_MARK;
    text += cacheJsonList[i];
  }
  if (!engine::WriteFileAtomic(SaveFilePath(), text)) engine::Log::Error("[Lumbrook]离线日志写入失败: " + SaveFilePath());
}

void BrokenNetworkLog::Update() {
  if (cacheJsonList.empty()) return;
  // Each message is brought up to date once, the first frame the client is ready with it stored:
  // the uid and the configuration version do not change after that.
  if (_isYQReady && _isYQReady()) {
    for (size_t i = replacedCount; i < cacheJsonList.size(); ++i) {
      for (const ReplaceMethod& replace : _replaces) cacheJsonList[i] = replace(cacheJsonList[i]);
    }
    replacedCount = cacheJsonList.size();
  }
  const LumbrookSettingAsset& settings = LumbrookSettingAsset::Instance();
  if (!NetworkReachable()) {
    if (noNetworkSaveTimer >= settings.noNetworkSaveGapTime) {
      noNetworkSaveTimer = 0.0f;
      // An unchanged count since the last load, save or send skips the write.
      if (static_cast<int>(cacheJsonList.size()) != preCacheCount) {
        preCacheCount = static_cast<int>(cacheJsonList.size());
        Save();
      }
    }
    noNetworkSaveTimer += engine::Time::UnscaledDeltaTime();
    return;
  }
  // Without a resend hook the messages stay stored.
  if (!_resend) return;
  // A negative setting counts as 0, so nothing is taken.
  const size_t n = std::min(cacheJsonList.size(), static_cast<size_t>(std::max(0, settings.noNetworkPerFrameSendCount)));
  // Taken out first: a resend that finds no network again appends its message at the end.
  std::vector<std::string> batch(cacheJsonList.begin(), cacheJsonList.begin() + static_cast<std::ptrdiff_t>(n));
  cacheJsonList.erase(cacheJsonList.begin(), cacheJsonList.begin() + static_cast<std::ptrdiff_t>(n));
  // With 8 rewritten and 5 taken, 3 remain rewritten; with 3 rewritten and 5 taken, the count
  // stops at 0 rather than wrapping round.
  replacedCount = replacedCount > n ? replacedCount - n : 0;
  for (const std::string& json : batch) {
    if (!json.empty()) _resend(json);
  }
  preCacheCount = static_cast<int>(cacheJsonList.size());
  // The file is rewritten without the batch, so the next run does not load those messages again.
  Save();
}

void BrokenNetworkLog::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void BrokenNetworkLog::OnDestroy() {
  // Only the registered log may write the file and clear the instance.
  if (_instance.Get() != this) return;
  Save();
  _instance.Reset();
}
