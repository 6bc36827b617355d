#pragma once
// The settings panel: a popup of buttons (home, music, follow us, contact us, rate us, for
// parents, terms of use, privacy policy, the award page, log out) and a close button, bound by the
// names of the children of its container and laid out by a wrapping layout. The welcome page opens
// it through GameSettingManager, whose host is the SettingsPanelHost here.
//
// Every outward link (follow, contact, rating, for parents, terms, privacy, award) goes through
// ParentGate, so with the parent control on it opens only once the gate is solved.

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "flow/pages/platform_hooks.h"
#include "foundation/animation_curve.h"
#include "panels/base_panel.h"
#include "panels/tmp_info.h"

// The whole configuration of the panel: what the welcome page hands over, and the panel's own look.
struct GameSettingPanelConfig : GameSettingConfig {
  // The panel template's resource name.
  std::string prefab = "GameSettingPanel";
  std::function<void()> onClickHome;
  std::function<void()> onLogout;
  std::string appId;
  // The publisher's award show page (a setting of the game).
  std::string awardUrl;
  AnimationCurve openPanelCurve;
  AnimationCurve closePanelCurve;
  float openPanelTime = 0.3f;
  float closePanelTime = 0.3f;
  engine::Ref<engine::Font> font;
  engine::Ref<engine::Sprite> musicOn, musicOff;
  engine::Ref<engine::Sprite> wechatIcon, tiktokIcon, facebookIcon;
  TMPInfo homeBtnTxt{"", "HOME_NAME", {}, {}};
  TMPInfo musicBtnTxt{"", "MUSIC_NAME", {}, {}};
  TMPInfo followBtnTxt{"", "FOLLOW_US", {}, {}};
  TMPInfo contactUsBtnTxt{"", "CONTACT_US", {}, {}};
  TMPInfo rateUsBtnTxt{"", "RATE_US", {}, {}};
  TMPInfo forParentsBtnTxt{"", "FOR_PARENTS", {}, {}};
  TMPInfo userTermsBtnTxt{"", "TERMS_USE", {}, {}};
  TMPInfo privacyBtnTxt{"", "PRIVACY_POLICE", {}, {}};
  TMPInfo showBtnTxt{"", "SHOW_NAME", {}, {}};
  TMPInfo logoutBtnTxt{"", "LOG_OUT", {}, {}};

  // The follow icon of the language: the short-video one in Chinese, else the social one.
  engine::Sprite* FollowBtnIcon() const;
};

class GameSettingScript : public BasePanel {
 public:
  static constexpr float kLabelGrey = 0.176f;

  engine::Ref<engine::Image> _homeBtn, _musicBtn, _musicIcon, _followBtn, _followIcon, _contactBtn, _rateUsBtn,
      _forParentsBtn, _userTermsBtn, _privacyBtn, _showBtn, _logoutBtn;

  // Binds the panel to `config`; `tran` is where it flies back to when closing.
  void Show(const GameSettingPanelConfig& config, engine::Transform* tran);
  void SetMusicIcon();
  void OnClickCloseBtn();
  const GameSettingPanelConfig& Config() const { return _config; }

 protected:
  engine::Routine StartRoutine() override;

 private:
  void Bind(engine::Transform* child);
  void OnPress(engine::GameObject* button, const std::function<void()>& action);
  // Opens an outward link, through the parental gate when parent control is on.
  void Link(std::function<void()> open);

  GameSettingPanelConfig _config;
};

class GameSettingScriptManager {
 public:
  // Places a new panel on the config's canvas (the scene's first when none, stored in the config)
  // and binds it; nullptr (logged) without a template or a canvas.
  static GameSettingScript* Show(GameSettingPanelConfig& config);
};

// Fills the welcome page's settings hook with this panel.
class SettingsPanelHost : public GameSettingManager::Host {
 public:
  // The content's pictures of the follow icons and the music states, for a look left unset.
  static constexpr const char* kMusicOnPicture = "Contents/Common/Textures/UI/Setting/UI_SettingMusicOn.png";
  static constexpr const char* kMusicOffPicture = "Contents/Common/Textures/UI/Setting/UI_SettingMusicOff.png";
  static constexpr const char* kSocialPicture = "Contents/Common/Textures/UI/Setting/UI_SettingSocial.png";
  static constexpr const char* kShortVideoPicture = "Contents/Common/Textures/UI/Setting/UI_SettingShortVideo.png";

  // The panel's own settings, completed by each Show with what the caller hands over.
  GameSettingPanelConfig defaults;

  engine::GameObject* Show(const GameSettingConfig& config, std::function<void()> onClosed) override;

  // The host the game installs at start-up.
  static SettingsPanelHost& Installed();
};
