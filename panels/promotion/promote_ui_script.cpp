/*
 * Drives the more-games page: an entry button, and a card that slides in with a strip of banners
 * above a table of games. OpenP1 shows the button, and a tap on it either opens the page or,
 * without usable data, the button's default link. IsDataValid fills the banner and table lists
 * that CreateBanner and CreateTable later turn into objects, so it has to run before OpenP2 for
 * fresh content. Opening and closing are coroutines that show Mask while the card moves. Update
 * follows the screen's safe area and turns the banner pages on a timer.
 */
#include "panels/promotion/promote_ui_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "flow/launcher/qv_native.h"
#include "foundation/event_trigger_listener.h"
#include "foundation/extensions.h"
#include "foundation/transform_utility.h"
#include "panels/parent_control.h"
#include "panels/promotion/more_game_buttons.h"
#include "panels/promotion/page_view.h"
#include "panels/promotion/promote_manager.h"
#include "sound/game_sound_manager.h"

namespace MoreGame {

namespace {

// Searches the whole tree below the owner by name. Gives null when the child or its component is
// missing, which the callers accept.
template <class T>
T* Part(const engine::Component* owner, std::string_view name) {
  engine::Transform* found = TransformUtility::GetChildByNameRecursively(owner->transform(), name);
  return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

void OnTap(engine::Component* part, std::function<void()> action) {
  if (!part) return;
  OSTREL::Extensions::OnUpClick(
      part->gameObject(), [action](engine::GameObject*, engine::PointerEventData&) { action(); }, false);
}

// The link is handed to ParentGate::Guard as a callback instead of being opened here. It holds its
// own copy of the address, so it does not depend on the caller's text.
void OpenGameLink(const std::string& url) {
  if (PromoteManager* manager = PromoteManager::Instance()) manager->PlayClickSound();
  ParentGate::Guard([url] { QVNative::Instance().OpenURL(url, false); });
}

// Gives null when the template or the parent is missing. The scale is set back to 1 after
// parenting, so the template's own scale has no effect.
engine::GameObject* Make(const char* templateName, engine::RectTransform* parent) {
  engine::GameObject* original = engine::Resources::Load<engine::GameObject>(templateName);
  if (!original || !parent) return nullptr;
  engine::GameObject* made = engine::Object::Instantiate(original);
  made->transform()->SetParent(parent->transform(), false);
  made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  return made;
}

void SetShown(engine::RectTransform* rect, bool shown) {
  if (rect) rect->gameObject()->SetActive(shown);
}

}  // namespace

void BannerItemScript::Setup(const DisplayModel& dm, int) {
  if (!_rawImage) _rawImage = gameObject()->GetComponent<engine::RawImage>();
  auto* listener = OSTREL::MODULE::EventTriggerListener::Get(gameObject());
  listener->OnClick.Clear();
  // Copied because `dm` refers to an element of a list that IsDataValid replaces, while the tap
  // handler lives on.
  const std::string url = dm.launchUrl;
  OnTap(this, [url] { OpenGameLink(url); });
  if (_rawImage) _rawImage->SetTexture(dm.banner.Get());
}

void TableItemScript::Setup(const DisplayModel& dm, int) {
  if (!icon) icon = Part<engine::RawImage>(this, "icon");
  if (!appName) appName = Part<engine::Text>(this, "appName");
  if (!desc) desc = Part<engine::Text>(this, "desc");
  if (!buttonText) buttonText = Part<engine::Text>(this, "buttonText");
  if (!installButton) installButton = Part<engine::Graphic>(this, "installButton");
  const std::string url = dm.launchUrl;
  OnTap(installButton.Get(), [url] { OpenGameLink(url); });
  if (icon) icon->SetTexture(dm.icon.Get());
  if (appName) appName->text = dm.appName;
  if (desc) desc->text = dm.desc;
  if (buttonText) buttonText->text = dm.buttonText;
}

// Parts that are already set are kept, and the others are looked up by name. A missing one stays
// null and its feature is skipped, except for Panel, without which the whole object is destroyed.
void PromoteUIScript::Awake() {
  if (!P2) P2 = Part<engine::RectTransform>(this, "P2");
  if (!Mask) Mask = Part<engine::RectTransform>(this, "Mask");
  if (!root) root = Part<engine::RectTransform>(this, "root");
  if (!bannerRoot) bannerRoot = Part<engine::RectTransform>(this, "bannerRoot");
  if (!tableRoot) tableRoot = Part<engine::RectTransform>(this, "tableRoot");
  if (!bannerView) bannerView = Part<engine::RectTransform>(this, "bannerView");
  if (!bgPanel) bgPanel = Part<engine::RectTransform>(this, "bgPanel");
  if (!close) close = Part<engine::Graphic>(this, "close");
  SetShown(bgPanel.Get(), false);
  SetShown(Mask.Get(), false);
  // The handler holds a Ref and not a bare `this`, so a tap does nothing once Get gives no object.
  engine::Ref<PromoteUIScript> self(this);
  OnTap(close.Get(), [self] {
    if (PromoteUIScript* live = self.Get()) live->StartCoroutine(live->Close());
  });
  // Panel is found by position and not by name: it must stay the second child of this object.
  engine::Transform* second = transform()->ChildCount() > 1 ? transform()->GetChild(1) : nullptr;
  Panel = second ? second->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!Panel) {
    engine::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject()->Name());
    engine::Object::Destroy(gameObject());
    return;
  }
  Refresh();
}

void PromoteUIScript::Refresh() {
  const engine::Rect area = engine::Screen::SafeArea();
  if (!(area.x == LastSafeArea.x && area.y == LastSafeArea.y && area.width == LastSafeArea.width &&
        area.height == LastSafeArea.height))
    ApplySafeArea(area);
}

void PromoteUIScript::ApplySafeArea(engine::Rect r) {
  // Stored as the screen reports it, before the overrides below, because Refresh compares against
  // the reported area. Storing the changed values could make Refresh apply the area again on every
  // frame.
  LastSafeArea = r;
  const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  if (!ConformX) {
    r.x = 0.0f;
    r.width = w;
  }
  if (!ConformY) {
    r.y = 0.0f;
    r.height = h;
  }
  if (!Panel || w <= 0.0f || h <= 0.0f) return;
  // Anchors are fractions of the screen: an area with y 100 and height 1800 on a screen 2000 high
  // gives 0.05 and 0.95. An axis that does not conform spans 0 to 1.
  Panel->SetAnchorMin({r.x / w, r.y / h});
  Panel->SetAnchorMax({(r.x + r.width) / w, (r.y + r.height) / h});
  PromoteManager::Log("New safe area applied to " + Panel->gameObject()->Name() + ": x=" + std::to_string(r.x) +
                      ", y=" + std::to_string(r.y) + ", w=" + std::to_string(r.width) +
                      ", h=" + std::to_string(r.height) + " on full extents w=" + std::to_string(w) +
                      ", h=" + std::to_string(h));
}

void PromoteUIScript::OpenP1(bool chinese) {
  if (mMoreGameButton && mMoreGameButton->gameObject()->ActiveSelf()) return;
  isChinese = chinese;
  if (!mMoreGameButton) {
    // The button becomes a sibling of P2, not its child, so hiding P2 below does not hide the
    // button.
    engine::RectTransform* parent =
        P2 && P2->transform()->Parent() ? P2->transform()->Parent()->gameObject()->GetComponent<engine::RectTransform>()
                                        : nullptr;
    engine::GameObject* made = Make("MoreGameButton", parent);
    if (!made) return;
    // Kept inactive while it is set up; it is activated further down, after Show has run.
    made->SetActive(false);
    mMoreGameButton = made->GetComponent<MoreGameButtonScript>();
    if (auto* rect = made->GetComponent<engine::RectTransform>()) {
      // Anchors from 0 to 1 with a zero size delta make the button fill its parent.
      rect->SetAnchorMin({0.0f, 0.0f});
      rect->SetAnchorMax({1.0f, 1.0f});
      rect->SetSizeDelta({0.0f, 0.0f});
      rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    engine::Ref<PromoteUIScript> self(this);
    OnTap(made->transform()->gameObject()->GetComponent<engine::RectTransform>(), [self] {
      if (PromoteUIScript* live = self.Get()) live->OnEntryClick();
    });
  }
  if (MoreGameButtonScript* button = mMoreGameButton.Get()) {
    button->Show();
    button->gameObject()->SetActive(true);
  }
  SetShown(P2.Get(), false);
  SetShown(bgPanel.Get(), false);
}

void PromoteUIScript::OnEntryClick() {
  // This check also refreshes the lists that OpenP2 builds from, so it is needed even when the
  // data is known to be there.
  if (!IsDataValid()) {
    const std::string url = mMoreGameButton ? mMoreGameButton->DefaultURL : std::string();
    ParentGate::Guard([url] { QVNative::Instance().OpenURL(url, false); });
    return;
  }
  StartCoroutine(OpenP2());
  if (mMoreGameButton) mMoreGameButton->gameObject()->SetActive(false);
}

void PromoteUIScript::OnClickMoreGame(std::function<void()> onClickClose) {
  StartCoroutine(OpenP2());
  // An empty callback leaves the earlier one in place. The stored callback is not cleared after
  // use, so it runs at the end of each later Close until it is replaced.
  if (onClickClose) mOnClickClose = std::move(onClickClose);
}

// Reads both lists anew and drops entries whose picture is not there. Both must keep at least one
// entry: two banners and no table row count as no data.
bool PromoteUIScript::IsDataValid() {
  PromoteManager* manager = PromoteManager::Instance();
  if (!manager) return false;
  _banners = manager->GetBanners();
  _tables = manager->GetTables();
  std::erase_if(_banners, [](const DisplayModel& m) { return !m.banner; });
  std::erase_if(_tables, [](const DisplayModel& m) { return !m.icon; });
  return !_banners.empty() && !_tables.empty();
}

void PromoteUIScript::CloseAll() {
  StartCoroutine(Close());
  if (mMoreGameButton) mMoreGameButton->Hide();
}

// Mask stays up until the slide has ended. Without P2 there is no slide, and CreateBanner and
// CreateTable return at once.
engine::Routine PromoteUIScript::OpenP2() {
  SetShown(Mask.Get(), true);
  SetShown(P2.Get(), false);
  SetShown(bgPanel.Get(), true);
  if (engine::RectTransform* card = P2.Get()) {
    // The card is moved below its resting place before it is activated, so it does not flash there
    // first.
    card->SetAnchoredPosition({0.0f, -2000.0f});
    card->gameObject()->SetActive(true);
    bool slid = false;
    engine::DOAnchorPosY(card, 0.0f, 0.5f).SetEase(engine::Ease::OutCubic).OnComplete([&slid] { slid = true; });
    co_await engine::WaitUntil{[&slid] { return slid; }};
  }
  SetShown(Mask.Get(), false);
  // CreateBanner goes first because it sets bannerHeight, which CreateTable uses as its offset and
  // the line after them as part of the total height.
  CreateBanner();
  CreateTable();
  if (root) root->SetSizeDelta({root->SizeDelta().x, bannerHeight + kRowHeight * static_cast<float>(_tables.size())});
  co_await engine::NextFrame{};
}

void PromoteUIScript::CreateBanner() {
  if (!P2 || !bannerRoot) return;
  const float w = P2->rect().width;
  bannerHeight = w / kBannerAspect;
  // The strip is one card width per banner: with a width of 1000 and three banners it is 3000
  // wide, and the items sit at x 0, 1000 and 2000.
  bannerRoot->SetSizeDelta({w * static_cast<float>(_banners.size()), bannerHeight});
  if (bannerView) {
    bannerView->SetSizeDelta({bannerView->SizeDelta().x, bannerHeight});
    mPageView = bannerView->gameObject()->GetComponent<UI::PageView>();
  }
  // DestroyImmediate removes a child at once and shifts those behind it, so the loop counts down
  // to keep the remaining indexes right.
  for (int i = bannerRoot->transform()->ChildCount() - 1; i >= 0; --i)
    engine::Object::DestroyImmediate(bannerRoot->transform()->GetChild(i)->gameObject());
  for (size_t i = 0; i < _banners.size(); ++i) {
    engine::GameObject* item = Make("BannerItem", bannerRoot.Get());
    // Without the template no item can be made, so the rest is left out, including the pager's
    // Init.
    if (!item) return;
    if (auto* banner = item->GetComponent<BannerItemScript>()) banner->Setup(_banners[i], static_cast<int>(i));
    auto* rect = item->GetOrAddComponent<engine::RectTransform>();
    rect->SetSizeDelta({w, bannerHeight});
    rect->SetAnchoredPosition({w * static_cast<float>(i), 0.0f});
  }
  if (UI::PageView* pager = mPageView.Get()) pager->Init();
}

void PromoteUIScript::CreateTable() {
  if (!P2 || !tableRoot) return;
  const float w = P2->rect().width;
  tableRoot->SetSizeDelta({w, kRowHeight * static_cast<float>(_tables.size())});
  // Starts the table right under the banner strip. Rows then run downwards: row 2 sits at minus
  // two row heights.
  tableRoot->SetAnchoredPosition({0.0f, -bannerHeight});
  for (int i = tableRoot->transform()->ChildCount() - 1; i >= 0; --i)
    engine::Object::DestroyImmediate(tableRoot->transform()->GetChild(i)->gameObject());
  for (size_t i = 0; i < _tables.size(); ++i) {
    engine::GameObject* row = Make("TableItem", tableRoot.Get());
    if (!row) return;
    if (auto* item = row->GetComponent<TableItemScript>()) item->Setup(_tables[i], static_cast<int>(i));
    auto* rect = row->GetOrAddComponent<engine::RectTransform>();
    rect->SetSizeDelta({w, kRowHeight});
    rect->SetAnchoredPosition({0.0f, -kRowHeight * static_cast<float>(i)});
  }
}

void PromoteUIScript::Update() {
  Refresh();
  if (t > kTurnSeconds) {
    t = 0.0f;
    // The modulus is totalPage plus 1, so targets run from 0 to totalPage: with totalPage 2, page
    // 2 is followed by 3 % 3 = 0. The added 1 also avoids a division by zero when totalPage is 0.
    if (UI::PageView* pager = mPageView.Get()) pager->GotoPage((pager->currentPage() + 1) % (pager->totalPage() + 1), true);
  }
  t += engine::Time::DeltaTime();
}

// The reverse of OpenP2: the card is deactivated only after it has slid out, and the close
// callback runs last, when the background and Mask are already hidden.
engine::Routine PromoteUIScript::Close() {
  SoundManager::PlaySound("CommonUI_Close");
  SetShown(Mask.Get(), true);
  if (engine::RectTransform* card = P2.Get()) {
    bool slid = false;
    engine::DOAnchorPosY(card, -2000.0f, 0.5f).SetEase(engine::Ease::InCubic).OnComplete([&slid] { slid = true; });
    co_await engine::WaitUntil{[&slid] { return slid; }};
    card->gameObject()->SetActive(false);
  }
  SetShown(bgPanel.Get(), false);
  SetShown(Mask.Get(), false);
  if (mOnClickClose) mOnClickClose();
}

}  // namespace MoreGame
