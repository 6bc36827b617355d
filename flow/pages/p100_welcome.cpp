/*
 * Runs the welcome page from loading to leaving. Preload compares the version label, prepares the
 * buttons, fills m_config and loads the logo; StartGame then plays the entrance and wires the
 * reset button. A click on start runs GoIn, which waits and changes the page, while the settings
 * and reset clicks open popups. The channel name decides which buttons and adverts appear, the
 * language setting which logo and legal pages are used. Callbacks that need the page hold a Ref
 * and check it, because they can fire after the page is gone.
 */
#include "flow/pages/p100_welcome.h"

#include <memory>

#include "assets/addressable_helper.h"
#include "config/common_template.h"
#include "config/strings_template.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_settings.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/light_2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/adaptable_event.h"
#include "flow/control_object.h"
#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/interaction_type.h"
#include "flow/pages/loading_curtain.h"
#include "flow/pages/page_buttons.h"
#include "flow/pages/page_number_scene_name_dict.h"
#include "flow/pages/ui_popup_logout.h"
#include "flow/pages/ui_popup_reset_data.h"
#include "flow/pages/ui_view_text_hint.h"
#include "flow/touch_event_trigger.h"
#include "flow/transtion.h"
#include "foundation/extensions.h"
#include "foundation/function.h"
#include "foundation/setting_reader.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sound/game_sound_manager.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"

namespace {

constexpr const char* kTag = "P100Welcome";
constexpr const char* kGooglePlay = "GOOGLE_PLAY";
constexpr const char* kAppStore = "APP_STORE";
constexpr const char* kXyx233 = "XYX233";
constexpr const char* kHuaweiGame = "HUAWEI_GAME";

// Without a settings asset the answer is false, so the logo and the legal pages fall back to the
// other set.
bool IsChinese() {
  const SettingAsset* settings = SettingReader::ScriptableObject();
  return settings && settings->Language == engine::SystemLanguage::Chinese;
}

// The channels whose builds show interstitial adverts around the settings and reset popups.
bool ShowsPopupAdverts(const std::string& channel) { return channel == kXyx233 || channel == kHuaweiGame; }

// Makes `handler` the only call of the object's click event.
void SetClickCall(engine::Transform* button, std::function<void()> handler) {
  if (!button) return;
  std::shared_ptr<Framework::AdaptableEvent> click =
      Framework::GameObjectAdaptableEventShortcuts::GetEvent(button, InteractionType::OnClick);
  // Clearing first keeps a button that is wired twice at one call per click, and also drops calls
  // that other code has added.
  click->call.Clear();
  click->call.Add([handler = std::move(handler)](const Framework::AdaptableEvent::Args&) { handler(); });
}

void EraseAllSavedObjects() {
  if (auto* objects = MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>()) objects->ResetAllData();
}

float MasterVolume() { return engine::AudioSettings::Mixer().Master()->volume(); }

}  // namespace

// The app version followed by the resource version in brackets, for example "1.2.0(35)". A change
// in either part changes the label, and so would a change to this format, which makes
// CheckVisionUpdate reset the saved objects.
std::string P100Welcome::VersionLabel() {
  return QVNative::Instance().GetThisAppVerName() + "(" + OSTREL::Addressable::AddressableHelper::GetLastResourceVersion() + ")";
}

void P100Welcome::CheckVisionUpdate() {
  const std::string label = VersionLabel();
  const std::string stored = engine::Prefs::GetString(kLastVersionNameKey, "");
  engine::Log::Message("VersionName:" + label);
  engine::Log::Message("LastVersionName:" + stored);
  // Any difference counts, a lower version included; only an identical label keeps the saved
  // objects.
  if (label == stored) return;
  engine::Log::Message("VersionChanged");
  // Storing the label lets the next start with the same versions return early above, so the reset
  // happens once per change.
  engine::Prefs::SetString(kLastVersionNameKey, label);
  EraseAllSavedObjects();
}

void P100Welcome::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(LoadingCurtain::kPrefabPath);
  assets.push_back(UIViewTextHint::kPrefabPath);
  assets.push_back(UIPopupResetData::kPrefabPath);
  assets.push_back(UIPopupLogout::kPrefabPath);
  // Both logos are listed because the language is read only when the page loads.
  assets.push_back(kLogoSkeletonCn);
  assets.push_back(kLogoSkeleton);
}

std::string P100Welcome::GetSceneName() { return PageNumberSceneNameDict::GetSceneName(PageNumber::P100); }

// Null when the button or its collider is missing, so each caller has to check.
engine::Collider2D* P100Welcome::StartCollider() const {
  engine::Transform* start = StartBtn.Get();
  return start ? start->gameObject()->GetComponent<engine::Collider2D>() : nullptr;
}

engine::Routine P100Welcome::Preload() {
  co_await PBase::Preload();
  // Runs before any button is wired, so no click can lead into a scene before the saved objects
  // have been checked.
  CheckVisionUpdate();

  const std::string channel = QVNative::Instance().GetChannelName();
  // The age badge is hidden on the two store channels and shown on every other one.
  if (engine::Transform* badge = ageAppropriate.Get())
    badge->gameObject()->SetActive(channel != kGooglePlay && channel != kAppStore);
  // PlayEntrance grows these two from 0 to 1, so they have to be invisible before it starts.
  for (engine::Transform* button : {SettingBtn.Get(), ResetBtn.Get()})
    if (button) button->SetLocalScale(engine::Vector3::Zero());

  if (engine::Transform* start = StartBtn.Get()) {
    engine::Ref<P100Welcome> self = this;
    TouchEventTrigger::Get(start->gameObject())->onClick.Add([self](engine::GameObject*, auto) {
      if (P100Welcome* page = self.Get()) page->OnStartClicked();
    });
  }
  FillSettingConfig();
  SetClickCall(SettingBtn.Get(), [self = engine::Ref<P100Welcome>(this)] {
    if (P100Welcome* page = self.Get()) page->OnSettingClicked();
  });
  // This colour is global, not part of the page, so it is set to white here rather than taken as
  // it was left.
  engine::Light2DRenderFeature::SetGlobalLightColor(engine::Color(1, 1, 1, 1));
  SoundManager::PlaySound("BGM_Welcome", {}, true);
  LoadLogoSkeleton();
}

void P100Welcome::FillSettingConfig() {
  const CommonTemplate& row = CommonTemplateByte::GetChannelInfo(QVNative::Instance().GetChannelName());
  m_config.followUrl = row.URL_LIKE_US;
  m_config.rateUsUrl = row.RATE_URL;
  // The app version is added with nothing in between, so the table's text has to end exactly where
  // the version belongs.
  m_config.contactUrl = row.EMAIL_FEEDBACK + QVNative::Instance().GetThisAppVerName();
  // Buttons other than "music" need nothing from the page. The toggle knows only silent and full:
  // a volume of 0.4 goes to 0, and the next click brings it to 1.
  m_config.onClickedBtn = [](const std::string& button) {
    if (button != "music") return;
    engine::AudioSettings::Mixer().Master()->SetVolume(MasterVolume() == 0.0f ? 1.0f : 0.0f);
  };
  // True means silent: it reports a master volume of 0, the same test the toggle uses.
  m_config.getMusicState = [] { return MasterVolume() == 0.0f; };
  const bool chinese = IsChinese();
  // The paths below begin with a slash, so the host strings must not end with one.
  const std::string& host = chinese ? chineseLegalHost : legalHost;
  m_config.privacyUrl = host + (chinese ? "/privacy_policy_zh.html" : "/privacy_policy.html");
  m_config.userTermsUrl = host + (chinese ? "/terms_of_use_zh.html" : "/terms_of_use.html");
  m_config.forParentsUrl = host + (chinese ? "/for_parents_android_zh.html" : "/for_parents_android.html");
}

void P100Welcome::LoadLogoSkeleton() {
  engine::Transform* panel = LogoPanel.Get();
  engine::Transform* logo = panel ? panel->Find("Logo") : nullptr;
  auto* skeleton = logo ? logo->gameObject()->GetComponent<engine::SkeletonAnimation>() : nullptr;
  // A failed check leaves the method here, so the logo keeps the skeleton data it had.
  ENGINE_FAIL_COND_MSG(skeleton == nullptr, kTag, "no Logo skeleton below the logo panel");
  const char* path = IsChinese() ? kLogoSkeletonCn : kLogoSkeleton;
  auto* data = Utilities::LoadByRelativePath<engine::SkeletonDataAsset>(path, "");
  ENGINE_FAIL_COND_MSG(data == nullptr, kTag, std::string("missing skeleton data ") + path);
  skeleton->skeletonDataAsset = data;
  // The component has already been set up with its old data; passing true forces it to build again
  // from the new one.
  skeleton->Initialize(true);
}

void P100Welcome::StartGame() {
  PBase::StartGame();
  PlayEntrance();
  PlatformServices::host().SettleTotalPlayTime();
  // Wired here and not in Preload, so this handler answers only once the page has started.
  SetClickCall(ResetBtn.Get(), [self = engine::Ref<P100Welcome>(this)] {
    if (P100Welcome* page = self.Get()) page->OnResetClicked();
  });
}

// Queues the whole entrance at once: the characters at 0 s, the logo after logoappeardelay, the
// settings and reset buttons after a further btnappeardelay, then the start button. The
// in-animation plays once and the looping idle is queued behind it on the same track.
void P100Welcome::PlayEntrance() {
  auto inThenIdle = [](engine::SkeletonAnimation* skeleton) {
    if (!skeleton) return;
    skeleton->SetAnimation(0, "aniIn", false);
    skeleton->AddAnimation(0, "aniIdle", true, 0.0f);
  };
  engine::Sequence entrance = engine::Tweens::Sequence();
  // The callback gets its own copy of the list and the panel reference, so it does not depend on
  // the page being alive.
  std::vector<engine::Ref<engine::SkeletonAnimation>> npcs = Npcs;
  entrance.AppendCallback([npcs, inThenIdle] {
    for (const engine::Ref<engine::SkeletonAnimation>& npc : npcs) inThenIdle(npc.Get());
  });
  entrance.AppendInterval(logoappeardelay);
  engine::Ref<engine::Transform> panel = LogoPanel;
  entrance.AppendCallback([panel, inThenIdle] {
    // The logo is looked up when the callback runs, since it may have gone during the delay.
    engine::Transform* logo = panel ? panel->Find("Logo") : nullptr;
    auto* skeleton = logo ? logo->gameObject()->GetComponent<engine::SkeletonAnimation>() : nullptr;
    inThenIdle(skeleton);
    if (skeleton) skeleton->timeScale = 1.0f;
    SoundManager::PlaySound("P000Welcome_Letter");
  });
  entrance.AppendInterval(btnappeardelay);
  // Append puts the two one after the other, so the second button starts growing only when the
  // first is done. A missing button takes no time.
  for (engine::Transform* button : {SettingBtn.Get(), ResetBtn.Get()})
    if (button) entrance.Append(engine::DOScale(button, 1.0f, btnappeartime).SetEase(engine::Ease::OutBack));

  engine::Transform* start = StartBtn.Get();
  // Without a start button the parts queued so far still play.
  if (!start) return;
  engine::Ref<P100Welcome> self = this;
  entrance.Append(engine::DOScale(start, 1.0f, startappeartime));
  // Join runs the spin alongside the growth. FastBeyond360 is needed for the full turn; the
  // default mode takes the shortest way, and from 0 to 360 degrees that is no movement.
  entrance.Join(engine::DOLocalRotate(start, engine::Vector3(0, 0, 360), startappeartime,
                                      engine::RotateMode::FastBeyond360)
                    .OnComplete([self, start = StartBtn] {
                      P100Welcome* page = self.Get();
                      if (!page || !start) return;
                      // The button takes clicks once it has finished spinning.
                      if (engine::Collider2D* collider = page->StartCollider()) collider->SetEnabled(true);
                      // The endless pulse is a tween of its own, started at the end, so it swings
                      // between the scale 1 just reached and startScale.
                      engine::DOScale(start.Get(), page->startScale, page->startTime)
                          .SetDelay(page->startDelay)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetEase(engine::Ease::Linear);
                    }));
}

void P100Welcome::OnStartClicked() {
  StartCoroutine(GoIn());
}

// Plays the start button's feedback, waits kStartWait seconds and then changes the page. The lock
// and the disabled collider hold back further taps during the wait, and both are released before
// the page change.
engine::Routine P100Welcome::GoIn() {
  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  engine::Collider2D* collider = StartCollider();
  if (collider) collider->SetEnabled(false);

  engine::Transform* start = StartBtn.Get();
  if (engine::Transform* parent = start ? start->Parent() : nullptr) {
    parent->SetLocalScale(engine::Vector3::One());
    if (engine::Transform* play = parent->Find("P000_PlayBtn")) play->gameObject()->SetActive(true);
  }
  Function::PlayQAction(start, engine::Vector3::One(), nullptr, 1.2f, 0.4f, true);
  SoundManager::PlaySound("P000Welcome_Logo");

  co_await engine::WaitForSeconds{kStartWait};
  lock->isLocked(false);
  // The collider is looked up again because the button may have been destroyed during the wait;
  // the earlier pointer must not be used here.
  if ((collider = StartCollider())) collider->SetEnabled(true);
  SceneModel* scenes = MossfoldDHE::Interface()->GetModel<SceneModel>();
  // With no scene model or a count of 0 the player goes to P102; from a count of 1 on, start leads
  // to P101.
  const bool snowVillageEntered = scenes && scenes->GetEnterSceneCount(PageNumber::P102) > 0;
  PageButtons::GotoScene(snowVillageEntered ? PageNumber::P101 : PageNumber::P102, 1);
}

void P100Welcome::OnSettingClicked() {
  engine::Transform* popupLayer = TransformUtility::Find("PopupUI");
  // The canvas is found anew at each click and is null when there is no popup layer.
  m_config.RenderCanvas = popupLayer ? popupLayer->gameObject()->GetComponent<engine::Canvas>() : nullptr;
  const std::string channel = QVNative::Instance().GetChannelName();
  const bool adverts = ShowsPopupAdverts(channel);
  // The callback captures only the advert flag, so it can run after this page has gone.
  engine::GameObject* panel = GameSettingManager::Show(m_config, [adverts] {
    if (adverts) PlatformServices::ShowInterstitial(PlatformServices::kInterstitialCloseSettings);
  });
  if (panel) {
    panel->transform()->SetLocalScale(engine::Vector3::One() * scalerate);
    // The panel is the same for every channel, and its buttons are switched here. GOOGLE_PLAY
    // shows "rateus" but not "Logout", HUAWEI_GAME shows "Logout" only, and XYX233 shows neither.
    if (engine::Transform* rate = TransformUtility::GetChildByNameRecursively(panel->transform(), "rateus"))
      rate->gameObject()->SetActive(channel == kGooglePlay);
    if (engine::Transform* logout = TransformUtility::GetChildByNameRecursively(panel->transform(), "Logout")) {
      logout->gameObject()->SetActive(channel != kGooglePlay && channel != kAppStore && channel != kXyx233);
      OSTREL::Extensions::OnUpClick(
          logout->gameObject(),
          [](engine::GameObject*, engine::PointerEventData&) {
            UIPopupLogout::instance()->Present(Framework::Transtion::UIPopupScaleIn);
          },
          true);
    }
  }
  // Stands outside the panel check, so on the advert channels the call is made even when no panel
  // was returned.
  if (adverts) PlatformServices::ShowInterstitial(PlatformServices::kInterstitialOpenSettings);
}

void P100Welcome::OnResetClicked() {
  SoundManager::PlaySound("CommonUI_Popup");
  PlatformServices::Track("reset", {1});
  // The popup is presented before the advert is requested, the same order as for the settings.
  UIPopupResetData::instance()->Present(Framework::Transtion::UIPopupScaleIn);
  if (ShowsPopupAdverts(QVNative::Instance().GetChannelName()))
    PlatformServices::ShowInterstitial(PlatformServices::kInterstitialOpenReset);
}
