#pragma once
// The archive system: owns the archive root, the one folder under which the game keeps its own
// files, hands the file utilities their path provider, saves objects as persistent files, and
// uploads a player's progress to the archive service and downloads it back.
//
// Requests are JSON objects enciphered with the settings' key and IV (never logged) and posted on
// GameDataHost with retries: a failed attempt is reported to the callback and tried again after
// the retry interval (retryMax n allows n + 1 attempts, a negative one retries without end),
// except after HTTP 404; a completed exchange is never retried, whatever the reply says.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/arch/abstract_system.h"
#include "engine/core/routine.h"
#include "state/archive_data.h"
#include "state/i_managed_collection_data_model.h"
#include "state/i_managed_model.h"
#include "state/i_persistent_file.h"

class ArchiveManager : public engine::arch::AbstractSystem {
 public:
  // The persistent data path + "/" + the settings' archiveRoot + "/", fixed by its first use for
  // the whole run; the folder is created (with its parents) on every use when it is missing.
  static const std::string& RootPath();
  // Forgets the root so the next use computes it again from the settings (a new run, in tests).
  static void ResetRootPath();

  // The archive manager initialised last; none before.
  static ArchiveManager* Instance() { return _instance; }

  // Called once per attempt: success, the message ("" on success) and the archive data of a
  // successful reply that carried some.
  using OnFinished =
      std::function<void(bool success, const std::string& message, const std::optional<ArchiveData>& data)>;

  // Packs the progress and posts it to the settings' uploadUrl. On success "上传后台成功" is logged
  // before onFinished runs. None (logged) when the progress or the request cannot be made; no
  // request is made then.
  std::optional<engine::RoutineHandle> UploadData(const std::string& userId, const std::string& channel,
                                                  const std::string& deviceId, int32_t loginState,
                                                  int32_t timeout, int32_t retryMax, float retryInterval,
                                                  OnFinished onFinished);
  // Posts the download request to the settings' downloadUrl. onFinished runs first; then archive
  // data that came with a success is unpacked. None (logged) when the request cannot be made.
  std::optional<engine::RoutineHandle> DownloadData(const std::string& userId, const std::string& channel,
                                                    int32_t loginState, int32_t timeout, int32_t retryMax,
                                                    float retryInterval, OnFinished onFinished);

  // The packed progress by the settings' dataType: Base64 ZIP, record text, or "" for another
  // value; none (logged) when packing fails.
  std::optional<std::string> ComposeData();
  // The enciphered request body; none (logged) when the settings' key or IV do not fit the cipher.
  std::optional<std::string> GetRequestData(const std::string& userId, const std::string& channel,
                                            const std::string& deviceId, int32_t loginState,
                                            const std::string& data);
  // The request routine: an attempt numbered currentRetryCount (0 for the first), then the waits
  // and attempts of the retry rule.
  static engine::Routine Post(std::string url, std::string bytes, OnFinished callback, int32_t timeout,
                              int32_t retryMax, int32_t currentRetryCount, float retryInterval);
  // Reads one outcome: a failure message, or the enciphered reply text.
  static void HandleResponseData(bool isSucceed, const std::string& msgOrData, const OnFinished& callback);
  // Unpacks a downloaded progress and sends ManagedModelFromServerReadyEvent. False (logged, no
  // event) when there is nothing to unpack or unpacking fails.
  bool DecomposeData(const ArchiveData& data);

  // Seconds since the Unix epoch: the clock of a request's "update_time".
  static double NowTotalSeconds();

  // Hands both to the persistent-file utility while saving is enabled.
  template <class T>
  void Save(std::string_view fileName, const T& object) {
    if (isSaveEnabled) _persistentFileTool->Save(fileName, object);
  }

  // The container's models split by kind, built on first need and then kept.
  std::pair<std::vector<IManagedModel*>, std::vector<IManagedCollectionDataModel*>> GetAllModels();

  bool isSaveEnabled = true;

 protected:
  // Needs the preference and persistent-file utilities registered first: registering it earlier
  // is a broken start-up order (std::logic_error).
  void OnInit() override;
  void OnDeinit() override;

 private:
  bool modelsListed_ = false;
  std::vector<IManagedModel*> _managedModels;
  std::vector<IManagedCollectionDataModel*> _managedCollectionModels;
  IPersistentFile* _persistentFileTool = nullptr;

  static inline ArchiveManager* _instance = nullptr;
};
