/*
 * Checks how the manager swaps painters and keeps the history of snapshots around them. Choosing a
 * kind creates a painter that takes over the canvas; strokes go through the manager to that
 * painter, and a snapshot routine then copies the result into a list with a cursor. Undo moves the
 * cursor back and shows that entry, so the tests compare list size, cursor and canvas pixels
 * together. The last tests cover exporting the finished picture and restoring a saved one.
 */
#include "painting/engine/texture_painter_manager.h"

#include "painting/engine/line_painter.h"
#include "painting/engine/spray_painter.h"
#include "painting/engine/tests/painter_fixture.h"

namespace {

using namespace painter_test;
using SkeletonPainter::TexturePainter;

class ManagerTest : public PainterTest {
 protected:
  // Takes a snapshot as the page does after a stroke: a routine of three frames.
  void Snapshot() {
    // The snapshot is a coroutine, so the list can be checked only after the frames below have
    // run.
    manager->StartCoroutine(manager->PushRecording());
    host.Step(3);
  }
  // Paints a stroke at canvas row y, then snapshots.
  void StrokeAndSnapshot(float y) {
    // The stroke stays inside the red half, so the clip does not cut it. A failed ASSERT leaves
    // only this helper, not the calling test.
    ASSERT_TRUE(Stroke({At(12, y), At(20, y)}));
    Snapshot();
  }
  // Column 16 is the middle of the stroke from 12 to 20. The tests keep their rows 10 apart, more
  // than the 4 pixel stamp, so one stroke cannot be mistaken for another.
  bool Painted(float y) { return Pixel(manager->Rt(), 16, static_cast<int>(y)) == kGreen; }
};

TEST_F(ManagerTest, ChoosingTheSameKindKeepsThePainter) {
  TexturePainter* line = Use(PaintTypes::Line);
  ASSERT_NE(dynamic_cast<SkeletonPainter::LinePainter*>(line), nullptr);
  manager->SetPType(PaintTypes::Line);
  EXPECT_EQ(manager->Painter(), line);
  manager->SetPType(PaintTypes::Spray);
  EXPECT_NE(dynamic_cast<SkeletonPainter::SprayPainter*>(manager->Painter()), nullptr);
  EXPECT_EQ(manager->PType(), PaintTypes::Spray);
}

// A painter releases what it made for itself when the next kind replaces it: its scratch, its
// materials and the textures its canvas size made before the manager's were handed over.
TEST_F(ManagerTest, ChangingKindsKeepsNoLeftoverTexturesOrMaterials) {
  // Ends on Line, the kind in use before the first cycle, so the asset counts before and after a
  // cycle compare like with like. The colour test makes each painter do some work before it is
  // replaced.
  auto cycle = [this] {
    for (PaintTypes kind : {PaintTypes::GlowLine, PaintTypes::ImageLine, PaintTypes::Eraser, PaintTypes::Line}) {
      manager->SetPType(kind);
      ASSERT_TRUE(manager->ColorTest(At(16, 40), camera));
    }
  };
  Use(PaintTypes::Line);
  cycle();  // the shaders of the kinds are registered once, at their first use
  size_t assets = engine::AssetStore::Count();
  cycle();
  EXPECT_EQ(engine::AssetStore::Count(), assets);
}

TEST_F(ManagerTest, NoneAndUnknownKindsChangeNothing) {
  TexturePainter* line = Use(PaintTypes::Line);
  for (int kind : {0, 19, -1}) {
    // Without this, the message from the previous kind would satisfy the check for the next one.
    log.Clear();
    manager->SetPType(static_cast<PaintTypes>(kind));
    EXPECT_EQ(manager->Painter(), line) << kind;
    EXPECT_EQ(manager->PType(), PaintTypes::Line);
    EXPECT_TRUE(log.Contains("no painter for the paint kind")) << kind;
  }
}

TEST_F(ManagerTest, SettingUpAKindDirectlyLeavesTheChosenKind) {
  // The reference turns false once its painter is destroyed, which shows below that the later
  // choice replaced it.
  engine::Ref<TexturePainter> first = manager->InitPainterType(PaintTypes::Line);
  ASSERT_NE(dynamic_cast<SkeletonPainter::LinePainter*>(first.Get()), nullptr);
  // Setting up a painter directly does not record its kind, so the next choice of Line is not
  // treated as a repeat.
  EXPECT_EQ(manager->PType(), PaintTypes::None);
  manager->SetPType(PaintTypes::Line);  // still a fresh painter: the chosen kind was None
  EXPECT_FALSE(first);
  EXPECT_NE(manager->Painter(), nullptr);
  EXPECT_EQ(manager->InitPainterType(PaintTypes::Line), manager->Painter());
}

TEST_F(ManagerTest, WithoutAPainterTouchesDoNothing) {
  EXPECT_FALSE(manager->ColorTest(At(16, 40), camera));
  manager->ClickDraw(At(16, 40), camera);
  manager->Drawing(At(16, 40), camera, false);
  manager->EndDraw();
  manager->ClearCanvas();
  EXPECT_FALSE(manager->CopyParam());
  // None of these calls may create a canvas on its own.
  EXPECT_EQ(manager->Rt(), nullptr);
}

TEST_F(ManagerTest, UndoShowsTheEarlierSnapshotsAndANewStrokeDropsTheUndoneOnes) {
  Use(PaintTypes::Line);
  Snapshot();                              // s0: blank
  for (float y : {20, 30, 40}) StrokeAndSnapshot(y);  // s1..s3
  ASSERT_EQ(manager->RenderCache().size(), 4u);
  EXPECT_EQ(manager->Cursor(), 3);

  // Undo leaves the list alone and only steps the cursor, from 3 to 2 and then to 1.
  manager->PopUndoRecording();  // s2
  EXPECT_TRUE(Painted(30));
  EXPECT_FALSE(Painted(40));
  manager->PopUndoRecording();  // s1
  EXPECT_TRUE(Painted(20));
  EXPECT_FALSE(Painted(30));
  EXPECT_EQ(manager->Cursor(), 1);

  // With the cursor at 1, s2 and s3 are dropped and the new snapshot is added after s0 and s1:
  // three entries, cursor 2.
  StrokeAndSnapshot(50);
  ASSERT_EQ(manager->RenderCache().size(), 3u);
  EXPECT_EQ(manager->Cursor(), 2);
  EXPECT_TRUE(Painted(50));
  EXPECT_FALSE(Painted(30));
  // Snapshots keep no alpha.
  EXPECT_EQ(manager->RenderCache()[0].Main->Format(), engine::TextureFormat::RGB24);
}

TEST_F(ManagerTest, UndoAtTheFirstSnapshotLeavesThePicture) {
  Use(PaintTypes::Line);
  manager->PopUndoRecording();  // no snapshots
  EXPECT_EQ(manager->Cursor(), -1);
  // A single snapshot sits at index 0, so there is nothing earlier to go back to and the stroke
  // stays.
  StrokeAndSnapshot(20);
  manager->PopUndoRecording();
  EXPECT_EQ(manager->Cursor(), 0);
  EXPECT_TRUE(Painted(20));
}

TEST_F(ManagerTest, AtMostTenSnapshotsAreKept) {
  Use(PaintTypes::Line);
  // Two pushes beyond the limit: the list stays at 10 and the cursor rests on its last index, 9.
  for (int i = 0; i < 12; ++i) Snapshot();
  EXPECT_EQ(manager->RenderCache().size(), 10u);
  EXPECT_EQ(manager->Cursor(), 9);
}

TEST_F(ManagerTest, RemovingTheOldestSnapshotPointsAtTheNewest) {
  manager->RemoveLastRecording();
  EXPECT_TRUE(log.Contains(" RemoveLastRecording -------------- 删到空的了 列表数据出错啦 "));
  Use(PaintTypes::Line);
  for (int i = 0; i < 3; ++i) Snapshot();
  manager->PopUndoRecording();
  manager->PopUndoRecording();
  // Two undos took the cursor from 2 to 0. The removal leaves two entries and moves the cursor to
  // index 1, the end of the list, rather than keeping its place.
  manager->RemoveLastRecording();
  EXPECT_EQ(manager->RenderCache().size(), 2u);
  EXPECT_EQ(manager->Cursor(), 1);
}

TEST_F(ManagerTest, TheFinishedPictureIsCutToTheMaskUnderTheLineArt) {
  // The line art is one opaque black column at x = 40, clear elsewhere, so a sample shows which
  // layer it came from.
  manager->SetLineTex(MakePicture(kSize, kSize, [](int x, int) {
    return x == 40 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0);
  }));
  Use(PaintTypes::Line);
  engine::Texture2D* icon = manager->ClipCanvas();
  ASSERT_NE(icon, nullptr);
  // Texture rows count from the bottom, so y is flipped to address the icon by canvas coordinates.
  auto at = [icon](int x, int y) { return Color32(icon->GetPixel(x, kSize - 1 - y)); };
  EXPECT_EQ(at(2, 2), Color32(0, 0, 0, 0));      // outside every region
  EXPECT_EQ(at(20, 20), kWhite);                 // the paint
  EXPECT_EQ(at(40, 2), Color32(0, 0, 0, 255));   // the line art
  manager->SetMaskTex(nullptr);
  // Without a mask nothing is cut: the same corner pixel that was clear above now shows the white
  // paint.
  engine::Texture2D* whole = manager->ClipCanvas();
  EXPECT_EQ(Color32(whole->GetPixel(2, kSize - 3)), kWhite);
}

TEST_F(ManagerTest, ASavedPictureComesBackIntoTheCanvas) {
  engine::Texture2D* saved = MakeSquare(kSize, kSize, Color32(0, 0, 255, 255));
  // Called before any painter exists, so the canvas has to come from this call.
  manager->SetRtFromTex(saved, nullptr);
  ASSERT_NE(manager->Rt(), nullptr);
  EXPECT_EQ(Pixel(manager->Rt(), 5, 5), Color32(0, 0, 255, 255));
  Use(PaintTypes::Line);  // the painter takes the restored picture over
  EXPECT_EQ(Pixel(manager->Rt(), 5, 5), Color32(0, 0, 255, 255));
}

}  // namespace
