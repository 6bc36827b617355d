// The doodling page on the built content: the scene opens from its bundle, the page sets its four
// parts up from the style "002" pictures and the pen bar from its template, a finger drawn on the
// body and then on the skirt paints both, home saves the suit and the next visit of the suit shows
// the strokes again; that visit's picture is kept beside the test as P008Doodling.png (and as
// docs/doodling_page.png).

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <iostream>
#include <thread>
#include <typeindex>

#include "assets/asset_bundle_assets.h"
#include "assets/content_components.h"
#include "config/init_config_tables.h"
#include "config/pen_type_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_json.h"
#include "engine/core/scene_manager.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "engine/ui/input.h"
#include "flow/input_components.h"
#include "flow/launcher/qv_native.h"
#include "engine/render/render_texture.h"
#include "flow/pages/pages_start_up.h"
#include "foundation/utilities.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/painting_start_up.h"
#include "tools/tests/built_game_content.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = MOSSFOLD_CONTENT_DIR;

class DoodlingPageContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(content_.Build(kContent, host_.Root() / "data"));
    OSTREL::Addressable::RegisterContentComponents();
    RegisterInputComponents();
    SkeletonPainter::PaintingStartUp::Run();
    PagesStartUp::Run();
    content_.ServeAssets();
    tableSource_ = content_.TableSource();
    ASSERT_TRUE(tableSource_);
    ITableByteSource::Install(tableSource_.get());
    InitConfigTables::ResetForTesting();
    InitConfigTables::Init();
    engine::Input::Reset();
    DoodlingData::Release();
    DoodlingSceneManager::doodlingSceneInfo = DoodlingSceneInfo{};
    DoodlingSceneManager::doodlingSceneInfo.index = 1;
  }
  void TearDown() override {
    BuiltGameContent::StopServing();
    ITableByteSource::Install(nullptr);
    InitConfigTables::ResetForTesting();
    engine::Input::Reset();
  }

  void OpenPage() {
    const OSTREL::Addressable::GroupManifest* record = nullptr;
    ASSERT_TRUE(content_.manifest()->TryGetManifestByName("p008doodling_scenes", record));
    std::shared_ptr<OSTREL::Addressable::AssetBundle> scenes = content_.Load(*record);
    ASSERT_TRUE(scenes);
    OSTREL::Addressable::AssetBundleAssets::RegisterScenes(scenes, "P008Doodling");
    engine::SceneManager::LoadScene("P008Doodling");
    host_.Step();
  }
  // A finger held at a point of the 1920 x 1080 screen (from the upper left), drawn in a wave to
  // the right and lifted.
  void Hold(float x, float y) {
    engine::Vector2 at(x, 1080 - y);
    engine::Input::TouchDown(0, at);
    host_.Step(6);
    for (int i = 1; i <= 10; ++i) {
      at = {x + 24.0f * i, 1080 - y + ((i % 2) ? 20.0f : -20.0f)};
      engine::Input::TouchMove(0, at);
      host_.Step();
    }
    engine::Input::TouchUp(0, at);
    host_.Step(10);
  }
  // A tap at a point of the screen (from the upper left), and its button's press animation.
  void Tap(float x, float y) {
    engine::Input::TouchDown(0, {x, 1080 - y});
    host_.Step(2);
    engine::Input::TouchUp(0, {x, 1080 - y});
    host_.StepSeconds(0.6f);
  }

  engine::testing::TestHost host_;
  BuiltGameContent content_;
  std::unique_ptr<BundleTableSource> tableSource_;
};

TEST_F(DoodlingPageContentTest, ThePageSetsUpThePartsPaintsWhereTheFingerIsAndTheNextVisitShowsIt) {
  ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
  engine::LogCapture log;
  engine::Screen::SetResolution(1920, 1080);
  ASSERT_NO_FATAL_FAILURE(OpenPage());
  // The page's start: set-up, the pen bar sliding in after a second, painting allowed.
  host_.StepSeconds(3);
  auto* page = engine::Object::FindObjectOfType<DoodlingSceneManager>();
  ASSERT_NE(page, nullptr);
  std::string lines;
  for (const engine::LogCapture::Entry& entry : log.Entries()) lines += entry.line + "\n";
  ASSERT_EQ(page->painterCanvasList.size(), 4u) << "every part of the style has its pictures\n" << lines;
  for (const engine::Ref<PainterCanvas>& canvas : page->painterCanvasList) {
    EXPECT_TRUE(canvas->isEnable) << canvas->gameObject()->Name();
    EXPECT_TRUE(canvas->drawArea) << canvas->gameObject()->Name();
    EXPECT_NEAR(canvas->painterManager->CanvasSize().x, canvas->AreaSize().x * 100, 0.01f) << canvas->gameObject()->Name();
  }
  ASSERT_TRUE(page->penTypeBar);
  EXPECT_FALSE(page->clickMask->ActiveSelf()) << "the pen bar is in: the page's buttons are free";
  EXPECT_TRUE(page->painterCanvasList[0]->canPaint);

  // The body (1.5 units left of the middle, 1.6 up) and the skirt (1.55 down), at 100 pixels a unit.
  Hold(700, 380);
  Hold(700, 690);
  EXPECT_EQ(page->stepNodeList.size(), 2u);
  EXPECT_TRUE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas);

  // Home saves the suit; the next visit of the same suit starts with the painted pixels.
  engine::RoutineHandle leave = page->StartCoroutine(page->Func2());
  for (int i = 0; i < 20000 && leave.IsRunning(); ++i) {
    host_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(leave.IsRunning());
  const std::string suit = QVNative::Instance().GetWritableFolderPath(DoodlingSceneManager::kSaveFolder) + "/Suit1/";
  for (const char* file : {"Body.png", "Body_icon.png", "Skirt.png", "ArmL_icon.png"})
    EXPECT_TRUE(fs::exists(suit + file)) << file;
  ASSERT_NO_FATAL_FAILURE(OpenPage());
  host_.StepSeconds(3);
  page = engine::Object::FindObjectOfType<DoodlingSceneManager>();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->painterCanvasList.empty());
  engine::RenderTexture* paint = page->painterCanvasList[0]->painterManager->Rt();
  ASSERT_NE(paint, nullptr);
  int red = 0;
  for (const engine::Color32& c : paint->RawPixels()) red += c.r > 180 && c.g < 120 && c.a > 200 ? 1 : 0;
  EXPECT_GT(red, 200) << "the body's stroke is back";

  engine::FrameRenderer::Render();
  const fs::path shot = fs::path(MOSSFOLD_SCREENSHOT_DIR) / "P008Doodling.png";
  EXPECT_TRUE(engine::FrameRenderer::WriteScreenshot(shot.string()));
  std::cout << "doodling page screenshot: " << shot.string() << "\n";
  for (const engine::LogCapture::Entry& entry : log.Entries())
    if (entry.line.find("GetBoardPath") != std::string::npos || entry.line.find("[Template]") != std::string::npos ||
        entry.line.find("no pen bar") != std::string::npos)
      ADD_FAILURE() << entry.line;
}

// A visit as a child makes it: two parts painted and a third stroke undone with the undo button,
// the album's photo pasted over the suit, and the complete button: the suit's files and its index
// record are written.
TEST_F(DoodlingPageContentTest, AVisitPaintsUndoesPastesAndCompletes) {
  ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
  engine::Screen::SetResolution(1920, 1080);
  ASSERT_NO_FATAL_FAILURE(OpenPage());
  host_.StepSeconds(3);
  auto* page = engine::Object::FindObjectOfType<DoodlingSceneManager>();
  ASSERT_NE(page, nullptr);
  Hold(700, 380);
  Hold(700, 690);
  Hold(700, 300);
  ASSERT_EQ(page->stepNodeList.size(), 3u);
  // The undo button (70, 190 on the 1280 x 720 layout).
  Tap(105, 285);
  EXPECT_EQ(page->stepNodeList.size(), 2u);

  page->OnImport();
  page->OnAlbumReply(100, (kContent / "Contents/P008Doodling/Textures/AlbumPhoto.png").string());
  // The photo is read on the web request's worker, the files are written on the picture writer's.
  for (int i = 0; i < 20000 && !page->curPaster; ++i) {
    host_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(page->curPaster) << "the photo became a sticker";
  page->ClearPaster();
  host_.StepSeconds(1);
  EXPECT_EQ(page->stepNodeList.size(), 6u) << "a step per part for the paste";

  // The complete button (550 right of the middle, 270 down).
  Tap(1785, 945);
  const std::string suit = QVNative::Instance().GetWritableFolderPath(DoodlingSceneManager::kSaveFolder) + "/Suit1/";
  for (int i = 0; i < 20000 && !DoodlingData::Instance()->GetDoodlingDataInfo("1"); ++i) {
    host_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The complete routine's last second, then the return.
  host_.StepSeconds(1.5f);
  for (const char* part : {"Body", "Skirt", "ArmL", "ArmR"})
    for (const char* ending : {".png", "_mask.png", "_icon.png"})
      EXPECT_TRUE(fs::exists(suit + part + ending)) << part << ending;
  const DoodlingData::DoodlingDataInfo* record = DoodlingData::Instance()->GetDoodlingDataInfo("1");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->style, "002");
  EXPECT_TRUE(record->bodyPath && record->skirtPath && record->armLeftPath && record->armRightPath);
  EXPECT_TRUE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas == false)
      << "no page to return to with a magic mat";
}

// The page's start waits for pen list "1" when the default set is loaded, else for list "2": in the
// content "1" is the default type and both name their show group's list (its lowest sort), so the
// list waited for is one the bar builds.
TEST_F(DoodlingPageContentTest, TheListsThePageWaitsForAreBuiltByThePenBar) {
  auto representative = [](int showGroup) {
    const PenTypeTemplate* lowest = nullptr;
    for (const PenTypeTemplate& type : PenTypeTemplateByte::Instance().data())
      if (type.showGroup == showGroup && (!lowest || type.sort < lowest->sort)) lowest = &type;
    return lowest ? lowest->key : std::string();
  };
  const PenTypeTemplate* one = PenTypeTemplateByte::Instance().Tem("1");
  const PenTypeTemplate* two = PenTypeTemplateByte::Instance().Tem("2");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->isDefault, 1);
  EXPECT_EQ(representative(one->showGroup), "1");
  EXPECT_EQ(representative(two->showGroup), "2");
}

}  // namespace
