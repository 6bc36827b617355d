/*
 * Fills, animates and ends the two kinds of promotion card, and picks which one to show. ShowNext
 * asks the promote manager for a model, instantiates the matching template and hands the model to
 * its panel, which copies it, binds its parts and wires its taps. A tap to play reports the click,
 * then sends the link through ParentGate to the native bridge; a close sends the native message
 * and destroys the panel. A closeSent_ flag shared by Close and OnDestroy keeps it to one message
 * per panel.
 */
#include "panels/promotion/interstitial_panels.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "flow/launcher/qv_native.h"
#include "foundation/extensions.h"
#include "foundation/i18n.h"
#include "foundation/transform_utility.h"
#include "panels/parent_control.h"
#include "panels/promotion/promote_manager.h"

namespace {

constexpr const char* kMoveId = "common_move";

template <class T>
T* Part(const engine::Component* owner, std::string_view name) {
  engine::Transform* found = TransformUtility::GetChildByNameRecursively(owner->transform(), name);
  return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// Binds a pointer-up click of the part to `action` of the live component.
template <class C>
void OnClick(engine::Component* part, C* owner, void (*action)(C*), bool doScale) {
  if (!part) return;
  // The handler holds a reference instead of the bare pointer, so a tap that arrives after the
  // owner is destroyed does nothing. Since `action` is a plain function pointer, it can capture
  // nothing and gets the live owner as its argument.
  engine::Ref<C> ref(owner);
  OSTREL::Extensions::OnUpClick(
      part->gameObject(),
      [ref, action](engine::GameObject*, engine::PointerEventData&) {
        if (C* live = ref.Get()) action(live);
      },
      doScale);
}

// Without a promote manager the report is dropped. With `withVideo` false the video name and id go
// out as empty strings.
void Report(const MoreGame::DisplayInterstitialModel& model, const char* actionType, bool withVideo) {
  if (PromoteManager* manager = PromoteManager::Instance())
    manager->ReportAd(model.packageName, actionType, model.pictureId, "inner", "inter", "inner", "",
                      withVideo ? model.videoName : "", withVideo ? model.videoId : "", model.pictureName);
}

}  // namespace

// ---- shared

void PromoteInterstitial::SendCloseMessage() {
  PromoteManager::Log("INTERSTITIAL: closed, the close message is sent");
  QVNative::Instance().Native_Callback(kCloseMessage);
}

void PromoteInterstitial::OpenLink(const std::string& link) {
  engine::Log::Message("OpenURL:<color=blue>" + link + "</color>");
  // The link is captured by value because the gate may run this much later, when the panel that
  // owned the string is already destroyed.
  ParentGate::Guard([link] { QVNative::Instance().OpenURL(link, false); });
}

void PromoteInterstitial::ReportClick(const MoreGame::DisplayInterstitialModel& model) { Report(model, "click", true); }

// ---- the picture card

void InterstitialPicPanel::Awake() { Bind(); }

void InterstitialPicPanel::Bind() {
  if (!container) container = Part<engine::RectTransform>(this, "container");
  if (!mask) mask = Part<engine::RectTransform>(this, "mask");
  if (!image) image = Part<WebImage>(this, "image");
  if (!close) close = Part<engine::Graphic>(this, "close");
  if (!download) download = Part<engine::Graphic>(this, "download");
  if (!button_en) button_en = Part<engine::Graphic>(this, "button_en");
  if (!button_zh) button_zh = Part<engine::Graphic>(this, "button_zh");
  // The container decides whether the template is ready: while it is missing, bound_ stays false
  // and a later call looks again. Once it is found the taps are attached a single time, so that
  // Awake and SetData can both call Bind without a tap firing twice.
  if (bound_ || !container) return;
  bound_ = true;
  OnClick<InterstitialPicPanel>(close.Get(), this, [](InterstitialPicPanel* p) { p->Close(); }, true);
  auto play = [](InterstitialPicPanel* p) {
    if (p->onClickPlay) p->onClickPlay();
    p->Close();
  };
  OnClick<InterstitialPicPanel>(image.Get(), this, play, true);
  OnClick<InterstitialPicPanel>(download.Get(), this, play, true);
}

void InterstitialPicPanel::SetData(const MoreGame::DisplayInterstitialModel& model) {
  Bind();
  model_ = model;
  onClickPlay = [this] {
    PromoteInterstitial::ReportClick(model_);
    PromoteInterstitial::OpenLink(model_.appLink);
  };
  onClickClose = [this] { engine::Object::Destroy(gameObject()); };
  if (mask) mask->gameObject()->SetActive(true);
  if (WebImage* picture = image.Get()) {
    picture->UsePromotionCache();
    picture->url = model.pictureId;
  }
  const bool chinese = I18N::isChinese();
  if (button_zh) button_zh->gameObject()->SetActive(chinese);
  if (button_en) button_en->gameObject()->SetActive(!chinese);
  // The card starts 1000 units below its resting place and slides up to 0 in 0.2 seconds. The
  // anchored position is written after the local one, because the later write decides where the
  // slide starts.
  if (engine::RectTransform* card = container.Get()) {
    card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    card->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    card->SetAnchoredPosition({0.0f, -1000.0f});
    // The mask stays on during the slide and goes off when it completes. Its reference is copied
    // into the callback, so the tween can finish after the panel is gone.
    engine::Ref<engine::RectTransform> shade = mask;
    engine::DOAnchorPosY(card, 0.0f, kSlideTime)
        .SetEase(engine::Ease::OutCubic)
        .SetId(kMoveId)
        .OnComplete([shade] {
          if (engine::RectTransform* live = shade.Get()) live->gameObject()->SetActive(false);
        });
  }
  Report(model_, "show", false);
}

// The message goes out at the start of the slide, not at its end, and closeSent_ is already set by
// then, so the OnDestroy that follows stays silent. closing_ makes a second call during the slide
// do nothing.
void InterstitialPicPanel::Close() {
  if (closing_) return;
  closing_ = true;
  closeSent_ = true;
  PromoteInterstitial::SendCloseMessage();
  engine::Ref<InterstitialPicPanel> self(this);
  auto done = [self] {
    if (InterstitialPicPanel* live = self.Get()) {
      if (live->onClickClose)
        live->onClickClose();
      else
        engine::Object::Destroy(live->gameObject());
    }
  };
  if (engine::RectTransform* card = container.Get())
    engine::DOAnchorPosY(card, -1000.0f, kSlideTime).SetEase(engine::Ease::InCubic).SetId(kMoveId).OnComplete(done);
  else
    done();
}

void InterstitialPicPanel::OnDestroy() {
  // A card taken away without its close button (a page change) still ends its interstitial.
  if (!closeSent_) PromoteInterstitial::SendCloseMessage();
  closeSent_ = true;
}

// ---- the final card

void FinalPanel::Awake() { Bind(); }

// Unlike the picture card, this makes a single attempt: bound_ is set before the search, so a part
// absent on the first call stays null and its tap is left unattached.
void FinalPanel::Bind() {
  if (bound_) return;
  bound_ = true;
  if (!bgImage) bgImage = Part<WebImage>(this, "bgImage");
  if (!gameIcon) gameIcon = Part<WebImage>(this, "gameIcon");
  if (!gameName) gameName = Part<engine::Text>(this, "gameName");
  if (!gameDesc) gameDesc = Part<engine::Text>(this, "gameDesc");
  if (!playText) playText = Part<engine::Text>(this, "playText");
  if (!playBtn) playBtn = Part<engine::Graphic>(this, "playBtn");
  if (!closeBtn) closeBtn = Part<engine::Graphic>(this, "closeBtn");
  OnClick<FinalPanel>(closeBtn.Get(), this, [](FinalPanel* p) {
    if (p->onClickClose) p->onClickClose();
  }, true);
  OnClick<FinalPanel>(playBtn.Get(), this, [](FinalPanel* p) { p->OnPlay(); }, false);
  OnClick<FinalPanel>(bgImage.Get(), this, [](FinalPanel* p) { p->OnPlay(); }, false);
}

void FinalPanel::Start() {
  if (playText) playText->text = I18N::Get("TAP_TO_PLAY");
}

void FinalPanel::SetData(const MoreGame::DisplayInterstitialModel& data, std::function<void()> close,
                         std::function<void()> play) {
  Bind();
  model = data;
  if (gameName) gameName->text = data.gameName;
  if (gameDesc) gameDesc->text = data.gameDesc;
  if (gameIcon) {
    gameIcon->UsePromotionCache();
    gameIcon->url = data.gameIconUrl;
  }
  if (bgImage) {
    bgImage->UsePromotionCache();
    bgImage->url = data.bgUrl;
  }
  onClickClose = std::move(close);
  onClickPlay = std::move(play);
}

// The click is reported on the tap itself, before the parental gate, so it counts taps and not
// opened links.
void FinalPanel::OnPlay() {
  PromoteInterstitial::ReportClick(model);
  if (onClickPlay) onClickPlay();
}

// ---- the video card and its panel

void VideoPlayPanel::SetData(const MoreGame::DisplayInterstitialModel& data, std::function<void()> finished,
                             std::function<void()> skip, std::function<void()> play) {
  model = data;
  onVideoFinished = std::move(finished);
  onClickSkip = std::move(skip);
  onClickPlay = std::move(play);
}

void InterstitialVideoPanel::Awake() {
  if (!videoPanel) videoPanel = Part<VideoPlayPanel>(this, "videoPanel");
  if (!finalPanel) finalPanel = Part<FinalPanel>(this, "finalPanel");
  if (videoPanel) videoPanel->gameObject()->SetActive(true);
  if (finalPanel) finalPanel->gameObject()->SetActive(false);
}

void InterstitialVideoPanel::SetData(const MoreGame::DisplayInterstitialModel& data) {
  model = data;
  engine::Ref<InterstitialVideoPanel> self(this);
  // The same callback serves for a finished and a skipped video, so both lead to the final card.
  // The child cards store these callbacks, hence the reference to this panel instead of a bare
  // pointer.
  auto final = [self] {
    if (InterstitialVideoPanel* live = self.Get()) live->ShowFinal();
  };
  auto play = [self] {
    if (InterstitialVideoPanel* live = self.Get()) live->OnClickPlay();
  };
  if (videoPanel) videoPanel->SetData(data, final, final, play);
  if (finalPanel)
    finalPanel->SetData(
        data,
        [self] {
          if (InterstitialVideoPanel* live = self.Get()) live->Close();
        },
        play);
  // No video is played here: the card ends at once and the final card shows.
  PromoteManager::Log("INTERSTITIAL: no video player, the final card shows at once <-- " + data.videoUrl);
  ShowFinal();
}

void InterstitialVideoPanel::ShowFinal() {
  if (videoPanel) videoPanel->gameObject()->SetActive(false);
  if (finalPanel) finalPanel->gameObject()->SetActive(true);
}

void InterstitialVideoPanel::Close() {
  if (!closeSent_) PromoteInterstitial::SendCloseMessage();
  closeSent_ = true;
  engine::Object::Destroy(gameObject());
}

void InterstitialVideoPanel::OnDestroy() {
  if (!closeSent_) PromoteInterstitial::SendCloseMessage();
  closeSent_ = true;
}

// Only opens the link: FinalPanel::OnPlay has already reported the click, and the panel stays up
// until it is closed separately.
void InterstitialVideoPanel::OnClickPlay() { PromoteInterstitial::OpenLink(model.appLink); }

// ---- who shows one

engine::GameObject* InterstitialPresenter::ShowNext() {
  PromoteManager* manager = PromoteManager::Instance();
  if (!manager) return nullptr;
  std::optional<MoreGame::DisplayInterstitialModel> model = manager->GetInterstitialDisplayModel();
  if (!model) return nullptr;
  const bool video = manager->isIntertitialVideo();
  const char* name = video ? InterstitialVideoPanel::kTemplate : InterstitialPicPanel::kTemplate;
  engine::GameObject* original = engine::Resources::Load<engine::GameObject>(name);
  // Returning here leaves the current interstitial uncleared, so a missing template does not use
  // it up.
  if (!original) {
    PromoteManager::LogError(std::string("no interstitial template ") + name);
    return nullptr;
  }
  engine::GameObject* made = engine::Object::Instantiate(original);
  made->SetName(name);
  if (video) {
    if (auto* panel = made->GetComponent<InterstitialVideoPanel>()) panel->SetData(*model);
  } else if (auto* panel = made->GetComponent<InterstitialPicPanel>()) {
    panel->SetData(*model);
  }
  // The panel keeps its own copy of the model, so the manager can drop the current interstitial
  // while the card is still on screen.
  manager->ClearCurrentInterstitial();
  return made;
}
