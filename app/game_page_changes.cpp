/*
 * Connects page changes to the scene loader, the advert state and the play-time counter. Most
 * methods forward to one of these; loading a scene also hands the loader a routine that waits for
 * the scene's content.
 */
#include "app/game_page_changes.h"

#include <memory>

#include "assets/addressable_helper.h"
#include "flow/loading.h"
#include "flow/pages/page_number_scene_name_dict.h"
#include "flow/wait_for_loading.h"
#include "platform/ads/ad_manager.h"
#include "platform/analytics/yq_utils.h"
#include "state/load_scene_system.h"

void GamePageChanges::Install() { LoadSceneSystem::SetServices(std::make_shared<GamePageChanges>()); }

std::string GamePageChanges::GetSceneName(PageNumber page) { return PageNumberSceneNameDict::GetSceneName(page); }

// Sets *failed only when no load could start and never clears it, so the caller passes a valid
// pointer to a flag that is already false.
engine::Wait GamePageChanges::LoadScene(const std::string& sceneName, bool* failed) {
  auto bundleReady = [](const std::string& name) -> engine::Routine {
    co_await OSTREL::Addressable::AddressableHelper::WaitUtilSceneIsReady(name, {}, {});
  };
  std::shared_ptr<WaitForLoading> wait = Loading::instance()->LoadScene(sceneName, bundleReady);
  if (!wait) {
    *failed = true;
    // The caller still needs something to wait on, so a failed load costs one frame.
    return engine::NextFrame{};
  }
  return std::shared_ptr<engine::CustomYieldInstruction>(wait);
}

bool GamePageChanges::IsAdPlaying() { return AdManager::IsAdPlaying(); }

void GamePageChanges::SettlePagePlayTime() {
  if (YQUtils* utils = YQUtils::Instance()) utils->SettlePagePlayTime();
}

int GamePageChanges::GetPagePlayTime(const std::string& pageName) {
  YQUtils* utils = YQUtils::Instance();
  return utils ? static_cast<int>(utils->GetPagePlayTime(pageName)) : 0;
}

void GamePageChanges::ResetPagePlayTime() {
  if (YQUtils* utils = YQUtils::Instance()) utils->ResetPagePlayTime();
}
