/*
 * Checks whether a page change may start, then runs it as a coroutine on the services' routine
 * host. GotoScene settles refusals at once through the failure action, while LoadSceneAsync does
 * the work over many frames and uses LoadAndWaitReady for the target page and, if that fails, for
 * the previous one. The _isLoading flag ties them together: it is set when the routine starts and
 * cleared near its end, and requests in between are turned down. The services must be installed
 * before the first change.
 */
#include "state/load_scene_system.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "state/scene_model.h"

namespace {

constexpr const char* kTag = "LoadSceneSystem";
constexpr int kDoodlingPage = 8;

std::shared_ptr<IPageChangeServices>& Installed() {
  static std::shared_ptr<IPageChangeServices> services;
  return services;
}

const engine::Color kClear(1, 1, 1, 0);
const engine::Color kOpaque(1, 1, 1, 1);

}  // namespace

void LoadSceneSystem::SetServices(std::shared_ptr<IPageChangeServices> services) {
  Installed() = std::move(services);
}

IPageChangeServices* LoadSceneSystem::services() { return Installed().get(); }

SceneModel& LoadSceneSystem::Scenes() { return *GetModel<SceneModel>(); }

void LoadSceneSystem::GotoFirstScene() { GotoScene(PageNumber::P100, 1, false); }

void LoadSceneSystem::GotoScene(PageNumber page, int mode, bool showLoadingCurtain, std::function<void()> success,
                                std::function<void()> failure) {
  engine::Log::Message("GotoPage:" + PageNumberName(page));
  IPageChangeServices* s = services();
  if (s == nullptr) {
    engine::Log::Error(engine::Tagged(kTag, "no page-change services: the start-up flow has not filled them"));
    if (failure) failure();
    return;
  }
  if (s->HasDownloader() && !s->GetNeedDownloadAssetBundleNames(page).empty()) {
    const std::string name = PageNumberName(page);
    // The download runs under the page's name, so a repeated request for the same page finds it in
    // progress and shows the hint instead of starting another.
    if (s->IsDownloading(name))
      s->ShowDownloadingHint();
    else
      s->DownloadRequiredAssets(name, page);
    if (failure) failure();
    return;
  }
  // A change under way drops this one: its caller must not hear of a success.
  if (_isLoading) {
    engine::Log::Warning(engine::Tagged(kTag, "a page change is under way; " + PageNumberName(page) + " dropped"));
    if (failure) failure();
    return;
  }
  // Success means the change was accepted, not finished: it runs before the routine starts.
  if (success) success();
  s->RoutineHost()->StartCoroutine(LoadSceneAsync(page, mode, showLoadingCurtain));
}

engine::Routine LoadSceneSystem::LoadSceneAsync(PageNumber page, int mode, bool curtain) {
  // Tested again because the success action ran after GotoScene's check and may have asked for a
  // change itself.
  if (_isLoading) co_return;
  IPageChangeServices& s = *services();
  SceneModel& scenes = Scenes();
  const PageNumber previous = scenes.currentScene();

  if (previous != PageNumber::None && static_cast<int>(previous) != kDoodlingPage) {
    s.SettlePagePlayTime();
    const std::string name = PageNumberName(previous);
    s.Track("leave", {name, std::to_string(s.GetPagePlayTime(name))});
    s.ResetPagePlayTime();
  }
  if (static_cast<int>(previous) == kDoodlingPage) s.PlaySound("P008Doodling_Eraser_Stop");

  _isPreloading = true;
  _isLoading = true;
  s.KillAllTweens();
  s.SetInputLocked(true);
  co_await s.Fade(true, kClear, kOpaque, kOverlayFadeTime);

  scenes.WillGotoScene(page);
  // Cleared before the load, since a flag left true by an earlier visit would end the wait in
  // LoadAndWaitReady at once.
  scenes.SetSceneReady(page, false);
  co_await engine::NextFrame{};

  engine::Log::Message("Function_Loading1");
  co_await engine::WaitWhile{[&s] { return s.IsAdPlaying(); }};
  engine::Log::Message("Function_Loading2");
  co_await s.DismissAllViews();

  if (curtain) {
    co_await s.PresentCurtain();
    // The curtain is already up beneath the opaque overlay, so fading the overlay out reveals it.
    co_await s.Fade(false, kClear, kClear, kOverlayFadeTime);
  }

  bool loaded = true;
  co_await LoadAndWaitReady(page, &loaded);
  if (!loaded) {
    // Back to where the child was, when there was a page before.
    engine::Log::Error(engine::Tagged(kTag, "cannot load the scene of " + PageNumberName(page)));
    // With no previous page, or when the failed page is the previous one, there is nothing else to
    // load; the steps below still fade in and unlock input.
    if (previous != PageNumber::None && previous != page) {
      scenes.WillGotoScene(previous);
      scenes.SetSceneReady(previous, false);
      bool back = true;
      co_await LoadAndWaitReady(previous, &back);
      if (!back) engine::Log::Error(engine::Tagged(kTag, "cannot load the scene of " + PageNumberName(previous)));
    }
  }
  _isPreloading = false;
  // With a curtain the four fades and this pause add 4 x 0.35 + 0.25 = 1.65 seconds to the loading
  // itself; without one, 2 x 0.35 + 0.25 = 0.95.
  co_await engine::WaitForSeconds{kReadyPause};

  if (curtain) {
    // The overlay covers the screen again so that the curtain is dismissed behind it.
    co_await s.Fade(true, kClear, kOpaque, kOverlayFadeTime);
    co_await s.DismissCurtain();
  }
  co_await s.Fade(false, kClear, kClear, kOverlayFadeTime);

  s.SetInputLocked(false);
  _isLoading = false;
  s.ClearClickLockers();
  if (loaded && mode != kNoEnterRecord) s.Track("enter", {PageNumberName(page), std::to_string(mode)});
}

engine::Routine LoadSceneSystem::LoadAndWaitReady(PageNumber page, bool* loaded) {
  IPageChangeServices& s = *services();
  s.SetHighBackgroundLoadingPriority(true);
  bool failed = false;
  co_await s.LoadScene(s.GetSceneName(page), &failed);
  // Lowered before the failure check, so the high priority does not outlast a failed load.
  s.SetHighBackgroundLoadingPriority(false);
  *loaded = !failed;
  if (failed) co_return;
  SceneModel& scenes = Scenes();
  for (;;) {
    engine::Log::Message("Wait until " + PageNumberName(page) + " ready");
    // Tested before waiting, so a scene that is ready by the time its load ends costs no extra
    // frame.
    if (scenes.GetSceneReady(page)) break;
    co_await engine::NextFrame{};
  }
}
