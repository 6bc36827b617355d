#pragma once
// The game code's share of the start-up, on the game-launcher object that the fixed launcher
// creates once the game code is loaded: it starts cross-promotion and the disk file cache,
// downloads the primary bundles and those of the first pages, warms the per-page bundle lists,
// queues background downloads of every other page, loads the config tables in time slices,
// brings up the game root and opens the first page, moving the launch bar from 0.5 to 1.

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "state/page_number.h"

class ILaunchSceneScript;

class GameLaunch : public engine::Behaviour {
 public:
  // The name of the first pages' download command.
  static constexpr const char* kCommandName = "GameLaunch";
  // Real time the config table load may take per frame.
  static constexpr float kTableSliceTime = 0.05f;

  // The pages downloaded before the game starts, in this order.
  static const std::vector<PageNumber>& FirstPages();

  ILaunchSceneScript* mLaunchSceneScript = nullptr;
  std::function<void()> onProgressCompleted;
  bool isProgressCompleted = false;
  // Always set at the start of the launch: this build asks no privacy question.
  bool isPrivacyPolicyCompleted = false;

  void Start() override;

  void OnUpdateProgress(float progress);
  engine::Routine InitSingleCoroutine();
  // Opens the first page once both flags are set.
  void CompletedCallback();

 private:
  engine::Routine Launch();
  engine::Routine DownloadPrimaryBundles();
  engine::Routine DownloadFirstPages();
  engine::Routine WarmUpPageBundles();
  void QueueBackgroundDownloads();
  engine::Routine ProgressToCoroutine(float progress);
};
