#pragma once
// The page changes of the game image: pages open by their scene names, and a page's scene comes
// from its content bundle, which is made ready (and its scenes named to the engine) before the
// scene loads; a change waits while an advert covers the game, and the page's play time comes
// from the platform layer. The rest is the view framework's.

#include "flow/page_change_services.h"

class GamePageChanges : public Framework::PageChangeServices {
 public:
  // Makes the services and hands them to LoadSceneSystem.
  static void Install();

  std::string GetSceneName(PageNumber page) override;
  engine::Wait LoadScene(const std::string& sceneName, bool* failed) override;
  bool IsAdPlaying() override;
  void SettlePagePlayTime() override;
  int GetPagePlayTime(const std::string& pageName) override;
  void ResetPagePlayTime() override;
};
