/*
 * Builds the column of pen-type buttons and turns a chosen type, and then a chosen pen, into brush
 * settings on the scene manager. Init loads the type buttons and then the pen bar; Show must come
 * later, since it wires the listeners and selects the default type. A type click runs through
 * `typesCall` to SetPainter, which splits into eraser, photo and ordinary pens. For ordinary pens
 * the pen bar picks or reports a pen, and OnPenChosen copies its table row to the manager. Button
 * names are the table keys, and they link these steps.
 */
#include "painting/doodling/pen_type_bar.h"

#include "assets/dynamic_texture.h"
#include "config/config_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "flow/button_base.h"
#include "flow/launcher/qv_native.h"
#include "foundation/utilities.h"
#include "foundation/zrq_util.h"
#include "painting/doodling/bar_layout.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/pen_item_scroll_bar.h"
#include "sound/game_sound_manager.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr const char* kTag = "PenTypeBar";
// Used only as a probe: whether this pen's source texture is loaded decides how IsDefaultType
// works.
constexpr const char* kDefaultPenKey = "701";
constexpr const char* kFallbackDefaultType = "2";
constexpr const char* kScrollChoose = "Contents/P008Doodling/UI/PenChoose_002.dyn";
constexpr const char* kFixedChoose = "Contents/P008Doodling/UI/EraserChoose.dyn";
constexpr int kRotatingShowGroup = 5;

// The whole texture of a runtime atlas as one sprite, pivot in the middle; none when missing.
engine::Sprite* WholeSprite(const char* path) {
  auto* atlas = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(path);
  engine::Texture2D* texture = atlas ? atlas->texture.Get() : nullptr;
  if (!texture) return nullptr;
  return engine::Sprite::Create(
      texture, engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      {0.5f, 0.5f}, 100.0f);
}

engine::Image* ChildImage(GameObject* button, int index) {
  // Index 1 needs at least two children; with fewer, the caller gets null and skips the image.
  if (!button || button->transform()->ChildCount() <= index) return nullptr;
  return button->transform()->GetChild(index)->gameObject()->GetComponent<engine::Image>();
}

const PenTemplate* PenRow(const std::string& key) {
  const PenTemplate* pen = PenTemplateByte::Instance().Tem(key);
  if (!pen) engine::Log::Error(kTag, "no pen \"" + key + "\"");
  return pen;
}

}  // namespace

void PenTypeBar::InitVariables() {
  const PenTemplate* defaultPen = PenTemplateByte::Instance().Tem(kDefaultPenKey);
  _IsLoadedByRelativePath = defaultPen && ZRQUtil::IsLoadedByRelativePath(defaultPen->sourceTexPath);
  // Keyed by the type's name, not by its table key. The entries for "eraser" and "photo" keep
  // PaintTypeOf from logging an unknown name for them.
  paintTypeses = {
      {"pen_01", PaintTypes::Line},          {"pen_02", PaintTypes::Line},
      {"pen_03", PaintTypes::GlitterLine},   {"pen_04", PaintTypes::Spray},
      {"pen_05", PaintTypes::SequenceImage}, {"pen_07", PaintTypes::Scribble},
      {"pen_08", PaintTypes::GlowLine},      {"pen_10", PaintTypes::SCSpray},
      {"pen_11", PaintTypes::SCGlowLine},    {"pen_12", PaintTypes::ImageLine},
      {"pen_13", PaintTypes::RelatedImageLine}, {"pen_14", PaintTypes::URImageLine},
      {"pen_15", PaintTypes::DLImageLine},   {"pen_16", PaintTypes::DottedImageLine},
      {"pen_19", PaintTypes::Bucket},        {"pen_20", PaintTypes::StickerPainter},
      {"eraser", PaintTypes::Line},          {"photo", PaintTypes::Line},
  };
  // The stored function holds a reference and tests it, so a call made after the bar is gone does
  // nothing.
  engine::Ref<PenTypeBar> self = this;
  typesCall = [self](DoodlingSceneManager* manager, const std::string& key) {
    if (!self) return;
    self->m_selectedKey = key;
    self->SetPainter(manager, key);
  };
  barRectT = GetComponent<RectTransform>();
  // The order in `Parts` matters: entry 0 is the fixed column and entry 1 the scrolling area.
  if (Parts.size() > 0 && Parts[0]) _fixed = Parts[0]->GetComponent<RectTransform>();
  if (Parts.size() > 1 && Parts[1]) scroll = Parts[1]->GetComponent<RectTransform>();
  if (GameObject* view = ScrollRect.Get()) scrollRect = view->GetComponent<engine::ScrollRect>();
  if (engine::ScrollRect* view = scrollRect.Get()) content = view->content;
  toggleGroup = GetOrAddComponent<engine::ToggleGroup>();
  // The resting x of the bar, read before anything moves it; Show brings the bar back to it.
  if (RectTransform* bar = barRectT.Get()) oriPosX = bar->AnchoredPosition().x;
  penTypes.clear();
  isShow = false;
  tbPenRange = {0, 0};
}

// Falls back to the line pen, so a new type name in the table still draws, though with a logged
// error, until it gets an entry in `paintTypeses`.
PenTypeBar::PaintTypes PenTypeBar::PaintTypeOf(const std::string& name) const {
  auto it = paintTypeses.find(name);
  if (it != paintTypeses.end()) return it->second;
  engine::Log::Error(kTag, "the pen type name \"" + name + "\" has no paint kind; the line pen stands in");
  return PaintTypes::Line;
}

std::vector<const PenTypeTemplate*> PenTypeBar::PenTypeTemplateDic() { return PenTypeTemplateByte::Instance().Arr(); }
std::vector<const PenTemplate*> PenTypeBar::PenTemplateDic() { return PenTemplateByte::Instance().Arr(); }
std::vector<const PenTypeTemplate*>& PenTypeBar::Sort(std::vector<const PenTypeTemplate*>& list) {
  return PenItemScrollBar::SortPenTypeDic(list);
}

void PenTypeBar::InitBar() { barRectT = GetComponent<RectTransform>(); }

// Answers false until InitPenScroll has created the pen bar, so it can be asked at any time during
// loading.
bool PenTypeBar::IsLoadPenItem(const std::string& key) const {
  PenItemScrollBar* bar = pensScrollBar.Get();
  return bar && bar->IsLoadPenItem(key);
}

// Also true after the eraser or the photo was chosen, which have no pen list to wait for.
bool PenTypeBar::isLoadedSelectedItem() const {
  PenItemScrollBar* bar = pensScrollBar.Get();
  return bar && bar->isLoadedSelectedItem();
}

engine::Routine PenTypeBar::Init(DoodlingSceneManager* manager) {
  // Building the buttons takes many frames, so the page is held by reference and resolved again
  // when it is needed.
  engine::Ref<DoodlingSceneManager> page = manager;
  InitBar();
  co_await InitItems();
  // Set after InitItems, when the column has its full height; Show later scrolls the view to the
  // top.
  if (RectTransform* c = content.Get()) c->SetAnchoredPosition({0, 370});
  co_await InitPenScroll(page.Get());
}

// Makes one button per show group, one a frame, and files it in the scrolling or the fixed column
// by its `RollType`. The order of `penTypes` is the order on screen, and InitActions relies on its
// first entry.
engine::Routine PenTypeBar::InitItems() {
  auto* buttonTemplate = Utilities::LoadByRelativePath<GameObject>(kTypeTemplate, "");
  if (!buttonTemplate) {
    engine::Log::Error(kTag, std::string("no template at ") + kTypeTemplate);
    co_return;
  }
  engine::Ref<GameObject> templateRef = buttonTemplate;
  std::vector<const PenTypeTemplate*> types = PenTypeTemplateDic();
  Sort(types);
  for (const PenTypeTemplate* type : PenItemScrollBar::Representatives(types)) {
    if (!templateRef) co_return;
    GameObject* button = engine::Object::Instantiate(templateRef.Get());
    // The name is the button's identity: it is compared in IsDefaultType and SetPenBarTypeSelect
    // and passed to the pen bar as the list to show.
    button->SetName(type->key);
    if (engine::Image* icon = ChildImage(button, 1)) {
      icon->SetSprite(Utilities::LoadByRelativePath<engine::Sprite>(type->Icon, ""));
      BarLayout::SetNativeSize(icon);
    }
    auto* rect = button->GetOrAddComponent<RectTransform>();
    const float h = rect->rect().height;
    if (type->RollType != 0) {
      RectTransform* column = content.Get();
      // The position is taken before the column grows, so each button lands at the current end:
      // with buttons 120 high and an empty column the first goes to y 0 and the second to y -120.
      // Without a column the button hangs under this object at y 0.
      BarLayout::PlaceUnder(button, column ? column->transform() : transform(),
                            {OriOffsetY, column ? -column->rect().height : 0.0f});
      if (column) BarLayout::SetHeight(column, column->rect().height + h);
      // This one type gets its own selection mark; other scrolling types keep the one from the
      // template.
      if (type->key == "21")
        if (engine::Image* mark = ChildImage(button, 0)) {
          mark->SetSprite(WholeSprite(kScrollChoose));
          BarLayout::SetNativeSize(mark);
          if (auto* markRect = mark->gameObject()->GetComponent<RectTransform>()) markRect->SetAnchoredPosition({9, 0});
        }
    } else {
      if (engine::Image* mark = ChildImage(button, 0)) {
        mark->SetSprite(WholeSprite(kFixedChoose));
        BarLayout::SetNativeSize(mark);
        if (auto* markRect = mark->gameObject()->GetComponent<RectTransform>()) markRect->SetAnchoredPosition({9, -7.5f});
      }
      RectTransform* column = _fixed.Get();
      BarLayout::PlaceUnder(button, column ? column->transform() : transform(),
                            {OriOffsetY, column ? -column->rect().height : 0.0f});
      if (column) BarLayout::SetHeight(column, column->rect().height + h);
    }
    auto* toggle = button->GetOrAddComponent<engine::Toggle>();
    // Set without notice, so no type counts as chosen before Show.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(toggleGroup.Get());
    button->GetOrAddComponent<ButtonBase>();
    penTypes.emplace_back(button);
    co_await engine::NextFrame{};
  }
  // Done once the loop has ended, so an early return above leaves the scroll area as it was.
  BarLayout::SetOffsets(scroll.Get(), {0, 8}, {0, -160});
}

engine::Routine PenTypeBar::InitPenScroll(DoodlingSceneManager* manager) {
  engine::Ref<DoodlingSceneManager> page = manager;
  engine::Transform* parent = transform()->Parent();
  // The pen bar becomes a sibling of this bar, so moving this one does not carry it along.
  GameObject* made = ZRQUtil::InstantiateDump(kPensScrollBar, parent ? parent->gameObject() : nullptr);
  if (!made) co_return;
  if (auto* rect = made->GetComponent<RectTransform>()) {
    BarLayout::SetOffsets(rect, {0, 20}, {-247.5f, -20});
    // Must come before init, which doubles the width it finds: 162.5 becomes 325.
    BarLayout::SetWidth(rect, 162.5f);
  }
  pensScrollBar = made->GetComponent<PenItemScrollBar>();
  // Waiting here means that Init finishes only when the pen lists are loaded too.
  if (PenItemScrollBar* bar = pensScrollBar.Get()) co_await bar->init(page.Get());
}

// When the probe pen's texture is loaded, the table's `isDefault` flag decides; otherwise the
// fixed fallback type is the default.
bool PenTypeBar::IsDefaultType(const std::string& key) const {
  if (!_IsLoadedByRelativePath) return key == kFallbackDefaultType;
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(key);
  return row && row->isDefault == 1;
}

// Runs as a chain: scroll to the top, place the bar, wire the listeners, place the buttons, select
// the default type, and call `callback` after the last button. Each stage may run later than the
// one before, so each tests its references again.
void PenTypeBar::Show(DoodlingSceneManager* manager, std::function<void()> callback) {
  engine::Ref<PenTypeBar> self = this;
  engine::Ref<DoodlingSceneManager> page = manager;
  Utilities::ScrollScrollRectToTop(scrollRect.Get(), 1.0f, [self, page, callback] {
    PenTypeBar* bar = self.Get();
    if (!bar || !bar->barRectT) return;
    engine::DOAnchorPosX(bar->barRectT.Get(), bar->oriPosX, 0).SetEase(engine::Ease::Linear).OnComplete([self, page, callback] {
      PenTypeBar* shown = self.Get();
      if (!shown) return;
      // The listeners go in before the buttons are placed. InitActions also clicks the first type,
      // and the default type selected further down then takes over from it.
      shown->InitActions(page.Get());
      const size_t last = shown->penTypes.size() - 1;
      for (size_t j = 0; j < shown->penTypes.size(); ++j) {
        GameObject* button = shown->penTypes[j].Get();
        auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        engine::DOKill(rect);
        engine::Ref<GameObject> buttonRef = button;
        // Duration and delay are both zero, so the buttons land without visible motion; `j` serves
        // to recognise the last one.
        engine::DOAnchorPosX(rect, 0, 0)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(j) * 0.0f)
            .OnComplete([self, page, callback, buttonRef, j, last] {
              PenTypeBar* bar = self.Get();
              if (!bar || !buttonRef) return;
              if (bar->IsDefaultType(buttonRef->Name())) {
                bar->SetPenBarSelectedStatus(buttonRef.Get());
                // Calls the selection directly instead of clicking, so the statistics and the type
                // effect in the button's listener are not run for it.
                bar->typesCall(page.Get(), buttonRef->Name());
              }
              if (j == last) {
                // Until this is set, selections made while the bar is being set up play no click
                // sound.
                bar->isShow = true;
                if (callback) callback();
              }
            });
      }
    });
  });
}

// Gives each type button its listener and then clicks the first one, so a type is selected as soon
// as the listeners exist.
void PenTypeBar::InitActions(DoodlingSceneManager* manager) {
  engine::Ref<PenTypeBar> self = this;
  engine::Ref<DoodlingSceneManager> page = manager;
  for (const engine::Ref<GameObject>& buttonRef : penTypes) {
    GameObject* button = buttonRef.Get();
    ButtonBase* base = button ? button->GetComponent<ButtonBase>() : nullptr;
    if (!base) continue;
    base->InitListeners(
        [self, page](GameObject* sender, bool isOn) {
          PenTypeBar* bar = self.Get();
          // When another type is chosen, the old toggle reports that it went off; only the one
          // that went on is handled.
          if (!bar || !isOn || !sender) return;
          const std::string key = sender->Name();
          bar->SetPenBarSelectedStatus(sender);
          if (DoodlingSceneManager* m = page.Get()) m->SetIgnoreLv(false);
          bar->typesCall(page.Get(), key);
          // Looked up again, because the selection just made runs page code and the page may be
          // gone afterwards.
          if (DoodlingSceneManager* m = page.Get()) {
            m->TypeStatisticsReady();
            m->SetTypeEffect(key);
          }
          if (bar->isShow) SoundManager::PlaySound("UI_ClickIcon");
        },
        nullptr, ButtonBase::EventTypes::TOGGLE, "Common_Button");
  }
  if (!penTypes.empty() && penTypes.front())
    if (ButtonBase* first = penTypes.front()->GetComponent<ButtonBase>()) first->TgClick(true);
}

// Selects a type from code with the same effect as a click. An unknown key is logged and leaves
// the current selection in place.
void PenTypeBar::SetPenBarTypeSelect(const std::string& keyID) {
  for (const engine::Ref<GameObject>& buttonRef : penTypes) {
    GameObject* button = buttonRef.Get();
    if (!button || button->Name() != keyID) continue;
    ButtonBase* base = button->GetComponent<ButtonBase>();
    engine::Toggle* toggle = base ? base->triggerToggle.Get() : nullptr;
    if (!base) return;
    // A toggle that is on already does not tell its listeners again: the click runs by hand.
    if (toggle && !toggle->IsOn())
      toggle->SetIsOn(true);
    else
      base->TgClick(true);
    return;
  }
  engine::Log::Error(kTag, "no pen-type button \"" + keyID + "\"");
}

// Shows the mark of the given button and hides the others. A null `button` matches none of them
// and so clears every mark.
void PenTypeBar::SetPenBarSelectedStatus(GameObject* button) {
  for (const engine::Ref<GameObject>& buttonRef : penTypes) {
    GameObject* each = buttonRef.Get();
    ButtonBase* base = each ? each->GetComponent<ButtonBase>() : nullptr;
    if (base && base->TgSelectedObject) base->TgSelectedObject->SetActive(each == button);
  }
}

void PenTypeBar::SetPainter(DoodlingSceneManager* manager, const std::string& key) {
  // Undoes the painting stop that ChoosePhoto leaves behind. It has to come first, because the
  // photo branch below may switch painting off again.
  if (manager) manager->SetMaskPainterCanvas(true);
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(key);
  if (!row) {
    engine::Log::Error(kTag, "no pen type \"" + key + "\"");
    return;
  }
  // The eraser and the photo are recognised by the row's name, so renaming them in the table would
  // send them down the path for ordinary pens.
  if (row->Name == "eraser") {
    TrackYq(std::to_string(row->showGroup), "");
    ChooseRubber(manager, key);
    if (manager) manager->ShowTypeBarBg(false);
    return;
  }
  if (row->Name == "photo") {
    QVNative& native = QVNative::Instance();
    if (native.CheckPermission(kPhotoPermission)) {
      ChoosePhoto(manager, key);
      return;
    }
    engine::Ref<PenTypeBar> self = this;
    engine::Ref<DoodlingSceneManager> page = manager;
    // The answer may come much later, so `key` is copied and the bar and page are held by
    // reference.
    native.RequestPermission(kPhotoPermission, [self, page, key](bool granted) {
      PenTypeBar* bar = self.Get();
      if (!bar) return;
      if (granted)
        bar->ChoosePhoto(page.Get(), key);
      else
        bar->StartCoroutine(bar->SelectAfterFrames(kAfterPhotoType, kRefusedWaitFrames));
    });
    return;
  }
  if (manager) manager->ShowTypeBarBg(true);
  PenItemScrollBar* bar = pensScrollBar.Get();
  if (!bar) return;
  engine::Ref<PenTypeBar> self = this;
  engine::Ref<DoodlingSceneManager> page = manager;
  // The pen bar selects a pen by itself as part of this call, so OnPenChosen runs without waiting
  // for a tap.
  bar->SetIcons(key, [self, page](GameObject* button, const std::string& penKey) {
    if (PenTypeBar* typeBar = self.Get()) typeBar->OnPenChosen(page.Get(), button, penKey);
  });
}

// Takes the key by value, since the coroutine outlives the caller's string. With 0 frames it
// selects at once.
engine::Routine PenTypeBar::SelectAfterFrames(std::string key, int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  SetPenBarTypeSelect(key);
}

void PenTypeBar::OnPenChosen(DoodlingSceneManager* manager, GameObject* button, const std::string& penKey) {
  const PenTemplate* pen = button ? PenRow(button->Name()) : nullptr;
  // The pen's own type is looked up rather than the chosen button's: a list covers a whole show
  // group, so its pens can belong to types with different paint kinds.
  const PenTypeTemplate* type = pen ? PenTypeTemplateByte::Instance().Tem(pen->penTypeId) : nullptr;
  if (!pen || !type) {
    if (pen) engine::Log::Error(kTag, "pen \"" + pen->key + "\" names the unknown pen type \"" + pen->penTypeId + "\"");
    return;
  }
  // Tracked before the manager is tested, so the choice is counted even without a page.
  TrackYq(std::to_string(type->showGroup), penKey);
  if (!manager) return;
  manager->SetType(PaintTypeOf(type->Name));
  manager->SetPenColor(GetPenColors(penKey));
  manager->SetWrittens(GetPenTextures(penKey));
  // A pen without a source texture leaves the manager's current one in place.
  if (!pen->sourceTexPath.empty())
    manager->SetSourceTex(Utilities::LoadByRelativePath<engine::Texture2D>(pen->sourceTexPath, ""));
  manager->SetChangeRate(pen->changeRate);
  // The range is set before SetBrushScale, which is given no size of its own; ChooseRubber keeps
  // the same order.
  SetPenScaleRange(pen->brushMinScale, pen->brushMaxScale);
  manager->SetBrushScale();
  manager->SetDrawLerpDamp(pen->drawLerpDamp);
  manager->SetDrawParticle(pen->drawParticle);
  manager->SetDiscrete(GetPenDiscrete(penKey));
  // Set for every pen, so changing from group 5 to another group turns the rotation off again.
  manager->SetImageRotate(type->showGroup == kRotatingShowGroup);
  manager->ItemStatisticsReady();
  if (DoodlingStatistics* record = manager->doodlingStatistics.Get()) {
    record->PreRecordBrush(pen->penTypeId);
    record->PreRecordColor(penKey);
  }
}

// Sets up the eraser as a line brush, taking its colours, textures and sizes from the first pen
// row of type `key`.
void PenTypeBar::ChooseRubber(DoodlingSceneManager* manager, const std::string& key) {
  if (PenItemScrollBar* bar = pensScrollBar.Get()) {
    bar->SetIcons("", nullptr);
    // Must follow SetIcons, which clears this flag; in the other order isLoadedSelectedItem would
    // stay false for the eraser.
    bar->setIsNotIconPen(true);
  }
  if (!manager) return;
  for (const PenTemplate* pen : PenTemplateDic()) {
    if (pen->penTypeId != key) continue;
    manager->SetPenColor(GetPenColors(pen->key));
    manager->SetWrittens(GetPenTextures(pen->key));
    manager->SetChangeRate(pen->changeRate);
    tbPenRange = {pen->brushMinScale, pen->brushMaxScale};
    manager->SetBrushScale();
    manager->SetDrawLerpDamp(pen->drawLerpDamp);
    manager->SetDrawParticle(pen->drawParticle);
    if (DoodlingStatistics* record = manager->doodlingStatistics.Get()) {
      record->PreRecordBrush(pen->penTypeId);
      record->PreRecordColor(pen->key);
    }
    // Further rows of the same type are ignored, so the table order decides which one supplies the
    // settings.
    break;
  }
  // Set outside the loop, so the line type applies even if no row matched.
  manager->SetType(PaintTypes::Line);
}

// Reached directly when the permission is already there, or from the permission callback. It stops
// painting, brings the canvas back to its original size and position, hides the pen bar and then
// starts the import.
void PenTypeBar::ChoosePhoto(DoodlingSceneManager* manager, const std::string& key) {
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(key);
  if (!row) {
    engine::Log::Error(kTag, "no pen type \"" + key + "\"");
    return;
  }
  TrackYq(std::to_string(row->showGroup), "");
  if (manager) {
    manager->SetType(PaintTypeOf(row->Name));
    // Painting stays off after this method; the next type passed to SetPainter switches it on
    // again.
    manager->SetMaskPainterCanvas(false);
    manager->ZoomOriginSizeAndPos();
    manager->ShowTypeBarBg(false);
  }
  if (PenItemScrollBar* bar = pensScrollBar.Get()) {
    bar->SetIcons("", nullptr);
    bar->setIsNotIconPen(true);
  }
  engine::Log::Error("--------ChoosePhoto------------");
  // The import comes last, when the bars and the canvas are already in their photo state.
  if (manager) manager->OnImport();
}

// An unknown pen gives an empty list and a logged error, so callers need no check of their own.
SkeletonPainter::ColorList PenTypeBar::GetPenColors(const std::string& penKey) {
  SkeletonPainter::ColorList colors;
  const PenTemplate* pen = PenRow(penKey);
  if (!pen) return colors;
  for (const ConfigColor& c : ConfigText::PenColors(pen->penColors)) colors.emplace_back(c.r, c.g, c.b, c.a);
  return colors;
}

SkeletonPainter::TextureList PenTypeBar::GetPenTextures(const std::string& penKey) {
  SkeletonPainter::TextureList textures;
  const PenTemplate* pen = PenRow(penKey);
  if (!pen) return textures;
  for (const std::string& path : ConfigText::StampTextures(pen->penTexturesDic, pen->penTexturesName)) {
    // A texture that cannot be loaded is logged and left out, so the list may be shorter than the
    // configured one: three paths with one missing give two textures, with the later ones moved
    // up.
    if (auto* texture = Utilities::LoadByRelativePath<engine::Texture2D>(path, ""))
      textures.emplace_back(texture);
    else
      engine::Log::Error(kTag, "pen \"" + penKey + "\": no stroke texture at " + path);
  }
  return textures;
}

// The two numbers of the pen's `discrete` setting as a vector; an unknown pen gives (0, 0).
engine::Vector2 PenTypeBar::GetPenDiscrete(const std::string& penKey) {
  const PenTemplate* pen = PenRow(penKey);
  if (!pen) return {0, 0};
  const ConfigVector2 range = ConfigText::ScatterRange(pen->discrete);
  return {range.x, range.y};
}
