#pragma once
// The cross-promotion interstitials: a picture card with a download button, and a video card
// followed by a final card (icon, name, description, play button). Each reports its show and
// clicks, opens the promoted game's link (through the parental gate when it is on) and, when it
// goes away, feeds the native reply path one interstitial-closed message, as a native advert
// would, so that the advert rules count one finished interstitial.
//
// The panels bind the parts of their template by name: the picture card "container", "mask",
// "image", "close", "download", "button_en", "button_zh"; the final card "bgImage", "gameIcon",
// "gameName", "gameDesc", "playBtn", "playText", "closeBtn"; the video panel "videoPanel" and
// "finalPanel".

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "panels/promotion/promote_models.h"
#include "panels/promotion/web_image.h"

namespace engine {
class Canvas;
}

// The interstitial-closed message of the native reply path, and the links the panels open.
class PromoteInterstitial {
 public:
  static constexpr const char* kCloseMessage = "0#$#crosspromote#$#120";
  static void SendCloseMessage();
  // Opens `link` through the native bridge, behind the parental gate when it is on.
  static void OpenLink(const std::string& link);
  static void ReportClick(const MoreGame::DisplayInterstitialModel& model);
};

class InterstitialPicPanel : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "InterstitialPicPanel";
  static constexpr float kSlideTime = 0.2f;

  engine::Ref<engine::Graphic> close;
  engine::Ref<engine::Graphic> download;
  engine::Ref<WebImage> image;
  engine::Ref<engine::Graphic> button_en, button_zh;
  engine::Ref<engine::RectTransform> container;
  engine::Ref<engine::RectTransform> mask;
  std::function<void()> onClickPlay, onClickClose;

  void Awake() override;
  void OnDestroy() override;
  // Binds the named parts and their clicks, once.
  void Bind();
  void SetData(const MoreGame::DisplayInterstitialModel& model);
  // Sends the close message once, slides the card out and destroys the panel.
  void Close();
  bool closeSent() const { return closeSent_; }

 private:
  MoreGame::DisplayInterstitialModel model_;
  bool bound_ = false;
  bool closing_ = false;
  bool closeSent_ = false;
};

class FinalPanel : public engine::Behaviour {
 public:
  engine::Ref<WebImage> bgImage, gameIcon;
  engine::Ref<engine::Text> gameName, gameDesc, playText;
  engine::Ref<engine::Graphic> playBtn, closeBtn;
  MoreGame::DisplayInterstitialModel model;
  std::function<void()> onClickClose, onClickPlay;

  void Awake() override;
  void Start() override;
  // Binds the named parts and their clicks, once: also from SetData, since the card's object
  // starts hidden and wakes only when it is shown.
  void Bind();
  void SetData(const MoreGame::DisplayInterstitialModel& data, std::function<void()> close, std::function<void()> play);
  void OnPlay();

 private:
  bool bound_ = false;
};

// The video card. The engine plays no video, so the card counts as finished at once.
class VideoPlayPanel : public engine::Behaviour {
 public:
  MoreGame::DisplayInterstitialModel model;
  std::function<void()> onVideoFinished, onClickSkip, onClickPlay;
  void SetData(const MoreGame::DisplayInterstitialModel& data, std::function<void()> finished,
               std::function<void()> skip, std::function<void()> play);
};

class InterstitialVideoPanel : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "InterstitialVideoPanel";

  engine::Ref<VideoPlayPanel> videoPanel;
  engine::Ref<FinalPanel> finalPanel;
  MoreGame::DisplayInterstitialModel model;

  void Awake() override;
  void OnDestroy() override;
  void SetData(const MoreGame::DisplayInterstitialModel& data);
  // The video ended or was skipped: the final card replaces it.
  void ShowFinal();
  void Close();
  void OnClickPlay();

 private:
  bool closeSent_ = false;
};

// Shows the next ready interstitial: the picture or the video panel by its kind, from its
// template, after which the client's current interstitial is cleared so that the next one
// becomes current.
class InterstitialPresenter {
 public:
  // The panel's object, or none when no interstitial is ready or its template is missing.
  static engine::GameObject* ShowNext();
};
