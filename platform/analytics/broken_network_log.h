#pragma once
// The offline log of analytics messages whose post found no network: kept in order in
// "<persistent data>/YQBrokenNetworkLog.txt" across runs, brought up to date with the client's
// configuration version and uid once the client is ready, and resent a few a frame once the
// network is back. A component under the analytics client's object.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

class BrokenNetworkLog : public engine::Behaviour {
 public:
  static constexpr const char* _SAVE_FILE_NAME = "YQBrokenNetworkLog.txt";
  static constexpr const char* _SPLIT_MARK = "#YQJsonSplit#";
  static constexpr int _SAVE_MAX_COUNT = 3000;

  using ReplaceMethod = std::function<std::string(const std::string&)>;

  // Makes the one log under `parent` with its hooks; a second call does nothing.
  static void Initialize(engine::Transform* parent, std::function<void(const std::string&)> resendMethod,
                         std::function<bool()> getIsYQReadyMethod, std::vector<ReplaceMethod> replaceMethods);
  // Appends a message; at 3000 stored the oldest goes first.
  static void AddNewLog(const std::string& json);
  static void SaveToLocalFile();
  static std::string SaveFilePath();
  static std::string PersistentDataPath();
  // The live log, or none.
  static BrokenNetworkLog* instance() { return _instance.Get(); }
  // The stored messages, oldest first.
  const std::vector<std::string>& Messages() const { return cacheJsonList; }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Load();
  void Save();

  int preCacheCount = 0;
  float noNetworkSaveTimer = 0.0f;
  std::vector<std::string> cacheJsonList;
  // The messages before this index have been brought up to date since the client became ready.
  size_t replacedCount = 0;

  static inline engine::Ref<BrokenNetworkLog> _instance;
  static inline std::function<void(const std::string&)> _resend;
  static inline std::function<bool()> _isYQReady;
  static inline std::vector<ReplaceMethod> _replaces;
};
