#pragma once
// The page-change services as the view framework gives them: the global input lock, the click
// locks, the overlay fades, the dismissal of every live view controller and the scene loader.
// The loading curtain is a page view: the pages fill its present and dismiss hooks at start-up.
// What this layer does not hold (the bundle downloader, advertisements) does nothing here: no
// downloader, no advertisement playing. The page changes' analytics go the game's one route.

#include <functional>
#include <memory>

#include "flow/control_object.h"
#include "state/i_page_change_services.h"

namespace Framework {

class PageChangeServices : public IPageChangeServices {
 public:
  // Makes the services and hands them to LoadSceneSystem.
  static void Install();

  // Shows (hides) the loading curtain; unset, a page change waits one frame in its place.
  static inline std::function<engine::Wait()> presentCurtain;
  static inline std::function<engine::Wait()> dismissCurtain;

  bool HasDownloader() override { return false; }
  std::vector<std::string> GetNeedDownloadAssetBundleNames(PageNumber) override { return {}; }
  bool IsDownloading(const std::string&) override { return false; }
  void ShowDownloadingHint() override {}
  void DownloadRequiredAssets(const std::string&, PageNumber) override {}
  engine::Behaviour* RoutineHost() override;
  void SetInputLocked(bool locked) override;
  void ClearClickLockers() override;
  engine::Wait Fade(bool fromStart, engine::Color start, engine::Color end, float seconds) override;
  engine::Wait DismissAllViews() override;
  engine::Wait PresentCurtain() override;
  engine::Wait DismissCurtain() override;
  engine::Wait LoadScene(const std::string& sceneName, bool* failed) override;
  std::string GetSceneName(PageNumber page) override { return PageNumberName(page); }
  void SetHighBackgroundLoadingPriority(bool) override {}
  bool IsAdPlaying() override { return false; }
  void KillAllTweens() override;
  void PlaySound(const std::string& eventName) override;
  void SettlePagePlayTime() override {}
  int GetPagePlayTime(const std::string&) override { return 0; }
  void ResetPagePlayTime() override {}
  // Through the game's one analytics route, Sandbox::SandboxAnalytics::Track.
  void Track(const std::string& eventName, const std::vector<std::string>& values) override;

 private:
  std::shared_ptr<ControlObject> _lock;
};

}  // namespace Framework
