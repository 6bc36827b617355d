#pragma once
// Play time for analytics: the seconds spent on each page between page changes, the installation's
// total (stored in whole seconds) and a named mini game's, none of it counting time under an
// advert or while paused; and the region check of the "GOOGLE_PLAY" channel, which quits the game
// after a box when the region service places the device in mainland China.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/mono_singleton.h"

class YQUtils : public MonoSingleton<YQUtils> {
 public:
  // The region service's address without its path: a setting; the path "/cn" is fixed.
  static inline std::string regionServiceBase;
  static std::string MAINLAND_IP_CHECK_URL() { return regionServiceBase + "/cn"; }

  int IsMainlandIPChecked = 0;
  int MainlandIPCheckTimes = 0;

  void Init() override;
  void Dispose() override;
  void OnApplicationPause(bool paused) override;

  void StartPage(const std::string& pageNumber, const std::string& lastPageNumber);
  void SettlePagePlayTime();
  double GetPagePlayTime(const std::string& page) const;
  void ResetPagePlayTime();
  const std::vector<std::pair<std::string, double>>& GetPagePlayTimeDict() const { return m_PagePlayTimeDict; }
  std::string GetPagePlayTimeDictString() const;

  void SettleTotalPlayTime();
  // Settles first, then reads the stored total.
  float TotalPlayTime();
  static std::string TotalPlayTimeKey();

  void StartMiniGame(const std::string& name);
  void ResetMiniGamePlayTime();
  void SettleMiniGamePlayTime();
  const std::string& miniGameName() const { return m_MiniGameName; }
  double miniGamePlayTime() const { return m_MiniGamePlayTime; }

  void StartCheckMainlandIP4GooglePlay();

 private:
  engine::Routine CheckMainlandIP4GooglePlay();
  void SettleAll();
  void RestartSlices();

  std::string m_MiniGameName;
  double m_MiniGamePlayTime = 0.0;
  double m_SessionMiniGameStartTime = 0.0;
  std::vector<std::pair<std::string, double>> m_PagePlayTimeDict;
  double m_TempPagePlayTime = 0.0;
  double m_SessionPageStartTime = 0.0;
  std::string m_CurrentPage;
  double m_SessionTotalStartTime = 0.0;
  std::vector<int> subscriptions_;
};
