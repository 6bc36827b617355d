#pragma once
// The doodling page with touchable part canvases: each canvas's drawing area is a rectangle of the
// 64 x 64 screen (whose pixels are the canvas pixels), the canvases hang under one parent that
// zooms, the game root holds a page-change system that records where the page goes, analytics
// are recorded, and the pen types 1, 18 and 20 exist.

#include <string>
#include <vector>

#include "config/pen_type_template.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/ui/input.h"
#include "flow/page_change_services.h"
#include "flow/pages/tests/recorders.h"
#include "painting/doodling/do_button.h"
#include "painting/doodling/next_button.h"
#include "painting/doodling/pen_type_bar.h"
#include "painting/doodling/tests/doodling_fixture.h"
#include "sound/sound_gate.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"

namespace doodling_test {

// The page, with the selected pen's assets reported loaded unless a test says otherwise.
class TouchPage : public DoodlingSceneManager {
 public:
  bool itemLoaded = true;
  bool isLoadedSelectedItem() const override { return itemLoaded; }
};

// Page-change services whose play time of every page is 7 s, with the calls noted.
class PlayTimes : public Framework::PageChangeServices {
 public:
  std::vector<std::string> calls;
  void SettlePagePlayTime() override { calls.push_back("settle"); }
  int GetPagePlayTime(const std::string& page) override {
    calls.push_back("time " + page);
    return 7;
  }
  void ResetPagePlayTime() override { calls.push_back("reset"); }
};

// The sound events asked for, in order.
class RecordingGate : public SoundGate {
 public:
  std::vector<std::string> played;
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
};

class DoodlingPageTest : public DoodlingTest {
 protected:
  DoodlingPageTest() {
    engine::Input::Reset();
    GameRootTest::Reset();
    QVNative::SetTransport(&native);
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new flow_test::RecordingLoadSceneSystem));
    Mossfold::Interface();
    pageChange = static_cast<flow_test::RecordingLoadSceneSystem*>(MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>());
    scenes = MossfoldDHE::Interface()->GetModel<SceneModel>();
    LoadSceneSystem::SetServices(playTimes);
    Sandbox::SandboxAnalytics::SetTracker([this](const std::string& name, const std::vector<std::string>& values) {
      std::string line = name;
      for (const std::string& v : values) line += " " + v;
      events.push_back(line);
    });
    PenTypeTemplateByte::ResetForTesting();
    std::vector<PenTypeTemplate> types(3);
    types[0].key = "1";
    types[1].key = "18";
    types[2].key = "20";
    EXPECT_TRUE(PenTypeTemplateByte::ReloadByBytes(PenTypeTemplateByte::ToBytes(types), ""));
    DoodlingSceneManager::Statistics = {};
    SoundGate::Install([this] { return &sounds; });
    painters = engine::GameObject::Create("Painters")->transform();
  }
  ~DoodlingPageTest() override {
    Sandbox::SandboxAnalytics::SetTracker({});
    SoundGate::Install({});
    LoadSceneSystem::SetServices(nullptr);
    PenTypeTemplateByte::ResetForTesting();
    engine::Input::Reset();
    GameRootTest::Reset();
  }

  // The page with canvases of these names, each touchable on a rectangle of the screen (left,
  // bottom, right, top in pixels); the canvases hang under `painters`.
  struct Part {
    std::string name;
    float left = 0, bottom = 0, right = kSize, top = kSize;
  };
  TouchPage* MakeTouchPage(const std::vector<Part>& parts) {
    std::vector<std::string> names;
    for (const Part& p : parts) names.push_back(p.name);
    TouchPage* made = MakePage<TouchPage>(names);
    made->doodlingStatistics = made->gameObject()->AddComponent<DoodlingStatistics>();
    made->PaintersTs = painters;
    for (size_t i = 0; i < parts.size(); ++i) Touchable(made->painterCanvasList[i].Get(), parts[i]);
    return made;
  }

  void Touchable(PainterCanvas* canvas, const Part& part) {
    canvas->transform()->SetParent(painters, false);
    canvas->camera = camera;
    auto* box = canvas->gameObject()->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kSize / 100.0f, kSize / 100.0f});
    canvas->area = box;
    auto world = [](float px) { return (px - kSize / 2.0f) / 100.0f; };
    auto* outline = engine::GameObject::Create("Board", canvas->transform())->AddComponent<engine::PolygonCollider2D>();
    outline->SetPoints({{world(part.left), world(part.bottom)},
                        {world(part.right), world(part.bottom)},
                        {world(part.right), world(part.top)},
                        {world(part.left), world(part.top)}});
    canvas->drawArea = outline;
    SkeletonPainter::TexturePainterManager* painter = canvas->painterManager.Get();
    painter->SetPenColors({engine::Color::Green()});
    painter->SetPenTextures({Picture([](int, int) { return Color32(255, 255, 255, 255); }, 4)});
    painter->SetBrushScale(1);
    painter->SetDrawLerpDamp(0.25f);
    RunToEnd(canvas, canvas->RecordingCurDraw(true));
  }

  // The undo button the page wires: an enabled and a disabled look.
  DoButton* MakeUndoButton() {
    engine::GameObject* go = engine::GameObject::Create("Undo");
    go->SetActive(false);
    auto* button = go->AddComponent<DoButton>();
    button->Images = {engine::GameObject::Create("On", go->transform()), engine::GameObject::Create("Off", go->transform())};
    go->SetActive(true);
    page->btnUndo = button;
    return button;
  }

  static void Down(int finger, float x, float y) { engine::Input::TouchDown(finger, {x, y}); }
  static void Move(int finger, float x, float y) { engine::Input::TouchMove(finger, {x, y}); }
  static void Up(int finger, float x, float y) { engine::Input::TouchUp(finger, {x, y}); }
  void Frames(int n = 1) { host.Step(n); }
  // Until every stroke's snapshot is taken and waiting presses are done.
  void Settle() {
    for (int i = 0; i < 20; ++i) host.Step();
  }
  // A stroke of one finger held five frames at a point and a little to the right, then lifted.
  void Stroke(float x, float y) {
    Down(0, x, y);
    Frames(5);
    Move(0, x + 2, y);
    Frames();
    Up(0, x + 2, y);
    Frames();
    Settle();
  }

  // The paint of a canvas at a screen pixel (y up).
  static Color32 At(PainterCanvas* canvas, int x, int y) { return Pixel(canvas->painterManager->Rt(), x, y); }
  // Painted at a pixel: it differs from the blank canvas's colour.
  static bool Painted(PainterCanvas* canvas, int x, int y) { return At(canvas, x, y) != At(canvas, 0, 0); }

  flow_test::RecordingNative native;
  flow_test::RecordingLoadSceneSystem* pageChange = nullptr;
  SceneModel* scenes = nullptr;
  std::shared_ptr<PlayTimes> playTimes = std::make_shared<PlayTimes>();
  std::vector<std::string> events;
  RecordingGate sounds;
  engine::Transform* painters = nullptr;
};

}  // namespace doodling_test
