// The part canvases' routines: capture, save and reload of a part's three files, the suit's index
// record, the undo snapshots and the frames between the steps.

#include <filesystem>

#include "dolls/painted_suit_source.h"
#include "engine/core/file_io.h"
#include "engine/core/prefs.h"
#include "sandbox/behaviours/characters/wear_services.h"
#include "engine/core/time.h"
#include "painting/doodling/tests/doodling_fixture.h"
#include "painting/engine/texture2d_io.h"

namespace doodling_test {
namespace {

namespace fs = std::filesystem;

// A picture whose every pixel tells where it is.
Color32 Pattern(int x, int y) { return Color32(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 90, 255); }

class PainterCanvasTest : public DoodlingTest {
 protected:
  std::string Folder() { return DoodlingData::Instance()->BasePath(); }
  fs::path Suit() { return fs::path(Folder()) / "Suit12"; }

  // The canvas's paint set to the pattern and its particle mask to one colour.
  void PaintPattern(PainterCanvas* canvas, Color32 glitter) {
    canvas->painterManager->SetRtFromTex(Picture(Pattern), Picture([glitter](int, int) { return glitter; }));
  }

  // As the page does it: every canvas captured, then the save step.
  void CaptureAndSave() {
    for (const engine::Ref<PainterCanvas>& c : page->painterCanvasList) RunToEnd(c.Get(), c->CompleteDraw());
    page->SavePath = Folder();
    RunToEnd(page, page->Func4());
  }
};

TEST_F(PainterCanvasTest, TheFilesOfAPartAreNamedAfterItsPainterObjectInsideTheSuitFolder) {
  MakePage({"skirt"});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  // The folder ends in "/" and the routines add one: the text holds "//", which names the same folder.
  EXPECT_EQ(skirt->SuitFolder(Folder()), Folder() + "/Suit12/");
  EXPECT_NE(skirt->SuitFolder(Folder()).find("/P008Doodling//Suit12/"), std::string::npos);
  EXPECT_EQ(skirt->PartName(), "Skirt");
}

TEST_F(PainterCanvasTest, SavingTwoCanvasesWritesThreePicturesEachAndTheSuitsRecord) {
  MakePage({"skirt", "body"});
  PaintPattern(page->painterCanvasList[0].Get(), Color32(0, 0, 0, 255));
  PaintPattern(page->painterCanvasList[1].Get(), Color32(0, 0, 0, 255));
  CaptureAndSave();
  for (const char* file : {"Skirt.png", "Skirt_mask.png", "Skirt_icon.png", "Body.png", "Body_mask.png", "Body_icon.png"})
    EXPECT_TRUE(fs::exists(Suit() / file)) << file;
  EXPECT_FALSE(fs::exists(Suit() / "ArmL.png"));
  EXPECT_FALSE(page->painterCanvasList[0]->canPaint);

  const std::string text = engine::ReadFile(DoodlingData::Instance()->FilePath()).value_or("");
  const std::string skirtPath = Folder() + "Suit12/Skirt_icon.png";
  EXPECT_NE(text.find("{\"12\":{\"style\":\"002\",\"skirtPath\":\"" + skirtPath + "\",\"bodyPath\":\"" + Folder() +
                      "Suit12/Body_icon.png\",\"armLeftPath\":null,\"armRightPath\":null,"
                      "\"skirtOffset\":{\"xx\":3.5,\"yy\":-1},\"bodyOffset\":{\"xx\":3.5,\"yy\":-1},"
                      "\"armLOffset\":null,\"armROffset\":null,\"skirtOriginSize\":{\"width\":64,\"height\":64},"
                      "\"bodyOriginSize\":{\"width\":64,\"height\":64},\"armLOriginSize\":null,\"armROriginSize\":null}}"),
            std::string::npos)
      << text;
  // The icon the record names is a picture dressing can load.
  engine::Texture2D* icon = SkeletonPainter::Texture2DIO::LoadTexture2DByIO(skirtPath);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), kSize);
}

TEST_F(PainterCanvasTest, DressingFindsASavedSuitsStyleRecordAndPaintedPictures) {
  DoodlingData::InstallServices();
  MakePage({"skirt", "body"});
  PaintPattern(page->painterCanvasList[0].Get(), Color32(0, 0, 0, 255));
  CaptureAndSave();
  ASSERT_TRUE(Sandbox::WearServices::doodlingStyle);
  EXPECT_EQ(Sandbox::WearServices::doodlingStyle("12"), "002");
  std::optional<DoodlingDataInfo> suit = PaintedSuitSource::instance->GetDoodlingDataInfo("12");
  ASSERT_TRUE(suit);
  EXPECT_EQ(suit->armLeftPath, "");
  EXPECT_EQ(suit->skirtOffset.xx, 3.5f);
  engine::Texture2D* skirt = PaintedSuitSource::instance->LoadTexture2DByIO(suit->skirtPath);
  ASSERT_NE(skirt, nullptr);
  // The icon is the paint cut to the part's shape: the mask covers the whole part here.
  const std::vector<Color32> pixels = skirt->GetPixels32();
  EXPECT_EQ(pixels[static_cast<size_t>(40) * kSize + 10], Pattern(10, 40));
  EXPECT_NE(PaintedSuitSource::instance->LoadTexture2DByIO(suit->bodyPath), nullptr);
}

TEST_F(PainterCanvasTest, ReloadingASavedSuitRestoresThePaintAndTheMaskAsTheFirstSnapshot) {
  MakePage({"skirt"});
  PaintPattern(page->painterCanvasList[0].Get(), Color32(0, 200, 0, 255));
  CaptureAndSave();

  PainterCanvas* again = MakeCanvas("skirt");
  RunToEnd(again, again->_Func(Folder()));
  SkeletonPainter::TexturePainterManager* painter = again->painterManager.Get();
  for (auto [x, y] : {std::pair{0, 0}, std::pair{10, 40}, std::pair{63, 63}})
    EXPECT_EQ(Pixel(painter->Rt(), x, y), Pattern(x, y)) << x << "," << y;
  EXPECT_EQ(Pixel(painter->PMRt(), 5, 5), Color32(0, 200, 0, 255));
  EXPECT_EQ(painter->RenderCache().size(), 1u);
}

TEST_F(PainterCanvasTest, ASavedPictureWithoutItsMaskKeepsTheParticleMaskTheCanvasHad) {
  MakePage({"skirt"});
  PaintPattern(page->painterCanvasList[0].Get(), Color32(0, 200, 0, 255));
  CaptureAndSave();
  fs::remove(Suit() / "Skirt_mask.png");

  PainterCanvas* again = MakeCanvas("skirt");
  SkeletonPainter::TexturePainterManager* painter = again->painterManager.Get();
  const Color32 before = Pixel(painter->PMRt(), 5, 5);
  RunToEnd(again, again->_Func(Folder()));
  EXPECT_EQ(Pixel(painter->Rt(), 10, 40), Pattern(10, 40));
  EXPECT_EQ(Pixel(painter->PMRt(), 5, 5), before);
}

TEST_F(PainterCanvasTest, ASuitNeverSavedLeavesTheCanvasBlank) {
  MakePage({"skirt"});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  const Color32 blank = Pixel(skirt->painterManager->Rt(), 10, 10);
  RunToEnd(skirt, skirt->_Func(Folder()));
  EXPECT_EQ(Pixel(skirt->painterManager->Rt(), 10, 10), blank);
  EXPECT_TRUE(log.Contains("Not Exist: " + Folder() + "/Suit12/Skirt.png"));
  EXPECT_EQ(skirt->painterManager->RenderCache().size(), 1u);
}

TEST_F(PainterCanvasTest, OnlyAStrokesSnapshotCountsAnUndoStep) {
  MakePage({"skirt"});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  RunToEnd(skirt, skirt->RecordingCurDraw(true));
  EXPECT_TRUE(page->stepNodeList.empty());
  EXPECT_EQ(skirt->painterManager->RenderCache().size(), 1u);
  RunToEnd(skirt, skirt->RecordingCurDraw(false));
  ASSERT_EQ(page->stepNodeList.size(), 1u);
  EXPECT_EQ(page->stepNodeList[0].Get(), skirt->painterManager.Get());
  EXPECT_EQ(skirt->painterManager->RenderCache().size(), 2u);
}

TEST_F(PainterCanvasTest, DressIndicesCountFromOneAndTheUndoStepsKeepTheLastTen) {
  EXPECT_EQ(DoodlingSceneManager::DressIndex(), 1);
  EXPECT_EQ(DoodlingSceneManager::DressIndex(), 2);
  EXPECT_EQ(engine::Prefs::GetInt(DoodlingSceneManager::kDressIndexKey), 2);

  MakePage({"skirt", "body"});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  PainterCanvas* body = page->painterCanvasList[1].Get();
  for (int i = 0; i < 3; ++i) RunToEnd(skirt, skirt->painterManager->PushRecording());
  page->PushStep(skirt->painterManager.Get());
  for (int i = 0; i < 9; ++i) page->PushStep(body->painterManager.Get());
  EXPECT_EQ(page->stepNodeList.size(), 10u);
  // The eleventh drops the oldest step, the skirt's, with the skirt's oldest snapshot.
  page->PushStep(body->painterManager.Get());
  EXPECT_EQ(page->stepNodeList.size(), 10u);
  EXPECT_EQ(page->stepNodeList.front().Get(), body->painterManager.Get());
  EXPECT_EQ(skirt->painterManager->RenderCache().size(), 2u);
}

TEST_F(PainterCanvasTest, TheIconAndTheAtlasAreCapturedOneFrameApart) {
  MakePage({"skirt"});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  engine::RoutineHandle capture = skirt->StartCoroutine(skirt->CompleteTextures());
  EXPECT_TRUE(skirt->txIcon);
  EXPECT_EQ(skirt->txIcon->Name(), "Skirt");
  EXPECT_FALSE(skirt->txSkirt);
  host.Step();
  EXPECT_TRUE(skirt->txSkirt);
  EXPECT_TRUE(skirt->txMSkirt);
  EXPECT_TRUE(capture.IsRunning());
  host.Step();
  EXPECT_FALSE(capture.IsRunning());
}

TEST_F(PainterCanvasTest, TheIconFileIsSavedAFrameAfterTheAtlasFiles) {
  MakePage({"skirt"});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  RunToEnd(skirt, skirt->CompleteTextures());
  // The icon's save starts a frame after the atlas routine ends: its folder check then runs.
  int atlasDone = -1;
  auto watch = [&](engine::Routine atlas) -> engine::Routine {
    co_await std::move(atlas);
    atlasDone = engine::Time::FrameCount();
  };
  RunToEnd(skirt, watch(skirt->SaveAtlas(Folder())));
  EXPECT_TRUE(fs::exists(Suit() / "Skirt.png"));
  EXPECT_TRUE(fs::exists(Suit() / "Skirt_mask.png"));
  EXPECT_FALSE(fs::exists(Suit() / "Skirt_icon.png"));
  fs::remove(Suit() / "Skirt.png");

  auto order = [&]() -> engine::Routine {
    co_await skirt->SaveTextures(Folder());
  };
  engine::RoutineHandle all = skirt->StartCoroutine(order());
  std::vector<std::pair<bool, bool>> seen;
  for (int i = 0; i < 5000 && all.IsRunning(); ++i) {
    host.Step();
    seen.emplace_back(fs::exists(Suit() / "Skirt.png"), fs::exists(Suit() / "Skirt_icon.png"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(seen.back().second);
  // No frame shows the icon file before the paint file.
  for (auto [paint, icon] : seen) EXPECT_TRUE(paint || !icon);
  EXPECT_GE(atlasDone, 0);
}

// A part's members follow its icon file: the record points at the icon, so a part whose icon is
// missing is left out, and a paint file that failed alone does not drop the part.
TEST_F(PainterCanvasTest, APartWhoseIconCannotBeWrittenLeavesItsMembersNull) {
  MakePage({"skirt", "body"});
  // Folders where the body's icon and the skirt's paint picture should go: those writes fail.
  fs::create_directories(Suit() / "Body_icon.png" / "x");
  fs::create_directories(Suit() / "Skirt.png" / "x");
  CaptureAndSave();
  EXPECT_FALSE(page->painterCanvasList[0]->LastSaveSucceeded());
  EXPECT_TRUE(page->painterCanvasList[0]->IconWritten());
  EXPECT_FALSE(page->painterCanvasList[1]->IconWritten());
  const DoodlingData::DoodlingDataInfo* record = DoodlingData::Instance()->GetDoodlingDataInfo("12");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->skirtPath);
  EXPECT_FALSE(record->bodyPath);
  EXPECT_FALSE(record->bodyOffset);
  EXPECT_FALSE(record->bodyOriginSize);
  EXPECT_TRUE(log.Contains("Body_icon.png was not written"));
}

TEST_F(PainterCanvasTest, ASuitWithoutAnyIconWrittenLeavesItsIndexRecordAlone) {
  MakePage({"skirt"});
  DoodlingData::DoodlingDataInfo earlier;
  earlier.style = "earlier";
  DoodlingData::Instance()->UpdateDoodlingDataInfo("12", earlier);
  fs::create_directories(Suit() / "Skirt_icon.png" / "x");
  CaptureAndSave();
  const DoodlingData::DoodlingDataInfo* record = DoodlingData::Instance()->GetDoodlingDataInfo("12");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->style, "earlier");
  EXPECT_TRUE(log.Contains("no part of suit 12 was written"));
}

}  // namespace
}  // namespace doodling_test
