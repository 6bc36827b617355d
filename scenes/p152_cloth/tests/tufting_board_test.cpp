// The tufting board: the 5 x 5 grid and its finish rule, the canvas edges, yarns that change the
// picture, the gun, the rug and its picture, and what a reload brings back (the picture, the
// canvas file and the touched cells), with saved values that cannot be used.

#include "scenes/p152_cloth/tests/cloth_fixture.h"

namespace cloth_test {
namespace {

// Adds nothing to ClothFixture and only gives these tests their suite name. A board is driven in
// three ways: by finger through FingerDraw and EndStroke, by a yarn or gun through the contact
// callbacks and frames, or by Rub, which tufts a number of cells in one go. The results are the
// cell count, the rugs and the canvas pixels.
class TuftingBoardTest : public ClothFixture {};

TEST_F(TuftingBoardTest, FifteenDistinctCellsAndTheEndOfAStrokeMakeOneRugFourteenDoNot) {
  struct Case {
    int cells;
    bool twice;
    size_t rugs;
  };
  // 14 and 15 lie on both sides of the rule. The middle case makes fifteen touches on fourteen
  // cells, which must still give no rug.
  for (const Case& c : {Case{14, false, 0}, Case{14, true, 0}, Case{15, false, 1}}) {
    SCOPED_TRACE(std::to_string(c.cells) + (c.twice ? " twice" : ""));
    Board* board = PlaceBoard();
    // Rugs left by an earlier case would be counted with the new ones.
    for (SandboxObject* rug : Rugs()) engine::Object::DestroyImmediate(rug->gameObject());
    // k / 5 and k % 5 turn k into distinct pairs: 13 gives 2 and 3, 14 gives 2 and 4.
    for (int k = 0; k < c.cells; ++k) board->FingerDraw(CellAt(k / 5, k % 5));
    if (c.twice) board->FingerDraw(CellAt(0, 0));
    EXPECT_EQ(board->FinishedCount(), c.cells) << "a cell touched twice counts once";
    EXPECT_TRUE(Rugs().empty()) << "no rug before the stroke ends";
    board->EndStroke();
    EXPECT_EQ(Rugs().size(), c.rugs);
    // Making the rug empties the grid, while a stroke that ends too early keeps its cells for the
    // next one.
    EXPECT_EQ(board->FinishedCount(), c.rugs ? 0 : c.cells);
    engine::Object::DestroyImmediate(ObjOf(board)->gameObject());
  }
  EXPECT_TRUE(log.Contains("FinishedCount:15"));
}

TEST_F(TuftingBoardTest, TheRightAndTopEdgesMarkNothingTheLeftAndBottomEdgesMarkTheirCells) {
  Board* board = PlaceBoard();
  // The canvas is kCanvas / 100 units wide, so its edges lie at plus and minus half around the
  // centre.
  const float half = kCanvas / 200.0f;
  board->DrawGrids({half, 0, 0});
  board->DrawGrids({0, half, 0});
  EXPECT_EQ(board->FinishedCount(), 0) << "u = 1 or v = 1 is off the canvas";
  // The range is half open: 0 belongs to the canvas and 1 does not. The other coordinate is just
  // off the centre and falls into the middle cell, index 2 of 0 to 4, so cell takes the column
  // first and then the row.
  board->DrawGrids({-half, 0.01f, 0});
  EXPECT_TRUE(board->cell(0, 2)) << "u = 0 marks column 0";
  board->DrawGrids({0.01f, -half, 0});
  EXPECT_TRUE(board->cell(2, 0)) << "v = 0 marks row 0";
  board->FingerDraw({2, 2, 0});
  EXPECT_EQ(board->FinishedCount(), 2) << "a finger off the board draws nothing";
}

TEST_F(TuftingBoardTest, ABoardNeverSetUpShowsPictureFifteenWithColourEight) {
  Board* board = PlaceBoard();
  EXPECT_EQ(board->canvasTextureNumber(), 15);
  EXPECT_EQ(board->yarnNumber(), 8);
  // The canvas is read after a frame, which gives the board the chance to draw it.
  host.Step();
  EXPECT_EQ(CanvasPixel(board, 10, 10), OutlineColour(15)) << "the outline shows";
}

TEST_F(TuftingBoardTest, AYarnOfAnotherColourStartsOneOfItsPicturesAndClearsTheGridItsOwnColourKeepsIt) {
  Board* board = PlaceBoard();
  for (int k = 0; k < 5; ++k) board->FingerDraw(CellAt(0, k));
  // 8 is the colour of picture 15, so this yarn matches the board and must change nothing.
  SandboxObject* same = MakeTool(kYarn, 8);
  board->EnterCustomActionContact(ContactOf(board), same, nullptr);
  EXPECT_EQ(board->canvasTextureNumber(), 15);
  EXPECT_EQ(board->FinishedCount(), 5) << "a yarn of the board's colour keeps the canvas";
  board->EndCustomActionContact(ContactOf(board), same, nullptr);
  EXPECT_EQ(board->painter(), nullptr);

  SandboxObject* green = MakeTool(kYarn, 3);
  board->EnterCustomActionContact(ContactOf(board), green, nullptr);
  // Colour 3 has pictures 5 and 6 and the board may start either, so both are accepted.
  EXPECT_TRUE(board->canvasTextureNumber() == 5 || board->canvasTextureNumber() == 6) << board->canvasTextureNumber();
  EXPECT_EQ(board->yarnNumber(), 3);
  EXPECT_EQ(board->FinishedCount(), 0);
  EXPECT_EQ(board->painter(), green);
  ASSERT_FALSE(analytics.empty());
  EXPECT_EQ(analytics.back(), (Lines{"interact", "P152", "2", kYarn, kBoard}));
}

TEST_F(TuftingBoardTest, APainterOverTheBoardTuftsEveryFrameAtItsPointAndTheGunKeepsThePicture) {
  Board* board = PlaceBoard();
  // The gun carries 3 while the board has 8. A yarn with 3 would change the picture and clear the
  // grid, but the gun only tufts.
  SandboxObject* gun = MakeTool(kGun, 3);
  board->EnterCustomActionContact(ContactOf(board), gun, nullptr);
  EXPECT_EQ(board->canvasTextureNumber(), 15) << "the gun's colour never changes the picture";
  // No draw call follows: the frame itself marks the cell under the painter.
  gun->transform()->SetPosition(CellAt(1, 1));
  host.Step();
  EXPECT_TRUE(board->cell(1, 1));
  host.Step();
  EXPECT_EQ(CanvasPixel(board, 19, 19), TuftedColour(15)) << "the tufted picture shows under the gun";
  EXPECT_EQ(CanvasPixel(board, 50, 50), OutlineColour(15));
  // A finger does not draw while a painter is over the board.
  board->FingerDraw(CellAt(4, 4));
  EXPECT_FALSE(board->cell(4, 4));
}

TEST_F(TuftingBoardTest, ThePaintersDragEndsTheStrokeAndMakesTheRug) {
  Board* board = PlaceBoard();
  SandboxObject* yarn = MakeTool(kYarn, 8);
  // The drag is started before the contact, because its end is what closes the painter's stroke.
  Sandbox::SandboxBehaviour* drag =
      Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Drag, yarn->mainSlot(), yarn);
  ASSERT_NE(drag, nullptr);
  drag->Start();
  board->EnterCustomActionContact(ContactOf(board), yarn, nullptr);
  for (int k = 0; k < 15; ++k) {
    yarn->transform()->SetPosition(CellAt(k / 5, k % 5));
    // One frame for each position, since the board tufts where the painter is at the frame; moves
    // without a step between them would mark only the last cell.
    host.Step();
  }
  EXPECT_TRUE(Rugs().empty()) << "the drag goes on";
  drag->End();
  // The rug is looked for one frame after the drag has ended.
  host.Step();
  EXPECT_EQ(Rugs().size(), 1u);
}

TEST_F(TuftingBoardTest, ARugShowsTheFinishedPictureTheBoardAnotherOneAndTheRugKeepsItsPictureAfterAReload) {
  Board* board = PlaceBoard();
  Rub(board, 15);
  ASSERT_EQ(Rugs().size(), 1u);
  SandboxObject* rug = Rugs()[0];
  auto* product = rug->GetComponent<CustomActionTuftingProduct>();
  EXPECT_EQ(product->patternNumber(), 15);
  EXPECT_TRUE(rug->transform()->Find("Body/TuftingPicture")->gameObject()->ActiveSelf());
  EXPECT_EQ(rug->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_NE(board->canvasTextureNumber(), 15);
  EXPECT_EQ(board->yarnNumber(), Board::ColourOf(board->canvasTextureNumber()));
  EXPECT_EQ(sounds.played.back(), "P152Cloth_Finish");
  // The next picture is not fixed, so it is noted here to compare with the board after the
  // relaunch.
  const int next = board->canvasTextureNumber();
  const std::string id = Id(rug);

  RelaunchRun();
  Board* again = PlaceBoard();
  // Checked before Restore, so the board brings its picture back by itself when it is placed.
  EXPECT_EQ(again->canvasTextureNumber(), next);
  Restore();
  SandboxObject* kept = nullptr;
  for (SandboxObject* r : Rugs())
    if (Id(r) == id) kept = r;
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetComponent<CustomActionTuftingProduct>()->patternNumber(), 15);
}

TEST_F(TuftingBoardTest, AfterARugTheNextPictureAlwaysDiffers) {
  Board* board = PlaceBoard();
  // Several rounds, because a single one could find a different picture by chance even if repeats
  // were possible.
  for (int round = 0; round < 12; ++round) {
    const int before = board->canvasTextureNumber();
    Rub(board, 15);
    EXPECT_NE(board->canvasTextureNumber(), before);
    EXPECT_GE(board->canvasTextureNumber(), 1);
    EXPECT_LE(board->canvasTextureNumber(), 16);
  }
}

TEST_F(TuftingBoardTest, AReloadShowsThePartlyTuftedCanvasAndCountsOnFromTheSavedCells) {
  Board* board = PlaceBoard();
  Rub(board, 10);
  host.Step();
  EXPECT_EQ(CanvasPixel(board, 6, 6), TuftedColour(15));
  // The canvas file must be written before the relaunch, or the new board would have no tufted
  // picture to load.
  WaitForCanvasFile();

  RelaunchRun();
  Board* again = PlaceBoard();
  host.Step();
  EXPECT_EQ(again->FinishedCount(), 10);
  EXPECT_EQ(CanvasPixel(again, 6, 6), TuftedColour(15)) << "the tufted part is back";
  EXPECT_EQ(CanvasPixel(again, 58, 58), OutlineColour(15)) << "the rest is outline";
  // Rub goes over fifteen cells, the ten restored ones among them; those count once, so five new
  // ones bring the grid to fifteen.
  Rub(again, 15);
  EXPECT_EQ(Rugs().size(), 1u) << "five more cells finish the rug";
}

TEST_F(TuftingBoardTest, SavedValuesThatCannotBeUsedAreIgnoredAndLogged) {
  struct Case {
    const char* what;
    int picture;
    std::vector<std::string> grid;
    const char* logged;
  };
  // One entry short of the 25 cells; the other bad grid has the right length and a single word
  // that is neither "True" nor "False".
  std::vector<std::string> shortGrid(24, "True");
  std::vector<std::string> badWord(25, "False");
  badWord[3] = "yes";
  for (const Case& c : {Case{"picture 0", 0, {}, "outside 1..16"}, Case{"picture 17", 17, {}, "outside 1..16"},
                        Case{"24 cells", 3, shortGrid, "grid starts empty"}, Case{"a bad word", 3, badWord, "grid starts empty"}}) {
    SCOPED_TRACE(c.what);
    // Placed with false so that the record can be filled first; Deserialize is then called by hand
    // below.
    Board* board = PlaceBoard(false);
    Sandbox::SandboxObjectDataT& record = ObjOf(board)->objectSerializeInfo();
    Sandbox::Extensions::UpdateExtraData(record, Board::kPictureKey, static_cast<int32_t>(c.picture));
    if (!c.grid.empty()) Sandbox::Extensions::UpdateExtraData(record, Board::kGridKey, c.grid);
    board->Deserialize();
    // Picture and grid are judged apart: with picture 3 and a bad grid the board shows 3 and
    // starts with no cells.
    const bool pictureOk = c.picture >= 1 && c.picture <= 16;
    EXPECT_EQ(board->canvasTextureNumber(), pictureOk ? c.picture : 15);
    EXPECT_EQ(board->FinishedCount(), 0);
    EXPECT_TRUE(log.Contains(c.logged));
    engine::Object::DestroyImmediate(ObjOf(board)->gameObject());
  }
}

TEST_F(TuftingBoardTest, ACanvasFileThatDoesNotDecodeOrHasAnotherSizeLeavesTheOutline) {
  engine::Texture2D* wrong = engine::AssetStore::Create<engine::Texture2D>(32, 32, engine::TextureFormat::RGBA32, false);
  wrong->SetPixels32(std::vector<Color32>(32 * 32, Color32(255, 0, 0, 255)));
  // The first file is no image at all; the second decodes well but is 32 by 32, not the size of
  // the canvas. Each has to be written before the board is placed, as that is when it is loaded.
  for (const std::string& bytes : {std::string("not a picture"), wrong->EncodeToPNG()}) {
    ASSERT_TRUE(engine::WriteFileAtomic(Board::SavePath(), bytes));
    Board* board = PlaceBoard();
    host.Step();
    EXPECT_EQ(CanvasPixel(board, 10, 10), OutlineColour(15));
    engine::Object::DestroyImmediate(ObjOf(board)->gameObject());
  }
  EXPECT_TRUE(log.Contains("the outline stays"));
}

TEST_F(TuftingBoardTest, ThingsLetGoOverTheBoardFallAtItAndItNamesWhatItNeeds) {
  Board* board = PlaceBoard();
  SandboxObject* yarn = MakeTool(kYarn, 8);
  Sandbox::SandboxBehaviour* contact =
      Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Contact, ContactOf(board), yarn);
  // The behaviour may be missing for this pair; then only the check below applies, that the yarn
  // is not held by the contact slot.
  if (contact != nullptr) {
    contact->Start();
    board->StartCustomActionContact(ContactOf(board), yarn, contact);
    EXPECT_EQ(contact->status(), Sandbox::BehaviourStatus::Ended);
  }
  EXPECT_NE(yarn->belongSlot(), ContactOf(board));
  std::vector<std::string> assets;
  board->GetRequiredAssets(assets);
  EXPECT_EQ(assets.size(), 32u + 18u + 1u);
  EXPECT_EQ(assets.front(), "Contents/P152Cloth/Texture/Object/Obj_P152_TuftingPicture001_001.dyn");
  // Index 49 is the last of the 18 product prefabs, which follow the 32 entries that begin with
  // the first picture, so the order of the list is checked as well as its length.
  EXPECT_EQ(assets[18 + 32 - 1], "Contents/P152Cloth/Prefabs/Object/TuftingProduct/Obj_P152_TuftingProduct018.prefab");
}

}  // namespace
}  // namespace cloth_test
