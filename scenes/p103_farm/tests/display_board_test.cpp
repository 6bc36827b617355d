// The display board, drawn on the GPU (headless): a stroke's first frame only records the tip,
// then stamps follow the tip in the pencil's colour; the pencil's colours drift and wrap; a tool
// leaving the board writes "Display.png" and the next board starts from it; a stamp over the
// edge is clipped; a step of nothing stamps once at the tip.

#include <chrono>
#include <filesystem>
#include <thread>

#include "assets/dynamic_texture.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "painting/engine/texture2d_io.h"
#include "scenes/p103_farm/display_board_painting_manager.h"
#include "scenes/p103_farm/display_board_tool.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

using SkeletonPainter::Texture2DIO;

// The picture is 64 x 48 pixels: 0.64 x 0.48 world units around the board at (0, 0).
class DisplayBoardTest : public FarmFixture {
 protected:
  DisplayBoardTest() {
    auto* brush = engine::ScriptableObject::CreateInstance<QVLibraryUnityDynamicTexture::DynamicTexture>();
    brushTexture = engine::AssetStore::Create<engine::Texture2D>(8, 8);
    std::vector<engine::Color32> white(64, engine::Color32(255, 255, 255, 255));
    brushTexture->SetPixels32(white);
    brushTexture->Apply();
    brush->texture = brushTexture;
    content[DisplayBoardPaintingManager::kBrushPath] = brush;
    std::filesystem::remove(engine::Application::PersistentDataPath() + "/P103Planting/Display.png");
    board = MakeBoard();
    pencil = MakeTool<CustomActionAfterDragPencil>("Pencil");
    pencil->scale = 1.0f;
    pencil->penColors = {engine::Color(1, 0, 0, 1)};
  }

  DisplayBoardPaintingManager* MakeBoard() {
    SandboxObject* obj = NewObject(DisplayBoardPaintingManager::kBoardName, {0, 0, 0}, world->transform(),
                                   {{"_path", "Contents/P103Planting/Prefabs/Object/Bu_P103_DisplayBoard.prefab"},
                                    {"_variety", DisplayBoardTool::kBoardVariety}});
    boardSlot = NewSlot(obj, "Body", {0, 0, 0}, {0.64f, 0.48f}, {{"_isMain", true}});
    GameObject* surface = GameObject::Create("Canvas", obj->transform());
    surface->AddComponent<engine::BoxCollider2D>();
    obj->gameObject()->SetActive(false);
    auto* m = obj->gameObject()->AddComponent<DisplayBoardPaintingManager>();
    m->canvasSize = {64, 48};
    m->canvas = surface;
    Activate(obj);
    host.Step();
    return m;
  }
  template <class T>
  T* MakeTool(const std::string& name) {
    SandboxObject* obj = NewObject(name, {2, 0, 0}, world->transform(), {{"_path", "Contents/P103Planting/Prefabs/Object/" + name + ".prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {0.2f, 0.5f}, {{"_isMain", true}});
    GameObject* tip = GameObject::Create("Tip", obj->transform());
    GameObject* spark = GameObject::Create("Spark", obj->transform());
    spark->SetActive(false);
    auto* tool = obj->gameObject()->AddComponent<T>();
    tool->point = tip->transform();
    tool->par = spark;
    tool->draggingSound = "P103Planting_Pencil";
    Activate(obj);
    host.Step();
    return tool;
  }
  // The tip at picture pixel (x, y), y down.
  static void TipAt(DisplayBoardTool* tool, float x, float y) {
    tool->point->SetPosition({(x - 32) / 100.0f, (24 - y) / 100.0f, 0});
  }
  static void Grab(DisplayBoardTool* tool) { tool->StartCustomActionDrag(nullptr, tool->GetComponent<SandboxObject>(), nullptr); }
  static void Lift(DisplayBoardTool* tool) { tool->EndCustomActionDrag(nullptr, tool->GetComponent<SandboxObject>(), nullptr); }
  // The picture's pixel, y down.
  static engine::Color Pixel(DisplayBoardPaintingManager* b, int x, int y) {
    engine::Texture2D* read = Texture2DIO::RenderTextureToTexture2D(b->picture());
    const engine::Color c = read->GetPixel(x, read->Height() - 1 - y);
    engine::Object::Destroy(read);
    return c;
  }
  void WaitForFile(const std::string& path) {
    for (int i = 0; i < 3000 && !std::filesystem::exists(path); ++i) {
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host.Step();
  }

  engine::Texture2D* brushTexture = nullptr;
  SandboxSlot* boardSlot = nullptr;
  DisplayBoardPaintingManager* board = nullptr;
  CustomActionAfterDragPencil* pencil = nullptr;
};

TEST_F(DisplayBoardTest, AStrokesFirstFrameRecordsTheTipAndTheNextStampsTheLine) {
  ASSERT_NE(board->picture(), nullptr);
  EXPECT_EQ(DisplayBoardPaintingManager::Find(), board);
  TipAt(pencil, 10, 24);
  Grab(pencil);
  EXPECT_EQ(board->Pencil.Get(), pencil);
  host.Step(1, kFrame);
  EXPECT_EQ(Pixel(board, 10, 24).a, 0.0f) << "the first frame only records";
  TipAt(pencil, 40, 24);
  host.Step(1, kFrame);
  for (int x : {8, 20, 36}) {
    const engine::Color c = Pixel(board, x, 24);
    EXPECT_NEAR(c.r, 1.0f, 0.01f) << x;
    EXPECT_NEAR(c.g, 0.0f, 0.01f) << x;
    EXPECT_NEAR(c.a, 1.0f, 0.01f) << x;
  }
  EXPECT_EQ(Pixel(board, 20, 10).a, 0.0f) << "away from the line";
  EXPECT_EQ(Pixel(board, 44, 24).a, 0.0f) << "the tip itself starts the next line";
  Lift(pencil);
  EXPECT_EQ(board->Pencil.Get(), nullptr);
}

TEST_F(DisplayBoardTest, InTheFrameThePencilRecordsItsFirstPointTheEraserIsLeftAlone) {
  auto* eraser = MakeTool<CustomActionAfterDragEraser>("Eraser");
  eraser->scale = 1.0f;
  TipAt(eraser, 10, 10);
  Grab(eraser);
  host.Step(1, kFrame);
  TipAt(eraser, 30, 10);
  TipAt(pencil, 10, 30);
  Grab(pencil);
  host.Step(1, kFrame);
  EXPECT_EQ(Pixel(board, 20, 10).a, 0.0f) << "the eraser waited";
  host.Step(1, kFrame);
  EXPECT_NEAR(Pixel(board, 20, 10).r, 1.0f, 0.01f) << "then it stamps its white";
  EXPECT_NEAR(Pixel(board, 20, 10).g, 1.0f, 0.01f);
}

TEST_F(DisplayBoardTest, AFaintStrokeBlendsItsColourButNeverLightensTheCoverage) {
  TipAt(pencil, 5, 24);
  Grab(pencil);
  host.Step(1, kFrame);
  TipAt(pencil, 50, 24);
  host.Step(1, kFrame);
  Lift(pencil);
  host.Step(1, kFrame);
  pencil->penColors = {engine::Color(0, 0, 1, 0.5f)};
  // A step longer than the stroke: a single stamp at the start of each.
  board->m_drawLerpDamp = 100.0f;
  for (float x : {20.0f, 40.0f}) {
    const float y = x == 20.0f ? 24.0f : 8.0f;
    TipAt(pencil, x, y);
    Grab(pencil);
    host.Step(1, kFrame);
    TipAt(pencil, x, 45);
    host.Step(1, kFrame);
    Lift(pencil);
    host.Step(1, kFrame);
  }
  const engine::Color crossing = Pixel(board, 20, 24);
  EXPECT_NEAR(crossing.r, 0.5f, 0.02f);
  EXPECT_NEAR(crossing.b, 0.5f, 0.02f);
  EXPECT_NEAR(crossing.a, 1.0f, 0.01f) << "the opaque line stays opaque";
  EXPECT_NEAR(Pixel(board, 40, 8).a, 0.5f, 0.02f) << "on the empty picture the stroke's own alpha";
}

TEST_F(DisplayBoardTest, ThreeColoursDriftASecondEachAndWrap) {
  pencil->penColors = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1)};
  std::vector<int> indices;
  for (int frame = 0; frame < 64 * 3 + 8; ++frame) {
    host.Step(1, kFrame);
    pencil->UpdateDrawingSate();
    if (frame % 64 == 60) indices.push_back(pencil->colorfulIndex());
  }
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(pencil->colorfulIndex(), 0) << "wrapped to the first";
  EXPECT_GT(pencil->penColor().b, 0.5f) << "drawn towards the third";
  pencil->penColors = {engine::Color(0, 1, 0, 1)};
  EXPECT_EQ(pencil->UpdateDrawingSate(), engine::Color(0, 1, 0, 1)) << "one colour draws only that colour";
}

TEST_F(DisplayBoardTest, LeavingTheBoardWritesThePictureAndTheNextBoardStartsFromIt) {
  TipAt(pencil, 5, 20);
  Grab(pencil);
  host.Step(1, kFrame);
  TipAt(pencil, 50, 20);
  host.Step(1, kFrame);
  pencil->EnterCustomActionContact(boardSlot, pencil->GetComponent<SandboxObject>(), nullptr);
  EXPECT_TRUE(pencil->par->ActiveSelf());
  EXPECT_TRUE(pencil->isContacting);
  pencil->Drag(nullptr, nullptr, nullptr);
  EXPECT_TRUE(Played("P103Planting_Pencil"));
  pencil->EndCustomActionContact(boardSlot, pencil->GetComponent<SandboxObject>(), nullptr);
  EXPECT_FALSE(pencil->par->ActiveSelf());
  const std::string file = board->FilePath();
  EXPECT_EQ(file, engine::Application::PersistentDataPath() + "/P103Planting/Display.png");
  WaitForFile(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  engine::Object::DestroyImmediate(board->gameObject());
  host.Step();
  DisplayBoardPaintingManager* again = MakeBoard();
  EXPECT_NEAR(Pixel(again, 30, 20).r, 1.0f, 0.01f);
  EXPECT_NEAR(Pixel(again, 30, 20).a, 1.0f, 0.01f);
  EXPECT_EQ(Pixel(again, 30, 40).a, 0.0f);
}

TEST_F(DisplayBoardTest, AStampHalfOverTheEdgeIsClippedAndOneWhollyOutsideIsSkipped) {
  const std::vector<engine::Rect> edge = board->Stamps({0, 24, 0}, {1, 24, 0}, {8, 8}, 1.0f);
  ASSERT_FALSE(edge.empty());
  EXPECT_TRUE(board->Stamps({-10, 24, 0}, {-9, 24, 0}, {8, 8}, 1.0f).empty());
  EXPECT_TRUE(board->Stamps({68, 24, 0}, {69, 24, 0}, {8, 8}, 1.0f).empty()) << "wholly right of the picture";
  TipAt(pencil, 1, 24);
  Grab(pencil);
  host.Step(1, kFrame);
  TipAt(pencil, 1, 30);
  host.Step(1, kFrame);
  EXPECT_NEAR(Pixel(board, 0, 27).r, 1.0f, 0.01f) << "the part inside is drawn";
}

TEST_F(DisplayBoardTest, AStepOfNothingStampsOnceAtTheTip) {
  board->m_drawLerpDamp = 0.0f;
  const std::vector<engine::Rect> one = board->Stamps({10, 10, 0}, {30, 10, 0}, {8, 8}, 1.0f);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FLOAT_EQ(one[0].x, 26.0f);
  engine::LogCapture log;
  TipAt(pencil, 10, 10);
  Grab(pencil);
  host.Step(1, kFrame);
  TipAt(pencil, 30, 10);
  host.Step(1, kFrame);
  EXPECT_TRUE(log.Contains("stamp step is not positive"));
  EXPECT_NEAR(Pixel(board, 30, 10).r, 1.0f, 0.01f);
  EXPECT_EQ(Pixel(board, 15, 10).a, 0.0f);
}

}  // namespace
}  // namespace farm_test
