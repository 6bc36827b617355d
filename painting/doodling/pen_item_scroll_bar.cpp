/*
 * Builds one hidden list of pen buttons per show group and puts one at a time into the scroll
 * content. init must finish loading before the lists can be shown, as each is entered in
 * `penItemRoots` once it is complete. SetIcons swaps the visible list, wires its buttons and
 * selects a pen; a tap then runs through OnPenToggle, which records the choice and calls the
 * caller's callback. `automatic_` and `remember_` tell selections made by code from taps, and
 * `penItemSelects` keeps the last tapped pen and scroll position of each list.
 */
#include "painting/doodling/pen_item_scroll_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "flow/button_base.h"
#include "flow/lifecycle.h"
#include "foundation/invariant.h"
#include "foundation/utilities.h"
#include "painting/doodling/bar_layout.h"
#include "sound/game_sound_manager.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr const char* kTag = "PenItemScrollBar";

// The show group of a pen's type; none (logged) when the pen names no type.
std::optional<int> PenGroup(const PenTemplate& pen) {
  const PenTypeTemplate* type = PenTypeTemplateByte::Instance().Tem(pen.penTypeId);
  if (!type) {
    engine::Log::Error(kTag, "pen \"" + pen.key + "\" names the unknown pen type \"" + pen.penTypeId + "\"");
    return std::nullopt;
  }
  return type->showGroup;
}

}  // namespace

void PenItemScrollBar::InitVariables() {
  if (GameObject* c = Content.Get()) content = c->GetComponent<RectTransform>();
  if (GameObject* r = Root.Get()) root = r->GetComponent<RectTransform>();
  penItemRoots.clear();
  penItemSelects.clear();
  // `OriginY` is used as a horizontal position despite its name: it is the x at which the bar is
  // hidden, and HideRoot slides back to it.
  if (RectTransform* r = root.Get()) BarLayout::SetAnchoredX(r, OriginY);
}

engine::ScrollRect* PenItemScrollBar::Scroll() const { return GetComponentInChildren<engine::ScrollRect>(true); }

engine::Routine PenItemScrollBar::init(DoodlingSceneManager* manager) {
  InitBar();
  co_await InitItems(manager);
}

// Works from the current width, so it must run just once: 162.5 becomes 325, and a second run
// would make it 650.
void PenItemScrollBar::InitBar() {
  if (RectTransform* own = GetComponent<RectTransform>()) BarLayout::SetWidth(own, own->rect().width * 2);
}

// Lists the pens whose type number is at most `kMaxListedPenType`, so type "49" is in and "50" is
// out. A type that is no number is logged and its pen left out.
std::vector<const PenTemplate*> PenItemScrollBar::PenTemplateDic() {
  std::vector<const PenTemplate*> pens;
  for (const PenTemplate* pen : PenTemplateByte::Instance().Arr()) {
    std::optional<int32_t> type = Invariant::TryParseInt32(pen->penTypeId);
    if (!type) {
      engine::Log::Error(kTag, "pen \"" + pen->key + "\" has the pen type \"" + pen->penTypeId + "\", no number");
      continue;
    }
    if (*type <= kMaxListedPenType) pens.push_back(pen);
  }
  return pens;
}

std::vector<const PenTemplate*>& PenItemScrollBar::SortPenDic(std::vector<const PenTemplate*>& list) {
  // The stable sort keeps pens with equal `sort` values in table order, so the buttons come out
  // the same on every start.
  std::stable_sort(list.begin(), list.end(), [](const PenTemplate* a, const PenTemplate* b) { return a->sort < b->sort; });
  return list;
}

std::vector<const PenTypeTemplate*> PenItemScrollBar::PenTypeTemplateDic() { return PenTypeTemplateByte::Instance().Arr(); }

std::vector<const PenTypeTemplate*>& PenItemScrollBar::SortPenTypeDic(std::vector<const PenTypeTemplate*>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const PenTypeTemplate* a, const PenTypeTemplate* b) { return a->sort < b->sort; });
  return list;
}

// Types with the show groups 1, 1, 2, 1 yield the first and the third. The type bar picks its
// buttons with this same function from types sorted the same way; the two must stay in step,
// because a button's key is used to look up the list built here.
std::vector<const PenTypeTemplate*> PenItemScrollBar::Representatives(const std::vector<const PenTypeTemplate*>& types) {
  std::vector<const PenTypeTemplate*> taken;
  for (const PenTypeTemplate* type : types)
    if (std::none_of(taken.begin(), taken.end(), [type](const PenTypeTemplate* t) { return t->showGroup == type->showGroup; }))
      taken.push_back(type);
  return taken;
}

engine::Routine PenItemScrollBar::InitItems(DoodlingSceneManager* manager) {
  auto* listTemplate = Utilities::LoadByRelativePath<GameObject>(kListTemplate, "");
  auto* buttonTemplate = Utilities::LoadByRelativePath<GameObject>(kButtonTemplate, "");
  if (!listTemplate || !buttonTemplate) {
    engine::Log::Error(kTag, "the pen list templates cannot be loaded");
    co_return;
  }
  // Loading spreads over many frames, so the templates are held by reference and tested again
  // before each list.
  engine::Ref<GameObject> listRef = listTemplate, buttonRef = buttonTemplate;
  std::vector<const PenTypeTemplate*> types = PenTypeTemplateDic();
  SortPenTypeDic(types);
  std::vector<const PenTemplate*> pens = PenTemplateDic();
  SortPenDic(pens);
  for (const PenTypeTemplate* type : Representatives(types)) {
    if (!listRef || !buttonRef) co_return;
    // `types` is passed by reference into a coroutine. That works because it lives in this
    // coroutine's frame, which waits here until the list is done.
    co_await LoadItem(manager, types, pens, listRef.Get(), buttonRef.Get(), type->key);
  }
}

engine::Routine PenItemScrollBar::LoadItem(DoodlingSceneManager* manager, const std::vector<const PenTypeTemplate*>& types,
                                           std::vector<const PenTemplate*> pens, GameObject* listTemplate,
                                           GameObject* buttonTemplate, std::string typeKey) {
  (void)manager;
  (void)types;
  // Counts the pens of all lists, and `progress` runs on from list to list: with 40 pens, a first
  // list of 10 ends at 0.25.
  const float total = static_cast<float>(pens.size());
  engine::Ref<GameObject> buttonTemplateRef = buttonTemplate;
  engine::Ref<GameObject> list = engine::Object::Instantiate(listTemplate);
  co_await engine::NextFrame{};
  // The new list may have been destroyed during the frame just waited.
  if (!list) co_return;
  list->SetName(typeKey);
  BarLayout::PlaceUnder(list.Get(), transform(), {0, content ? content->rect().height : 0.0f});
  const PenTypeTemplate* groupType = PenTypeTemplateByte::Instance().Tem(typeKey);
  const int group = groupType ? groupType->showGroup : 0;
  auto* toggleGroup = list->GetOrAddComponent<engine::ToggleGroup>();
  // The list stays inactive while it is filled and until SetIcons shows it.
  list->SetActive(false);
  auto* listRect = list->GetOrAddComponent<RectTransform>();
  int count = 0;
  for (const PenTemplate* pen : pens) {
    // A pen of unknown type has no group, and an empty optional differs from every number, so such
    // a pen ends up in no list, not even that of group 0.
    if (PenGroup(*pen) != group) continue;
    if (!buttonTemplateRef || !list) co_return;
    GameObject* button = engine::Object::Instantiate(buttonTemplateRef.Get());
    button->SetName(pen->key);
    BarLayout::PlaceUnder(button, list->transform(), {0, 0});
    // Child 0 is the frame and child 1 the icon, so both must exist before either is touched.
    if (button->transform()->ChildCount() >= 2) {
      if (auto* iconImage = button->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>()) {
        iconImage->SetSprite(Utilities::LoadByRelativePath<engine::Sprite>(pen->penIcon, ""));
        BarLayout::SetNativeSize(iconImage);
      }
      if (pen->chooseFrame == 1)
        if (auto* frame = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>())
          frame->SetSprite(colorIconSelect.Get());
    }
    auto* toggle = button->GetOrAddComponent<engine::Toggle>();
    // Switched off without notice, so that building the list selects no pen.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(toggleGroup);
    button->GetOrAddComponent<ButtonBase>();
    auto* buttonRect = button->GetOrAddComponent<RectTransform>();
    const float w = buttonRect->rect().width, h = buttonRect->rect().height;
    // Rows of two from the top down; a new row makes the list one button taller.
    if (count % 2 == 0) BarLayout::SetHeight(listRect, listRect->rect().height + h);
    // The list has already grown by this row, so adding `h` back gives the row's top. With buttons
    // of 100 by 100 and a list starting at height 0, the first two sit at (50, 0) and (-50, 0) and
    // the third at (50, -100).
    buttonRect->SetAnchoredPosition({count % 2 == 0 ? w / 2 : -w / 2, h - listRect->rect().height});
    ++count;
    // Gives up the frame only when the game is busy; the references are tested again at the top of
    // the loop.
    if (Lifecycle::isBusy()) co_await engine::NextFrame{};
    progress += 1;
    if (engine::arch::IArchitecture* architecture = MossfoldDHE::Interface())
      if (auto* scenes = architecture->GetModel<SceneModel>()) scenes->progress.SetValue(progress / total);
  }
  // Entered last, so IsLoadPenItem answers true only for a list that has all its buttons.
  penItemRoots[typeKey] = list;
}

// Replaces the visible list by that of `rootName` and selects a pen in it. An empty or unknown
// name puts the current list away and hides the bar, which is how the eraser and the photo use it.
void PenItemScrollBar::SetIcons(const std::string& rootName, PenCallback callback) {
  // Cleared on every call, so a caller that wants the flag set must do so after SetIcons.
  m_isNotIconPen = false;
  m_rootName.clear();
  automatic_ = true;
  // Must stay false until ShowRoot has run. If the automatic selection were recorded, it would
  // overwrite the saved scroll position, and a first showing would look like a return to a known
  // list.
  remember_ = false;
  callback_ = std::move(callback);
  if (RectTransform* c = content.Get()) {
    if (c->transform()->ChildCount() > 0) {
      GameObject* shown = c->transform()->GetChild(0)->gameObject();
      // The old list goes back under the bar instead of being destroyed, ready to be shown again.
      shown->transform()->SetParent(transform(), false);
      shown->SetActive(false);
      BarLayout::SetWidth(c, 0);
    }
  }
  auto found = penItemRoots.find(rootName);
  GameObject* list = rootName.empty() || found == penItemRoots.end() ? nullptr : found->second.Get();
  if (list && content) {
    m_rootName = rootName;
    RectTransform* c = content.Get();
    auto* parentRect = c->transform()->Parent() ? c->transform()->Parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
    c->transform()->SetLocalPosition({parentRect ? parentRect->rect().height : 0.0f, 0, 0});
    BarLayout::PlaceUnder(list, c->transform(), {0, 0});
    if (auto* listRect = list->GetComponent<RectTransform>()) BarLayout::SetHeight(c, listRect->rect().height);
    list->SetActive(true);
    engine::Ref<PenItemScrollBar> self = this;
    std::vector<ButtonBase*> buttons;
    for (int i = 0; i < list->transform()->ChildCount(); ++i)
      if (auto* button = list->transform()->GetChild(i)->gameObject()->GetComponent<ButtonBase>()) {
        buttons.push_back(button);
        button->InitListeners(
            [self](GameObject* sender, bool isOn) {
              // Choosing a pen also switches the previous toggle of the group off; that notice is
              // ignored.
              if (self && isOn) self->OnPenToggle(sender);
            },
            nullptr, ButtonBase::EventTypes::TOGGLE, "Common_Button");
      }
    if (buttons.empty()) {
      HideRoot();
    } else {
      ButtonBase* chosen = buttons.front();
      // A remembered pen that no longer names a button of the list selects the first one.
      if (auto node = penItemSelects.find(rootName); node != penItemSelects.end())
        for (ButtonBase* b : buttons)
          if (b->gameObject()->Name() == node->second.selectId) chosen = b;
      // A click animation cut short when the list was hidden leaves the button refusing clicks:
      // the automatic selection of a list shown again must still go through.
      chosen->StopButtonClickAni();
      chosen->canTouch = true;
      if (engine::Toggle* toggle = chosen->triggerToggle.Get()) toggle->SetIsOn(true);
      // The chosen toggle may still be on from an earlier showing and then reports no change, so
      // the click is also run directly.
      chosen->TgClick(true);
      ShowRoot(rootName);
    }
    // From here on taps are recorded.
    remember_ = true;
  } else {
    HideRoot();
  }
  automatic_ = false;
}

// Handles both taps and the automatic selection; the latter makes no sound and leaves the
// remembered pen as it was.
void PenItemScrollBar::OnPenToggle(GameObject* button) {
  if (!automatic_) SoundManager::PlaySound("UI_ClickMenu");
  if (!callback_) return;
  if (remember_ && !m_rootName.empty())
    penItemSelects[m_rootName] = TypeSelectNode{button->Name(), content ? content->AnchoredPosition().y : 0.0f};
  // Called through a copy, because the callback may lead back into SetIcons, which replaces
  // `callback_` while it would still be running.
  PenCallback callback = callback_;
  callback(button, button->Name());
}

void PenItemScrollBar::ShowRoot(const std::string& id) {
  engine::ScrollRect* scroll = Scroll();
  RectTransform* r = root.Get();
  RectTransform* c = content.Get();
  if (!r || !c) return;
  // Inertia is off while code positions the content, so that leftover scroll speed does not work
  // against it.
  if (scroll) scroll->inertia = false;
  // Slides left over from an earlier show or hide would overwrite the positions set below.
  engine::DOKill(r);
  engine::DOKill(c);
  engine::Ref<engine::ScrollRect> scrollRef = scroll;
  const float shownX = r->rect().width;
  // A list in which a pen was tapped before returns to its saved scroll position without the entry
  // slide. One that had nothing but automatic selections has no entry and takes the path below.
  if (auto node = penItemSelects.find(id); node != penItemSelects.end()) {
    c->SetAnchoredPosition({c->rect().width, node->second.contentPosistion});
    if (scroll) scroll->inertia = true;
    // The bar slides back in when it was hidden (after the eraser or the photo).
    if (r->AnchoredPosition().x != shownX) engine::DOAnchorPosX(r, shownX, kSlideTime);
    return;
  }
  // First showing: the content starts a full height away, the bar slides in, and then the content
  // slides to 0. At 0.2 seconds each this takes 0.4 seconds, after which inertia returns.
  c->SetAnchoredPosition({c->rect().width, c->rect().height});
  engine::Ref<RectTransform> contentRef = c;
  engine::DOAnchorPosX(r, shownX, kSlideTime).OnComplete([contentRef, scrollRef] {
    if (!contentRef) return;
    engine::DOAnchorPosY(contentRef.Get(), 0, kSlideTime).OnComplete([scrollRef] {
      if (scrollRef) scrollRef->inertia = true;
    });
  });
}

// Moves only the bar; putting the list away and clearing its name is left to SetIcons.
void PenItemScrollBar::HideRoot() {
  RectTransform* r = root.Get();
  if (!r) return;
  engine::DOKill(r);
  engine::DOAnchorPosX(r, OriginY, kSlideTime);
}
