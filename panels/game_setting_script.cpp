/*
 * Builds the settings popup from a template and turns its named children into working buttons. The
 * host merges its default look with the caller's settings, the manager places the template and
 * finds its parts, and the panel then keeps its own copy of the configuration and binds each
 * direct child of the container by name. Presses go through one shared handler that reports the
 * button to the caller before running its action. Binding has to come before the panel's start
 * routine, which hooks up the close button found there and plays the opening.
 */
#include "panels/game_setting_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/text.h"
#include "flow/launcher/qv_native.h"
#include "foundation/extensions.h"
#include "foundation/i18n.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "panels/parent_control.h"
#include "panels/wrap_layout.h"
#include "sound/game_sound_manager.h"

engine::Sprite* GameSettingPanelConfig::FollowBtnIcon() const {
  return I18N::isChinese() ? tiktokIcon.Get() : facebookIcon.Get();
}

namespace {

engine::Image* ImageOf(engine::Transform* t) { return t ? t->GetComponent<engine::Image>() : nullptr; }

}  // namespace

void GameSettingScript::Show(const GameSettingPanelConfig& config, engine::Transform* tran) {
  _config = config;
  mOrigin = tran;
  engine::RectTransform* body = container.Get();
  // A template with no container is bound on the panel's own rect, so the buttons are then looked
  // for directly under the root.
  if (!body) body = mRectTransform();
  if (!body) return;
  engine::Transform* parent = body->transform();
  for (int i = 0; i < parent->ChildCount(); ++i) Bind(parent->GetChild(i));
  // Done after the loop, so the layout is rebuilt with the labels' fonts and captions already set.
  if (auto* layout = parent->GetComponent<WrapLayout>()) layout->RebuildLayout();
}

void GameSettingScript::Bind(engine::Transform* child) {
  engine::GameObject* go = child->gameObject();
  engine::Text* label = nullptr;
  if (child->ChildCount() > 0) {
    // Only buttons with parts of their own carry a label to restyle.
    for (int i = 0; i < child->ChildCount() && !label; ++i)
      label = child->GetChild(i)->GetComponentInChildren<engine::Text>(true);
    if (label) {
      label->font = _config.font;
      // The grey is 0.176 on a 0 to 1 scale, about 45 of 255, at full opacity.
      label->color = {kLabelGrey, kLabelGrey, kLabelGrey, 1};
    }
  }
  const std::string& name = go->Name();
  auto caption = [label](const TMPInfo& info) { TMPInfoExtensions::Set(label, info); };
  const GameSettingPanelConfig& c = _config;
  if (name == "home") {
    _homeBtn = ImageOf(child);
    caption(c.homeBtnTxt);
    OnPress(go, [this] {
      if (_config.onClickHome) _config.onClickHome();
    });
  } else if (name == "music") {
    _musicBtn = ImageOf(child);
    // The state icon is the third child, so a music button with fewer than three parts has no icon
    // to switch.
    _musicIcon = child->ChildCount() > 2 ? ImageOf(child->GetChild(2)) : nullptr;
    caption(c.musicBtnTxt);
    SetMusicIcon();
    // Nothing here changes the music state. OnPress first tells onClickedBtn that "music" was
    // pressed, then this reads the state again, so a change made in that callback shows at once.
    OnPress(go, [this] { SetMusicIcon(); });
  } else if (name == "follow") {
    _followBtn = ImageOf(child);
    _followIcon = child->ChildCount() > 0 ? ImageOf(child->GetChild(0)) : nullptr;
    if (_followIcon) _followIcon->SetSprite(c.FollowBtnIcon());
    caption(c.followBtnTxt);
    // The address is copied into the inner action, which therefore doesn't need the panel when the
    // gate is solved later.
    OnPress(go, [this] { Link([url = _config.followUrl] { QVNative::Instance().OpenURL(url, false); }); });
  } else if (name == "contactus") {
    _contactBtn = ImageOf(child);
    caption(c.contactUsBtnTxt);
    OnPress(go, [this] { Link([text = _config.contactUrl] { QVNative::Instance().SendEMail(text); }); });
  } else if (name == "rateus") {
    _rateUsBtn = ImageOf(child);
    caption(c.rateUsBtnTxt);
    OnPress(go, [this] {
      Link([url = _config.rateUsUrl] { QVNative::Instance().PromptForRating("", "", url, false); });
    });
  } else if (name == "forparents" || name == "userterms" || name == "privacy") {
    const bool parents = name == "forparents", terms = name == "userterms";
    (parents ? _forParentsBtn : terms ? _userTermsBtn : _privacyBtn) = ImageOf(child);
    caption(parents ? c.forParentsBtnTxt : terms ? c.userTermsBtnTxt : c.privacyBtnTxt);
    // Chosen and copied while binding, unlike the follow, contact and rating links, which read
    // _config at the press.
    const std::string url = parents ? c.forParentsUrl : terms ? c.userTermsUrl : c.privacyUrl;
    OnPress(go, [this, url] { Link([url] { QVNative::Instance().OpenURL(url, true); }); });
  } else if (name == "show") {
    _showBtn = ImageOf(child);
    caption(c.showBtnTxt);
    // The panel starts closing without waiting for the gate. The link holds its own copies of the
    // id and address, so it can still open after the panel is destroyed.
    OnPress(go, [this] {
      Link([id = _config.appId, url = _config.awardUrl] { QVNative::Instance().ShowAwardDialog(id, url); });
      OnClickCloseBtn();
    });
  } else if (name == "logout") {
    _logoutBtn = ImageOf(child);
    caption(c.logoutBtnTxt);
    OnPress(go, [this] {
      if (_config.onLogout) _config.onLogout();
    });
  } else if (name == "closeBtn") {
    // StartRoutine passes this to BindCloseButton, which does nothing while it is unset.
    closeBtn = child->GetComponent<engine::Graphic>();
  }
}

void GameSettingScript::OnPress(engine::GameObject* button, const std::function<void()>& action) {
  // The handler holds a Ref, not a bare pointer, so a press arriving after the panel is gone is
  // dropped.
  engine::Ref<GameSettingScript> self(this);
  OSTREL::Extensions::OnUpClick(
      button,
      [self, action](engine::GameObject* pressed, engine::PointerEventData&) {
        GameSettingScript* panel = self.Get();
        if (!panel) return;
        // The caller hears of the press before the action runs. The music button relies on this
        // order, and the action may itself start closing the panel.
        if (panel->_config.onClickedBtn) panel->_config.onClickedBtn(pressed->Name());
        engine::DOKill(pressed->transform());
        PlaySound(kButtonSound);
        action();
      },
      true);
}

void GameSettingScript::Link(std::function<void()> open) {
  ParentGate::Guard(std::move(open), _config.RenderCanvas.Get());
}

void GameSettingScript::SetMusicIcon() {
  // Without a state to ask, the icon keeps the picture it has.
  if (!_config.getMusicState) {
    // The message keeps the form the game's logs have always had.
    engine::Log::Error("{nameof is null");
    return;
  }
  if (engine::Image* icon = _musicIcon.Get()) icon->SetSprite(_config.getMusicState() ? _config.musicOff.Get() : _config.musicOn.Get());
}

void GameSettingScript::OnClickCloseBtn() { Close(_config.closePanelTime, _config.closePanelCurve); }

// Replaces the base start instead of extending it: the close button uses the configured time and
// curve rather than kCloseButtonTime, and opening begins here with no target, so the panel grows
// in place.
engine::Routine GameSettingScript::StartRoutine() {
  BindCloseButton([this] { OnClickCloseBtn(); });
  co_await Open(nullptr, _config.openPanelTime, _config.openPanelCurve);
  // The mask stays while the panel is open.
  ChangeMask(true, false);
}

GameSettingScript* GameSettingScriptManager::Show(GameSettingPanelConfig& config) {
  // Stored in the config and not just used here, because Link later opens the parental gate on the
  // same canvas.
  if (!config.RenderCanvas) config.RenderCanvas = engine::Object::FindObjectOfType<engine::Canvas>();
  engine::Canvas* canvas = config.RenderCanvas.Get();
  ENGINE_FAIL_COND_V_MSG(!canvas, nullptr, "The settings panel has no canvas to open on");
  engine::GameObject* original = engine::Resources::Load<engine::GameObject>(config.prefab);
  ENGINE_FAIL_COND_V_MSG(!original, nullptr, "The settings panel has no template " + config.prefab);
  engine::GameObject* made = engine::Object::Instantiate(original, canvas->transform());
  made->transform()->SetLocalScale(engine::Vector3::One());
  made->transform()->SetLocalPosition(engine::Vector3::Zero());
  auto* panel = made->GetOrAddComponent<GameSettingScript>();
  // A reference already set on the template wins; the search by name only fills the gaps.
  if (!panel->container) {
    engine::Transform* body = TransformUtility::GetChildByNameRecursively(made->transform(), "container");
    if (body) panel->container = body->GetComponent<engine::RectTransform>();
  }
  if (!panel->maskLayer) {
    engine::Transform* mask = TransformUtility::GetChildByNameRecursively(made->transform(), "mask");
    if (mask) panel->maskLayer = mask->GetComponent<engine::RectTransform>();
  }
  // The layout has to exist before Show below, which looks for it on the container to rebuild it.
  if (panel->container && !panel->container->GetComponent<WrapLayout>()) panel->container->gameObject()->AddComponent<WrapLayout>();
  panel->Show(config, nullptr);
  return panel;
}

namespace {

// A sprite of the look left unset is the content's own, when the content has it.
void FillFromContent(engine::Ref<engine::Sprite>& sprite, const char* path) {
  if (!sprite) sprite = Utilities::LoadByRelativePathIfExists<engine::Sprite>(path);
}

}  // namespace

engine::GameObject* SettingsPanelHost::Show(const GameSettingConfig& config, std::function<void()> onClosed) {
  // Works on a copy, so pictures and caller settings filled in for one opening don't stay in the
  // defaults.
  GameSettingPanelConfig full = defaults;
  FillFromContent(full.musicOn, kMusicOnPicture);
  FillFromContent(full.musicOff, kMusicOffPicture);
  FillFromContent(full.facebookIcon, kSocialPicture);
  FillFromContent(full.tiktokIcon, kShortVideoPicture);
  // Assigns only the base part: the caller's fields replace those of the defaults, while the
  // panel's own look, times and captions stay as filled above.
  static_cast<GameSettingConfig&>(full) = config;
  GameSettingScript* panel = GameSettingScriptManager::Show(full);
  // When no panel could be made, onClosed is dropped without being called.
  if (!panel) return nullptr;
  panel->OnClosed = std::move(onClosed);
  return panel->gameObject();
}

// Built on the first call and kept until the program ends, so the pointer given to
// GameSettingManager stays valid.
SettingsPanelHost& SettingsPanelHost::Installed() {
  static SettingsPanelHost host;
  return host;
}
