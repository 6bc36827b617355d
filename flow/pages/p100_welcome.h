#pragma once
// The welcome page, the first page after start-up: it erases every page's saved objects once after
// each update of the game or its content, lets the logo, the characters and the buttons come in,
// and its start button leads into the snow village until that has been entered, then to the map.
// The settings button opens the common settings panel, the reset button the erase popup.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "flow/pages/i_scene_required_assets.h"
#include "flow/pages/p_base.h"
#include "flow/pages/platform_hooks.h"

namespace engine {
class Collider2D;
}

class P100Welcome : public PBase, public ISceneRequiredAssets {
 public:
  // The preference that holds the version label of the last start.
  static constexpr const char* kLastVersionNameKey = "P100Welcome_lastVersionName";
  static constexpr const char* kLogoSkeletonCn = "Spines/Welcome/SnowLogoCn_SkeletonData.asset";
  static constexpr const char* kLogoSkeleton = "Spines/Welcome/SnowLogo_SkeletonData.asset";
  // How long a tap on the start button holds input before the page changes.
  static constexpr float kStartWait = 1.5f;

  std::vector<engine::Ref<engine::SkeletonAnimation>> Npcs;
  GameSettingConfig m_config;
  engine::Ref<engine::Transform> SettingBtn;
  engine::Ref<engine::Transform> ResetBtn;
  engine::Ref<engine::Transform> StartBtn;
  engine::Ref<engine::Transform> ageAppropriate;
  engine::Ref<engine::Transform> LogoPanel;
  float logoappeardelay = 0.0f;
  float btnappeardelay = 0.0f;
  float btnappeartime = 0.0f;
  float startappeartime = 0.0f;
  float startScale = 1.1f;
  float startTime = 0.75f;
  float startDelay = 0.5f;
  float scalerate = 1.0f;
  // The hosts of the legal pages, for Chinese and for every other language.
  std::string chineseLegalHost = "https://legal.mossfold.cn";
  std::string legalHost = "https://legal.mossfold.example";

  // The version label of this start: the version name and, in parentheses, the resource version.
  static std::string VersionLabel();
  // After an update of the game or its content (a label other than the stored one) every page's
  // saved objects are erased and the label stored. The enter counts stay.
  static void CheckVisionUpdate();

  // What the page fetches before it opens, in this order.
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  std::string GetSceneName() override;

  template <class V>
  void VisitFields(V& v) {
    v("Npcs", Npcs);
    v("SettingBtn", SettingBtn);
    v("ResetBtn", ResetBtn);
    v("StartBtn", StartBtn);
    v("ageAppropriate", ageAppropriate);
    v("LogoPanel", LogoPanel);
    v("logoappeardelay", logoappeardelay);
    v("btnappeardelay", btnappeardelay);
    v("btnappeartime", btnappeartime);
    v("startappeartime", startappeartime);
    v("startScale", startScale);
    v("startTime", startTime);
    v("startDelay", startDelay);
    v("scalerate", scalerate);
    v("chineseLegalHost", chineseLegalHost);
    v("legalHost", legalHost);
  }

 protected:
  void StartGame() override;
  engine::Routine Preload() override;
  PageNumber GetPageNumber() const override { return PageNumber::P100; }

 private:
  void FillSettingConfig();
  void LoadLogoSkeleton();
  void PlayEntrance();
  void OnStartClicked();
  engine::Routine GoIn();
  void OnSettingClicked();
  void OnResetClicked();
  engine::Collider2D* StartCollider() const;
};
