#pragma once
// A station in code: style "001" (saved under the prefix "Suit") and style "002", each with a
// skirt and a body (style "002" also an arm) of 64 x 64 pixels whose region is the left half of
// the part; a panel template of the four part canvases side by side (skirt at x -1, body at x 1,
// arms further out), the three buttons, a Line pen keyed "p1" (red, a 4 x 4 stamp) with its tip,
// analytics recorded, the sandbox's behaviour registry with its test kinds, and frames stepped until routines
// end.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/dynamic_texture.h"
#include "config/doodling_template.h"
#include "config/pen_template.h"
#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/render/gl.h"
#include "engine/render/sprite_renderer.h"
#include "flow/launcher/qv_native.h"
#include "foundation/utilities.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/engine/tests/painter_fixture.h"
#include "painting/station/custom_p105_painting_manager.h"
#include "painting/station/painting_tool.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"

namespace station_test {

namespace fs = std::filesystem;
using engine::Color32;
using painter_test::kSize;
using painter_test::MakePicture;
using painter_test::MakeSquare;
using QVLibraryUnityDynamicTexture::DynamicTexture;

inline constexpr const char* kPartsFolder = "Contents/Test/Suits";
inline constexpr const char* kPenFolder = "Contents/Test/Pens/";

class StationSceneTest : public sandbox_test::BehaviourFixture {
 protected:
  StationSceneTest() {
    engine::GL::Reset();
    DoodlingData::Release();
    QVNative::ResetInstance();
    engine::Prefs::DeleteKey(DoodlingSceneManager::kDressIndexKey);
    DoodlingTemplateByte::ResetForTesting();
    std::vector<DoodlingTemplate> rows(2);
    rows[0].key = "001";
    rows[0].linePicPath = kPartsFolder;
    rows[0].linePicSavePath = "Suit";
    rows[1].key = "002";
    rows[1].linePicPath = kPartsFolder;
    rows[1].linePicSavePath = "Dress";
    EXPECT_TRUE(DoodlingTemplateByte::ReloadByBytes(DoodlingTemplateByte::ToBytes(std::span(rows)), ""));
    PenTemplateByte::ResetForTesting();
    std::vector<PenTemplate> pens(2);
    pens[0].key = "p1";
    pens[0].sort = 224;
    pens[0].penColors = "255,0,0,255|";
    pens[0].penTexturesDic = kPenFolder;
    pens[0].penTexturesName = "dot";
    pens[0].brushScale = 1;
    pens[0].drawLerpDamp = 0.25f;
    pens[0].changeRate = 1;
    pens[1] = pens[0];
    pens[1].key = "p2";
    pens[1].penColors = "0,0,255,255";
    EXPECT_TRUE(PenTemplateByte::ReloadByBytes(PenTemplateByte::ToBytes(std::span(pens)), ""));

    for (const char* style : {"001", "002"})
      for (const char* part : {"skirt", "body"}) AddPart(style, part);
    AddPart("002", "armL");
    assets[std::string(kPenFolder) + "dot"] = MakeSquare(4, 4);
    Utilities::SetAssetAccess(
        {[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
           auto found = assets.find(std::string(path));
           return found == assets.end() ? nullptr : found->second.Get();
         },
         [this](std::string_view path) { return assets.count(std::string(path)) > 0; }});
    Sandbox::SandboxAnalytics::SetTracker(
        [this](const std::string& name, const std::vector<std::string>& values) {
          std::string line = name;
          for (const std::string& v : values) line += " " + v;
          events.push_back(line);
        });
    panelTemplate = MakePanel();
  }
  ~StationSceneTest() override {
    Sandbox::SandboxAnalytics::SetTracker({});
    Utilities::SetAssetAccess({});
    DoodlingData::Release();
    DoodlingTemplateByte::ResetForTesting();
    PenTemplateByte::ResetForTesting();
    QVNative::ResetInstance();
    engine::GL::Reset();
  }

  // The part's board, region mask (left half) and line art, recorded at the given size.
  void AddPart(const std::string& style, const std::string& part, float recordedSize = kSize) {
    auto add = [&](const std::string& path, engine::Texture2D* texture) {
      auto* picture = engine::AssetStore::Create<DynamicTexture>();
      picture->texture = texture;
      picture->width = picture->height = recordedSize;
      picture->originWidth = picture->originHeight = recordedSize;
      assets[path] = picture;
    };
    add(DoodlingSceneManager::GetBoardPath(style, part),
        MakeSquare(kSize, kSize, Color32(200, 200, 255, 255)));
    add(DoodlingSceneManager::GetMaskPath(style, part), MakePicture(kSize, kSize, [](int x, int) {
          return x < kSize / 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 0, 0);
        }));
    add(DoodlingSceneManager::GetTxPath(style, part), MakeSquare(kSize, kSize, Color32(0, 0, 0, 0)));
  }

  // The panel of four part canvases, each with its board, line art and painter.
  engine::GameObject* MakePanel() {
    engine::GameObject* made = GameObject::Create("PanelTemplate");
    made->transform()->SetPosition({500, 500, 0});
    const struct {
      const char* name;
      const char* stem;
      float x;
    } parts[] = {{"skirt", "Skirt", -1}, {"body", "Body", 1}, {"armL", "ArmL", 3}, {"armR", "ArmR", 5}};
    for (const auto& p : parts) {
      GameObject* part = GameObject::Create(p.name, made->transform());
      part->transform()->SetLocalPosition({p.x, 0, 0});
      auto* canvas = part->AddComponent<CustomPaintingCanvas>();
      canvas->board = GameObject::Create("Board", part->transform())->AddComponent<engine::SpriteRenderer>();
      canvas->line = GameObject::Create("Line", part->transform())->AddComponent<engine::SpriteRenderer>();
      canvas->paintingManager =
          GameObject::Create(p.stem, part->transform())->AddComponent<CustomTexturePaintingManager>();
    }
    return made;
  }

  // A live station with the styles, restored from its record.
  CustomP105PaintingManager* MakeStation(std::vector<std::string> styles = {"001", "002"},
                                         bool restore = true) {
    SandboxObject* obj = NewObject("Station", {0, 0, 0}, nullptr, {{"_path", "Objects/Station.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    SandboxSlot* buttons[3];
    const char* names[] = {"Last", "Next", "Complete"};
    for (int i = 0; i < 3; ++i) buttons[i] = NewSlot(obj, names[i], {0, -3.0f - i, 0}, {0.5f, 0.5f});
    auto* made = obj->gameObject()->AddComponent<CustomP105PaintingManager>();
    made->sandboxObject = obj;
    made->last = buttons[0];
    made->next = buttons[1];
    made->complete = buttons[2];
    made->paintingPanel = panelTemplate;
    made->suitKey = std::move(styles);
    made->heights.assign(made->suitKey.size(), 0.0f);
    Activate(obj);
    host.Step();
    station = made;
    if (restore) Restore();
    return made;
  }

  // Restores the station and waits for its panel.
  void Restore() {
    station->Deserialize();
    StepUntil([this] { return !station->isChanging; });
  }

  // A pen object with its tip, at a world position.
  PaintingTool* MakePen(const std::string& key = "p1", Vector3 at = {-1.1f, 0, 0}) {
    SandboxObject* obj = NewObject("Pen_" + key, at, nullptr, {{"_path", "Objects/Pen.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {0.2f, 0.2f}, {{"_isMain", true}});
    auto* pen = obj->gameObject()->AddComponent<PaintingTool>();
    pen->sandboxObject = obj;
    pen->type = CustomTexturePaintingManager::PaintTypes::Line;
    pen->key = key;
    pen->point = GameObject::Create("Tip", obj->transform())->transform();
    Activate(obj);
    host.Step();
    return pen;
  }

  // The world position of a pixel of the skirt (x right, y down); the body is 2 units right.
  static Vector3 Skirt(float x, float y) {
    return {-1.02f + (x + 0.5f - kSize / 2) / 100.0f, (kSize / 2 - (y + 0.5f)) / 100.0f, 0};
  }
  static Vector3 Body(float x, float y) { return Skirt(x, y) + Vector3{2, 0, 0}; }

  // Drags the pen through the points, a frame at each, and releases it.
  void DragPen(PaintingTool* pen, std::initializer_list<Vector3> points, bool release = true) {
    pen->StartCustomActionDrag(nullptr, nullptr, nullptr);
    for (const Vector3& p : points) {
      pen->transform()->SetPosition(p);
      pen->Drag(nullptr, nullptr, nullptr);
      host.Step();
    }
    if (release) pen->EndCustomActionDrag(nullptr, nullptr, nullptr);
  }

  template <class F>
  void StepUntil(F done, int frames = 5000) {
    for (int i = 0; i < frames && !done(); ++i) {
      host.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(done());
  }

  CustomPaintingCanvas* Canvas(const std::string& name) const {
    for (const engine::Ref<CustomPaintingCanvas>& c : station->paintingCanvas)
      if (c && c->gameObject()->Name() == name) return c.Get();
    return nullptr;
  }
  std::string SuitFolder(int index, const std::string& prefix = "Suit") const {
    return station->PicSavePath() + "/" + prefix + std::to_string(index) + "/";
  }
  std::string Entry(const std::string& style) const {
    std::string text;
    Sandbox::Extensions::GetExtraData(station->sandboxObject->objectSerializeInfo(),
                                      std::string(CustomP105PaintingManager::kSuitKeyPrefix) + style, text);
    return text;
  }
  static Color32 Pixel(engine::RenderTexture* rt, int x, int y) {
    return rt->RawPixels()[static_cast<size_t>(kSize - 1 - y) * kSize + x];
  }

  std::map<std::string, engine::Ref<engine::Object>> assets;
  std::vector<std::string> events;
  engine::GameObject* panelTemplate = nullptr;
  CustomP105PaintingManager* station = nullptr;
};

}  // namespace station_test
