#pragma once
// The start-up flow of asset delivery: picks the content manifest in use among those on the device
// and in the package (newest first, older ones as fallbacks), checks it against the update
// service, brings the early bundles into memory, and once the game's bundles are ready records the
// version and deletes the folders of the other versions. Also the two update-service queries.
//
// The launcher runs Preload, Verify, the code images, then Process, each as a routine on its host.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/addressable_enums.h"
#include "assets/main_manifest.h"
#include "engine/core/routine.h"

namespace OSTREL::Addressable {

class LoadSystem;

class AddressableManager {
 public:
  using OnFinished = std::function<void(EErrorCode)>;
  using OnProgress = std::function<void(const std::string& text, float progress)>;
  using OnFraction = std::function<void(float progress)>;
  using ResourceAnswer =
      std::function<void(const std::string& version, const std::string& serverUrl, int32_t timeout)>;
  using UpdateAnswer = std::function<void(bool optionalUpdate, bool forceUpdate)>;
  using DeviceIdProvider = std::function<std::string()>;

  static constexpr int32_t kDefaultTimeout = 30;

  static uint32_t ActivatedVariant() { return _activatedVariant; }
  static bool IsReady() { return static_cast<bool>(_mainManifest); }
  // Logs an error when there is none outside the development mode.
  static MainManifest* GetMainManifest();
  static const std::shared_ptr<MainManifest>& MainManifestShared() { return _mainManifest; }
  static std::string ResourceVersion();
  static int32_t Timeout();
  static void SetTimeout(int32_t seconds);
  static const std::vector<std::shared_ptr<MainManifest>>& Candidates() { return localOrPackManifests; }

  // Reports None, ManifestLost or BeforeCodeAssetBundleLost.
  static engine::Routine Preload(OnFinished onFinished, OnProgress onProgress);
  // Reports no error: every failure keeps the manifest in use.
  static engine::Routine Verify(bool remoteCheck, OnProgress onProgress);
  // Reports None, NetProblem, DiskFull or BeforeGameAssetBundleLost.
  static engine::Routine Process(OnFinished onFinished, OnProgress onProgress);

  // One request each; the answer handler is not called for an empty or unreadable answer. Query
  // values are escaped; the device identifier (public server only) is never logged.
  static engine::Routine HotUpdateServerRequest(ResourceAnswer onFinished);
  static engine::Routine ForceUpdateServerRequest(UpdateAnswer onFinished);
  // The two services' answers read from their bodies. The resource answer gives the error text
  // ("" when it reads); the update answer reads as no update wherever its fields are missing.
  struct ResourceAnswerData {
    std::string version;
    std::string serverUrl;
    int32_t timeout = -1;
  };
  static std::string ReadResourceAnswer(std::string_view body, ResourceAnswerData& answer);
  // False when the body is not a JSON object.
  static bool ReadUpdateAnswer(std::string_view body, bool& optionalUpdate, bool& forceUpdate);
  // Where the device identifier comes from; the native layer installs it.
  static void SetDeviceIdProvider(DeviceIdProvider provider);

  // The domains of a server list: split at ",", empty pieces dropped.
  static std::vector<std::string> SplitDomains(const std::string& text);
  // The bundle sets loaded before the code images and before the game (built once per manifest).
  static const std::vector<const GroupManifest*>& GetBeforeCodeManifests(
      const std::shared_ptr<MainManifest>& manifest);
  static const std::vector<const GroupManifest*>& GetBeforeGameManifests(
      const std::shared_ptr<MainManifest>& manifest);

  // The state of a fresh start: no manifest, no candidate, time-out 30.
  static void Reset();

 private:
  static engine::Routine TryLoadLocalAndPackMainManifests(OnFraction onProgress);
  static engine::Routine TryFallbackMainManifest(std::function<engine::Routine()> retry,
                                                 std::function<bool()> checkBreak);
  static engine::Routine VerifyInner(OnFraction onProgress);

  static std::shared_ptr<MainManifest> LoadFromLocal(const std::string& version);
  static engine::Routine LoadFromApplication(std::function<void(std::shared_ptr<MainManifest>)> onSucceed);
  static engine::Routine LoadFromRemote(const std::string& version,
                                        std::function<void(std::shared_ptr<MainManifest>)> onSucceed);
  static engine::Routine LoadBeforeCodeAssetBundles(std::shared_ptr<MainManifest> manifest,
                                                    OnFinished onFinished, OnProgress onProgress);
  static engine::Routine LoadBeforeGameAssetBundles(std::shared_ptr<MainManifest> manifest,
                                                    OnFinished onFinished, OnProgress onProgress);
  // Loads an early bundle set; `judge` turns a failure code into the step's code (and logs it).
  static engine::Routine LoadEarlyBundles(std::shared_ptr<MainManifest> manifest,
                                          std::vector<const GroupManifest*> set, bool allowDownload,
                                          const char* emptyText, std::function<EErrorCode(EErrorCode)> judge,
                                          OnFinished onFinished, OnProgress onProgress);
  // One request to the update service: logged without the device id, the body (empty for no
  // answer) and the logged address handed back.
  static engine::Routine Ask(std::string endpoint, std::vector<std::pair<std::string, std::string>> values,
                             std::string what, bool emptyIsError, std::shared_ptr<std::string> body,
                             std::shared_ptr<std::string> logged);
  // The query values both requests start with.
  static std::vector<std::pair<std::string, std::string>> BuildValues();
  // GET with the time-out; the body, empty for any failure.
  static engine::Routine Get(std::string url, std::shared_ptr<std::string> body);
  // The query shared by both requests, values escaped; `shown` gets the same without the device id.
  static std::string Query(const std::vector<std::pair<std::string, std::string>>& values, bool withDeviceId,
                           std::string& shown);
  static LoadSystem* Loader();

  static inline uint32_t _activatedVariant = 0;
  static inline std::shared_ptr<MainManifest> _mainManifest;
  static inline std::vector<std::shared_ptr<MainManifest>> localOrPackManifests;
};

}  // namespace OSTREL::Addressable
