#pragma once
// The one way from page to page. GotoScene makes sure the page's bundles are on the device (or
// starts their download instead) and then runs the change as one routine on the persistent
// loader: input locked, the screen faded out, the scene model told, advertisements waited out,
// every view dismissed, the loading curtain shown when asked, the scene loaded, its ready flag
// awaited, the screen faded back in, input unlocked, and the change reported to analytics.
//
// A change asked for while another runs is dropped and its caller hears of it through the failure
// action. A scene that fails to load does not leave the child behind a locked curtain: the
// previous page is loaded again (when there was one), the screen fades back in and input unlocks.

#include <functional>
#include <memory>
#include <string>

#include "engine/arch/abstract_system.h"
#include "engine/core/routine.h"
#include "state/i_page_change_services.h"
#include "state/page_number.h"

class SceneModel;

class LoadSceneSystem : public engine::arch::AbstractSystem {
 public:
  static constexpr float kOverlayFadeTime = 0.35f;
  static constexpr float kReadyPause = 0.25f;
  static constexpr int kNoEnterRecord = -1;

  // The services of the start-up flow; none until it fills them (then nothing can change pages).
  static void SetServices(std::shared_ptr<IPageChangeServices> services);
  static IPageChangeServices* services();

  bool isPreloading() const { return _isPreloading; }
  bool isLoading() const { return _isLoading; }

  void GotoScene(PageNumber page, int mode, bool showLoadingCurtain, std::function<void()> success = {},
                 std::function<void()> failure = {});
  // Page 100 with entry mode 1, no curtain and no actions.
  void GotoFirstScene();

 protected:
  void OnInit() override {}

 private:
  engine::Routine LoadSceneAsync(PageNumber page, int mode, bool curtain);
  // Loads the page's scene and waits until it reports itself ready; false when the load failed.
  engine::Routine LoadAndWaitReady(PageNumber page, bool* loaded);
  SceneModel& Scenes();

  bool _isPreloading = false;
  bool _isLoading = false;
};
