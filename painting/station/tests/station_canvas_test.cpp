// The station's part canvases: set-up from the style's pictures, paint requests at the pen's tip,
// capture and the part files.

#include "painting/station/tests/station_scene_fixture.h"

namespace {

using namespace station_test;

// The style has pictures for the skirt and the body. The left arm has none, so its board path is
// logged and it gets no canvas.
TEST_F(StationSceneTest, ThePanelHoldsThePartsTheStyleHasPictures) {
  MakeStation();
  ASSERT_EQ(station->paintingCanvas.size(), 2u);
  EXPECT_EQ(station->paintingCanvas[0]->gameObject()->Name(), "skirt");
  EXPECT_EQ(station->paintingCanvas[1]->gameObject()->Name(), "body");
  EXPECT_TRUE(log.Contains("GetBoardPath : " + DoodlingSceneManager::GetBoardPath("001", "armL")));
  for (const engine::Ref<CustomPaintingCanvas>& c : station->paintingCanvas) EXPECT_TRUE(c->isEnable);
}

TEST_F(StationSceneTest, APartWithoutItsMaskOrLineArtIsLeftOut) {
  // Holding the path function in the case lets one loop body take away first the mask and then the
  // line art.
  struct Case {
    std::string (*path)(const std::string&, const std::string&);
    const char* logged;
  };
  for (const Case& c : {Case{&DoodlingSceneManager::GetMaskPath, "GetMaskPath : "},
                        Case{&DoodlingSceneManager::GetTxPath, "GetTxPath : "}}) {
    SCOPED_TRACE(c.logged);
    const std::string path = c.path("001", "body");
    // The reference keeps hold of the picture while it is out of the assets. It goes back at the
    // end of the pass, so the second case lacks nothing but its own picture.
    engine::Ref<engine::Object> kept = assets[path];
    assets.erase(path);
    log.Clear();
    MakeStation();
    EXPECT_TRUE(log.Contains(c.logged + path));
    ASSERT_EQ(station->paintingCanvas.size(), 1u);
    EXPECT_EQ(station->paintingCanvas[0]->gameObject()->Name(), "skirt");
    // Removed at once, so that the next pass does not build its station beside this one.
    engine::Object::DestroyImmediate(station->gameObject());
    assets[path] = kept;
  }
}

TEST_F(StationSceneTest, TheCanvasTakesTheSizeTheMaskAssetRecords) {
  // Replaces the skirt's pictures before the station is made, because the canvas takes its size
  // during set-up.
  AddPart("001", "skirt", 48);
  MakeStation();
  CustomPaintingCanvas* skirt = Canvas("skirt");
  ASSERT_NE(skirt, nullptr);
  EXPECT_EQ(skirt->paintingManager->CanvasSize(), engine::Vector2(48, 48));
  EXPECT_EQ(skirt->averageOriginSize, engine::Vector2(48, 48));
}

// Three requests show the order: the first, on the region, picks it without a stroke, the second
// starts the stroke and the third extends it. EndDrawing then forgets the picked region.
TEST_F(StationSceneTest, AStrokeStartingOnTheRegionOnlyPicksItFirst) {
  MakeStation();
  CustomPaintingCanvas* skirt = Canvas("skirt");
  station->SetPenColor({engine::Color::Green()});
  station->SetWrittens({MakeSquare(4, 4)});
  station->SetBrushScale(1);
  station->SetDrawLerpDamp(0.25f);
  EXPECT_TRUE(skirt->Draw(Skirt(10, 30)));
  EXPECT_TRUE(skirt->colorTest());
  EXPECT_FALSE(skirt->paintingManager->Painter()->IsDrawing());  // no stroke yet
  EXPECT_TRUE(skirt->Draw(Skirt(12, 30)));
  EXPECT_TRUE(skirt->paintingManager->Painter()->IsDrawing());
  EXPECT_TRUE(skirt->Draw(Skirt(20, 30)));
  // x 16 lies between the last two pen positions, 12 and 20, so this pixel is reached by the
  // stroke filling the gap between them.
  EXPECT_NE(Pixel(skirt->paintingManager->Rt(), 16, 30), Color32(255, 255, 255, 255));
  skirt->EndDrawing();
  EXPECT_FALSE(skirt->colorTest());
}

TEST_F(StationSceneTest, APenOffTheRegionStillStartsTheStroke) {
  MakeStation();
  CustomPaintingCanvas* skirt = Canvas("skirt");
  station->SetWrittens({MakeSquare(4, 4)});
  // The result tells whether the pen is on a region and not whether a stroke began: it is false
  // here although the painter is drawing.
  EXPECT_FALSE(skirt->Draw(Skirt(50, 30)));  // the clear right half
  EXPECT_FALSE(skirt->colorTest());
  EXPECT_TRUE(skirt->paintingManager->Painter()->IsDrawing());
}

TEST_F(StationSceneTest, TheCapturesAreTakenTogetherAndTheFilesWrittenWithoutAFrameBetween) {
  MakeStation();
  CustomPaintingCanvas* skirt = Canvas("skirt");
  // An unchanged frame count shows that CompleteTextures took the captures without waiting for a
  // frame in between.
  const int frame = engine::Time::FrameCount();
  skirt->CompleteTextures();
  EXPECT_EQ(engine::Time::FrameCount(), frame);
  ASSERT_TRUE(skirt->txIcon);
  EXPECT_EQ(skirt->txIcon->Name(), "Skirt");
  ASSERT_TRUE(skirt->txSkirt);
  ASSERT_TRUE(skirt->txMSkirt);
  // Set before PicSavePath() is called below, since the files are expected in the folder of this
  // index.
  station->curDressIndex = 4;
  engine::RoutineHandle save = skirt->StartCoroutine(skirt->SaveTextures(station->PicSavePath()));
  // Each file write waits for its worker: the routine ends once all three are on disk, and the
  // icon's write follows the atlas's in the frame that one ends.
  StepUntil([&] { return !save.IsRunning(); });
  for (const char* file : {"Skirt.png", "Skirt_mask.png", "Skirt_icon.png"})
    EXPECT_TRUE(fs::exists(SuitFolder(4) + file)) << file;
  EXPECT_TRUE(skirt->IconWritten());
}

// Paints, saves, clears and sets the part up again with the same save path.
TEST_F(StationSceneTest, TheSavedPictureComesBackWhenThePartIsSetUpAgain) {
  MakeStation();
  CustomPaintingCanvas* skirt = Canvas("skirt");
  station->SetWrittens({MakeSquare(4, 4)});
  station->SetPenColor({engine::Color::Green()});
  for (float x : {10.f, 12.f, 20.f}) skirt->Draw(Skirt(x, 30));
  skirt->EndDrawing();
  // Remembered before the canvas is cleared, so the colour compared at the end has to come back
  // from the saved files.
  const Color32 painted = Pixel(skirt->paintingManager->Rt(), 16, 30);
  station->curDressIndex = 5;
  skirt->CompleteDraw();
  engine::RoutineHandle save = skirt->StartCoroutine(skirt->SaveTextures(station->PicSavePath()));
  StepUntil([&] { return !save.IsRunning(); });
  skirt->OnClearClick();
  engine::RoutineHandle init =
      skirt->StartCoroutine(skirt->Init("001", station, station->PicSavePath(), station->type));
  // Init is a routine, so the picture may be read only after it has ended.
  StepUntil([&] { return !init.IsRunning(); });
  EXPECT_EQ(Pixel(skirt->paintingManager->Rt(), 16, 30), painted);
}

TEST_F(StationSceneTest, ACanvasReleasesItsCapturesWithIt) {
  MakeStation();
  CustomPaintingCanvas* skirt = Canvas("skirt");
  skirt->CompleteTextures();
  // References are taken before the canvas goes, because its own fields cannot be read afterwards;
  // they turn empty once the textures are destroyed.
  engine::Ref<engine::Texture2D> paint = skirt->txSkirt, mask = skirt->txMSkirt, icon = skirt->txIcon;
  // The immediate form lets the checks follow without a step of the host.
  engine::Object::DestroyImmediate(skirt->gameObject());
  EXPECT_FALSE(paint);
  EXPECT_FALSE(mask);
  EXPECT_FALSE(icon);
}

}  // namespace
