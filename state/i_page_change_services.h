#pragma once
// What a page change needs of the parts above the game state: the bundle downloader, the
// persistent loader that hosts the change and loads scenes, the input lock and the click locks,
// the full-screen overlay, the open views and the loading curtain, advertisements, analytics and
// sounds. The start-up flow fills it (LoadSceneSystem::SetServices); each piece it cannot give
// stays a no-op, so that a change still runs.

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "state/page_number.h"

namespace engine {
class Behaviour;
}

class IPageChangeServices {
 public:
  virtual ~IPageChangeServices() = default;

  // Bundles. Without a downloader (content not from bundles) nothing is ever missing.
  virtual bool HasDownloader() = 0;
  virtual std::vector<std::string> GetNeedDownloadAssetBundleNames(PageNumber page) = 0;
  virtual bool IsDownloading(const std::string& commandName) = 0;
  // The text hint "HotFix:Downloading", appearing with its fade-in.
  virtual void ShowDownloadingHint() = 0;
  // A download command of that name for the page, whose errors its own views handle.
  virtual void DownloadRequiredAssets(const std::string& commandName, PageNumber page) = 0;

  // The persistent component that runs the change across the scene load.
  virtual engine::Behaviour* RoutineHost() = 0;
  // The global input lock of the change.
  virtual void SetInputLocked(bool locked) = 0;
  virtual void ClearClickLockers() = 0;
  // Fades the overlay (from `start` when `fromStart`, else from its present colour).
  virtual engine::Wait Fade(bool fromStart, engine::Color start, engine::Color end, float seconds) = 0;
  // Dismisses every live view controller (no transition, forced) and waits for all of them.
  virtual engine::Wait DismissAllViews() = 0;
  // The loading curtain of the page about to be entered, presented with the fade-in.
  virtual engine::Wait PresentCurtain() = 0;
  // Dismisses it with the fade-out, not forced.
  virtual engine::Wait DismissCurtain() = 0;
  // Loads the scene through the loader (unused assets unloaded and memory collected first, the
  // scene loaded by name replacing the open ones). `failed` is set when the load reported an error.
  virtual engine::Wait LoadScene(const std::string& sceneName, bool* failed) = 0;
  virtual std::string GetSceneName(PageNumber page) = 0;
  virtual void SetHighBackgroundLoadingPriority(bool high) = 0;
  virtual bool IsAdPlaying() = 0;
  virtual void KillAllTweens() = 0;
  virtual void PlaySound(const std::string& eventName) = 0;

  // Analytics.
  virtual void SettlePagePlayTime() = 0;
  virtual int GetPagePlayTime(const std::string& pageName) = 0;
  virtual void ResetPagePlayTime() = 0;
  virtual void Track(const std::string& eventName, const std::vector<std::string>& values) = 0;
};
