/*
 * Supplies everything the two pen bars read or call, so they can be tested without a real page.
 * Type and pen rows are loaded into the shared tables, templates come from a path map through the
 * asset hooks, and RecordingPage writes down each setting in call order instead of applying it.
 * The constructor fills the tables and the map before a test builds a bar; the destructor removes
 * the hooks and clears the tables, as both outlive a fixture.
 */
#pragma once
// The pen tables, the bar templates served by content path, a page controller that records the
// settings it is given, and the two bars built in code.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/pen_template.h"
#include "config/pen_type_template.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/native/recording_native_transport.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_components.h"
#include "flow/button_base.h"
#include "flow/input_components.h"
#include "flow/launcher/qv_native.h"
#include "foundation/utilities.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/pen_item_scroll_bar.h"
#include "painting/doodling/pen_type_bar.h"

namespace pen_bars_test {

using engine::GameObject;
using engine::RectTransform;

// A page controller that notes every setting, in order, as "Name(value)".
class RecordingPage : public DoodlingSceneManager {
 public:
  std::vector<std::string> calls;
  // A copy of the type bar's range taken at the moment SetBrushScale is called. It shows whether
  // the bar had updated the range before the call, which the final value could not tell.
  std::vector<float> rangeAtBrushScale;

  // The overrides do not call the base class, so no canvases are needed and a setting has no
  // effect beyond its note.
  void SetType(PaintTypes type) override { Note("SetType(" + std::to_string(static_cast<int>(type)) + ")"); }
  void SetPenColor(const SkeletonPainter::ColorList& colors) override {
    // The note holds just the number of colours; the colours themselves are kept in lastColors,
    // where the latest call replaces the earlier ones.
    Note("SetPenColor(" + std::to_string(colors.size()) + ")");
    lastColors = colors;
  }
  void SetWrittens(const SkeletonPainter::TextureList& textures) override {
    Note("SetWrittens(" + std::to_string(textures.size()) + ")");
  }
  void SetSourceTex(engine::Texture* texture) override { Note(std::string("SetSourceTex(") + (texture ? "tex" : "none") + ")"); }
  void SetChangeRate(float rate) override { Note("SetChangeRate(" + Number(rate) + ")"); }
  void SetBrushScale() override {
    Note("SetBrushScale()");
    // Without a type bar the last copied range stays as it was.
    if (penTypeBar) rangeAtBrushScale = penTypeBar->tbPenRange;
  }
  void SetDrawLerpDamp(float damp) override { Note("SetDrawLerpDamp(" + Number(damp) + ")"); }
  void SetDrawParticle(bool draw) override { Note(std::string("SetDrawParticle(") + (draw ? "true" : "false") + ")"); }
  void SetDiscrete(engine::Vector2 range) override { Note("SetDiscrete(" + Number(range.x) + "," + Number(range.y) + ")"); }
  void SetImageRotate(bool rotate) override { Note(std::string("SetImageRotate(") + (rotate ? "true" : "false") + ")"); }
  void SetIgnoreLv(bool) override { Note("SetIgnoreLv"); }
  void SetTypeEffect(const std::string& key) override { Note("SetTypeEffect(" + key + ")"); }
  void SetMaskPainterCanvas(bool canPaint) override { Note(std::string("SetMaskPainterCanvas(") + (canPaint ? "true" : "false") + ")"); }
  void ShowTypeBarBg(bool show) override { Note(std::string("ShowTypeBarBg(") + (show ? "true" : "false") + ")"); }
  void ZoomOriginSizeAndPos() override { Note("ZoomOriginSizeAndPos"); }
  void OnImport() override { Note("OnImport"); }

  SkeletonPainter::ColorList lastColors;

 private:
  // Turns the six decimals of std::to_string into short text: 0.25 goes from "0.250000" to "0.25",
  // and 2 from "2.000000" through "2." to "2". The point stops the trimming, so the zeros of 100
  // survive.
  static std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  void Note(std::string call) { calls.push_back(std::move(call)); }
};

inline PenTypeTemplate Type(std::string key, int sort, int showGroup, std::string name, int rollType = 1, int isDefault = 0) {
  PenTypeTemplate row;
  row.key = std::move(key);
  row.sort = sort;
  row.showGroup = showGroup;
  row.Name = std::move(name);
  row.RollType = rollType;
  row.isDefault = isDefault;
  return row;
}

// Rows share one colour, a 0.5 to 2 scale range and the same rates, so a test only has to look at
// the fields that the constructor changes.
inline PenTemplate Pen(std::string key, std::string typeId, int sort) {
  PenTemplate row;
  row.key = std::move(key);
  row.penTypeId = std::move(typeId);
  row.sort = sort;
  row.penColors = "10,20,30,255";
  row.brushMinScale = 0.5f;
  row.brushMaxScale = 2;
  row.drawLerpDamp = 0.25f;
  row.changeRate = 1;
  return row;
}

class PenBarsTest : public ::testing::Test {
 protected:
  static constexpr float kButtonWidth = 60;
  static constexpr float kButtonHeight = 50;
  static constexpr const char* kSource701 = "Contents/P008Doodling/Textures/Source701.png";

  PenBarsTest() {
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    RegisterInputComponents();
    QVNative::ResetInstance();
    QVNative::SetTransport(&native);
    // Replies go back through the bridge's own callback. The instance is looked up at delivery, so
    // the function does not hold on to one that has been reset.
    native.deliver = [](const std::string& m) { QVNative::Instance().Native_Callback(m); };
    PenTypeTemplateByte::ResetForTesting();
    PenTemplateByte::ResetForTesting();
    // The rows are deliberately not in sort order: by sort they run 50, 1, 3, 5, 2, 19, 20. Types
    // 1 and 3 share show group 1, type 1 is the only default, type 50 alone has roll type 0, and
    // type 19 has no pens.
    std::vector<PenTypeTemplate> types = {
        Type("1", 1, 1, "pen_01", 1, 1),  Type("3", 2, 1, "pen_03"),  Type("5", 3, 5, "pen_12"),
        Type("50", 0, 9, "eraser", 0),    Type("19", 5, 19, "photo", 0), Type("2", 4, 2, "pen_02"),
        Type("20", 6, 20, "pen_20"),
    };
    // Table order and sort order differ here too: type 1's pens sort as 102, 101, 103, 104, and
    // type 50's as 502, 501.
    std::vector<PenTemplate> pens = {Pen("501", "50", 1), Pen("101", "1", 2), Pen("102", "1", 1), Pen("301", "3", 3),
                                     Pen("103", "1", 4),  Pen("104", "1", 5), Pen("502", "50", 0), Pen("201", "2", 1),
                                     Pen("601", "5", 1),  Pen("701", "2", 2), Pen("2001", "20", 1)};
    // The changes below go by position: 0 is pen 501, 1 is pen 101 and 9 is pen 701. A row
    // inserted earlier in the list would shift them to other pens.
    pens[0].penColors = "1,2,3,255";
    pens[0].brushMinScale = 3;
    pens[0].brushMaxScale = 4;
    // Two colours separated by "||", the second with an alpha of 128, so the list has to be split
    // and the alpha kept.
    pens[1].penColors = "255,0,0,255||0,0,255,128";
    pens[1].discrete = "1.5,2";
    pens[1].brushMinScale = 0.2f;
    pens[1].brushMaxScale = 0.8f;
    pens[1].changeRate = 0.5f;
    pens[1].drawParticle = true;
    // This path is not in the assets map, so loading it yields null until a test adds a picture
    // there.
    pens[9].sourceTexPath = kSource701;
    // The rows are written to bytes and read back, so the tables are filled by their own loader.
    EXPECT_TRUE(PenTypeTemplateByte::ReloadByBytes(PenTypeTemplateByte::ToBytes(types), ""));
    EXPECT_TRUE(PenTemplateByte::ReloadByBytes(PenTemplateByte::ToBytes(pens), ""));

    listTemplate = MakeRect("PenItemRoot", nullptr, {0, 0});
    buttonTemplate = MakeButtonTemplate("PenItem");
    typeTemplate = MakeButtonTemplate("PenTypeItem");
    for (GameObject* t : {listTemplate, buttonTemplate, typeTemplate}) t->SetActive(false);
    assets[PenItemScrollBar::kListTemplate] = listTemplate;
    assets[PenItemScrollBar::kButtonTemplate] = buttonTemplate;
    assets[PenTypeBar::kTypeTemplate] = typeTemplate;
    Serve();
  }
  ~PenBarsTest() override {
    // The hooks installed by Serve capture this fixture, so they must be gone before its map is
    // destroyed.
    Utilities::SetAssetAccess({});
    PenTypeTemplateByte::ResetForTesting();
    PenTemplateByte::ResetForTesting();
    QVNative::ResetInstance();
  }

  void Serve() {
    // Both hooks search the map at call time, so a test may add or remove assets after Serve. An
    // unknown path gives null, and the requested type is ignored, so an entry must already be of
    // the type its reader expects.
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = assets.find(std::string(name));
                                 return it == assets.end() ? nullptr : it->second;
                               },
                               [this](std::string_view name) { return assets.contains(std::string(name)); }});
  }

  static GameObject* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return go;
  }
  // A button of the bars' templates: a selection frame and an icon.
  static GameObject* MakeButtonTemplate(const std::string& name) {
    GameObject* button = MakeRect(name, nullptr, {kButtonWidth, kButtonHeight});
    // Frame is created before Icon, which fixes their child order; the button component follows
    // once both exist.
    MakeRect("Frame", button->transform(), {kButtonWidth, kButtonHeight})->AddComponent<engine::Image>();
    MakeRect("Icon", button->transform(), {kButtonWidth, kButtonHeight})->AddComponent<engine::Image>();
    button->AddComponent<ButtonBase>();
    return button;
  }

  // The pen bar as its template lays it out: a root that slides, a scroll view, its content.
  PenItemScrollBar* MakeScrollBar() {
    GameObject* bar = MakeRect("PensScrollBar", nullptr, {160, 600});
    GameObject* rootObject = MakeRect("Root", bar->transform(), {160, 600});
    GameObject* view = MakeRect("ScrollRect", rootObject->transform(), {160, 600});
    // The content starts with no height, so any scrolling range has to come from the bar's own
    // layout.
    GameObject* contentObject = MakeRect("Content", view->transform(), {160, 0});
    auto* scrollView = view->AddComponent<engine::ScrollRect>();
    scrollView->content = contentObject->GetComponent<RectTransform>();
    scrollView->viewport = view->GetComponent<RectTransform>();
    // The bar is inactive while its references are set, so it does not wake with Content or Root
    // missing.
    bar->SetActive(false);
    auto* scrollBar = bar->AddComponent<PenItemScrollBar>();
    scrollBar->Content = contentObject;
    scrollBar->Root = rootObject;
    scrollBar->OriginY = -300;
    bar->SetActive(true);
    return scrollBar;
  }

  // The list's buttons in child order.
  static std::vector<std::string> Buttons(GameObject* list) {
    std::vector<std::string> names;
    // Direct children are listed whether active or not, so hidden buttons appear as well.
    for (int i = 0; i < list->transform()->ChildCount(); ++i) names.push_back(list->transform()->GetChild(i)->gameObject()->Name());
    return names;
  }

  void RunToEnd(engine::Behaviour* on, engine::Routine routine) {
    engine::RoutineHandle handle = on->StartCoroutine(std::move(routine));
    // The limit of 500 frames turns a routine that never ends into a failed expectation instead of
    // a hanging test.
    for (int i = 0; i < 500 && handle.IsRunning(); ++i) host.Step();
    EXPECT_FALSE(handle.IsRunning());
  }

  // Declared first, the host is ready before the constructor creates objects and is destroyed
  // after the other members.
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::RecordingNativeTransport native;
  // The map borrows its objects; removing an entry does not destroy the template.
  std::map<std::string, engine::Object*> assets;
  GameObject* listTemplate = nullptr;
  GameObject* buttonTemplate = nullptr;
  GameObject* typeTemplate = nullptr;
};

}  // namespace pen_bars_test
