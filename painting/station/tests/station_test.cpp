// The station: its styles and saved entries, painting and saving after a stroke, and the finish.

#include "engine/render/sprite.h"
#include "flow/control_manager.h"
#include "painting/station/tests/station_scene_fixture.h"
#include "sandbox/sandbox_drag_trigger.h"

namespace {

using namespace station_test;

// An entry reads "index_painted": a style that was never touched has suit index 0 and painted flag
// 0, which gives "0_0". Both styles get an entry, not just the current one.
TEST_F(StationSceneTest, ARecordWithoutEntriesStartsEveryStyleAnew) {
  MakeStation();
  EXPECT_EQ(station->curPaintingIndex, 0);
  EXPECT_EQ(station->dressIndex, (std::vector<int>{0, 0}));
  EXPECT_EQ(station->painted, (std::vector<int>{0, 0}));
  station->Serialize();
  EXPECT_EQ(Entry("001"), "0_0");
  EXPECT_EQ(Entry("002"), "0_0");
}

// The second argument leaves out Deserialize, so the "12_1" put straight into the record never
// reaches the station. Serialize then writes "0_0" over it instead of carrying the stored text
// along.
TEST_F(StationSceneTest, BeforeItsRestoreTheStationWritesEveryStyleAsNeverPainted) {
  MakeStation({"001", "002"}, false);
  Sandbox::Extensions::UpdateExtraData(station->sandboxObject->objectSerializeInfo(), "CurSuitKey_001",
                                       std::string("12_1"));
  station->Serialize();
  EXPECT_EQ(Entry("001"), "0_0");
}

// Each case puts one text into the record of the second style, restores, and compares the
// station's fields and the entry afterwards. Serialize is not called here, so the entry is already
// normalised by the time the panel is up: "0_1" has become "0_0".
TEST_F(StationSceneTest, ASavedStyleIsRestoredAndWrittenBack) {
  struct Case {
    const char* saved;
    std::vector<int> dressIndex, painted;
    const char* written;
  };
  const Case cases[] = {{"12_1", {0, 12}, {0, 1}, "12_1"},
                        {"0_1", {0, 0}, {0, 0}, "0_0"},  // no index: not painted either
                        {"twelve", {0, 0}, {0, 0}, "0_0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // Made without its restore, since the record has to hold the case's values before Deserialize
    // reads them.
    MakeStation({"001", "002"}, false);
    Sandbox::SandboxObjectDataT& record = station->sandboxObject->objectSerializeInfo();
    // Index 1 picks the second of the two styles, which is why curKey must come out as "002"
    // below.
    Sandbox::Extensions::UpdateExtraData(record, "CurPaintingIndex", int32_t{1});
    Sandbox::Extensions::UpdateExtraData(record, "CurSuitKey_002", std::string(c.saved));
    // Drops whatever building the station logged, so the message looked for below comes from this
    // restore.
    log.Clear();
    Restore();
    EXPECT_EQ(station->curPaintingIndex, 1);
    EXPECT_EQ(station->curKey, "002");
    EXPECT_EQ(station->dressIndex, c.dressIndex);
    EXPECT_EQ(station->painted, c.painted);
    EXPECT_EQ(Entry("002"), c.written);
    if (std::string(c.saved) == "twelve") {
      EXPECT_TRUE(log.Contains("\"twelve\" is not a saved suit"));
    }
    // Removes the station before the next round builds its own. The fixture's station pointer is
    // stale from here until MakeStation sets it again.
    engine::Object::DestroyImmediate(station->gameObject());
  }
}

// Three entries make the wrap visible in both directions: back from 0 gives 2, and on from 2 gives
// 0. The key "001" may appear twice, because the position is what counts.
TEST_F(StationSceneTest, TheArrowsWrapAndWaitWhileTheStationIsBusy) {
  MakeStation({"001", "002", "001"});
  station->OnLastClick();
  StepUntil([this] { return !station->isChanging; });
  EXPECT_EQ(station->curPaintingIndex, 2);
  station->OnNextClick();
  StepUntil([this] { return !station->isChanging; });
  EXPECT_EQ(station->curPaintingIndex, 0);
  // Ignored while a pen holds the station, while a panel is built and while a save runs.
  PaintingTool* pen = MakePen();
  // Starting a drag is enough to hold the station; the pen neither moves nor paints here.
  pen->StartCustomActionDrag(nullptr, nullptr, nullptr);
  station->OnNextClick();
  EXPECT_EQ(station->curPaintingIndex, 0);
  pen->EndCustomActionDrag(nullptr, nullptr, nullptr);
  // This click is accepted and sets isChanging at once. The next one arrives while the panel is
  // being built and is dropped, so the index ends at 1 and does not wrap to 0.
  station->OnNextClick();
  ASSERT_TRUE(station->isChanging);
  station->OnNextClick();
  StepUntil([this] { return !station->isChanging; });
  EXPECT_EQ(station->curPaintingIndex, 1);
  // Set by hand in place of a real save, which keeps canOperate false while it runs.
  station->canOperate = false;
  station->OnLastClick();
  EXPECT_EQ(station->curPaintingIndex, 1);
}

TEST_F(StationSceneTest, AStrokeThatMissesEveryPartSavesNothing) {
  MakeStation();
  PaintingTool* pen = MakePen();
  // The region of each part is the left half, pixels with x below 32. At x 50 and 56 all three
  // points lie on a part but outside its region, so no stroke begins, no suit index is taken and
  // the finish button stays at scale 0.
  DragPen(pen, {Skirt(50, 30), Skirt(56, 30), Body(50, 40)});
  EXPECT_FALSE(station->savePic.IsRunning());
  EXPECT_EQ(station->curDressIndex, 0);
  EXPECT_EQ(station->complete->transform()->LocalScale(), Vector3(0, 0, 0));
  EXPECT_FALSE(fs::exists(SuitFolder(1)));
}

// The steps are checked in the order they happen: the painted flag is set during the drag, the
// suit index is taken on release, and the entry holds both once the save has ended.
TEST_F(StationSceneTest, TheFirstStrokeShowsTheFinishAndTheReleaseSavesThePartsUnderANewIndex) {
  MakeStation();
  PaintingTool* pen = MakePen();
  // The pen is not released yet, and only one frame passes per point, so the button is caught
  // between scale 0 and 1.
  DragPen(pen, {Skirt(10, 30), Skirt(14, 30), Skirt(20, 30), Skirt(26, 34)}, false);
  EXPECT_GT(station->complete->transform()->LocalScale().x, 0.0f);  // growing
  EXPECT_LT(station->complete->transform()->LocalScale().x, 1.0f);
  EXPECT_EQ(station->curDressPainted, 1);
  EXPECT_EQ(station->painted[0], 1);
  // Painted but still without an index. An entry left like this restores as not painted, as the
  // "0_1" case above shows.
  EXPECT_EQ(Entry("001"), "0_1");
  host.StepSeconds(0.3f);
  EXPECT_EQ(station->complete->transform()->LocalScale(), Vector3(1, 1, 1));
  pen->EndCustomActionDrag(nullptr, nullptr, nullptr);
  ASSERT_TRUE(station->savePic.IsRunning());
  EXPECT_EQ(station->curDressIndex, 1);
  // The fixture deletes this counter before each test, so the first suit gets index 1.
  EXPECT_EQ(engine::Prefs::GetInt(DoodlingSceneManager::kDressIndexKey, 0), 1);
  EXPECT_FALSE(station->canOperate);
  StepUntil([this] { return !station->savePic.IsRunning(); });
  EXPECT_TRUE(station->canOperate);
  EXPECT_EQ(Entry("001"), "1_1");
  // Six files are expected: the body is saved along with the skirt although only the skirt was
  // painted.
  for (const char* part : {"Skirt", "Body"})
    for (const char* suffix : {".png", "_mask.png", "_icon.png"})
      EXPECT_TRUE(fs::exists(SuitFolder(1) + part + suffix)) << part << suffix;
  // No index record is written before the finish.
  EXPECT_EQ(DoodlingData::Instance()->GetDoodlingDataInfo("1"), nullptr);
}

// Gives the finish tests a common start: the first style painted, with suit index 1 and its files
// written.
class StationFinishTest : public StationSceneTest {
 protected:
  // A painted and saved suit of the first style.
  void PaintAndSave() {
    MakeStation();
    PaintingTool* pen = MakePen();
    DragPen(pen, {Skirt(10, 30), Skirt(14, 30), Skirt(20, 30)});
    // Waits for the save that the release began, so the finish that follows does not have to
    // interrupt it.
    StepUntil([this] { return !station->savePic.IsRunning(); });
  }
};

TEST_F(StationFinishTest, WithoutTheCabinetTheSuitIsRecordedAndTheLockLetGo) {
  PaintAndSave();
  // Painting may have recorded events too; after this, events[0] is the first one of the finish.
  events.clear();
  station->OnCompleteButtonClick();
  ASSERT_TRUE(station->Finishing());
  EXPECT_TRUE(Framework::ControlManager::isLocked());
  StepUntil([this] { return !station->Finishing(); });
  EXPECT_TRUE(log.Contains("没找到柜子列表"));
  EXPECT_FALSE(Framework::ControlManager::isLocked());
  ASSERT_FALSE(events.empty());
  // The fixture's tracker joins the name and the values with spaces, so the whole event is
  // compared as one line.
  EXPECT_EQ(events[0], "specialInteract " +
                           Sandbox::SandboxAnalytics::CurrentPage(station->GetArchitecture()) +
                           " 18 Objects/Station.prefab 1");
  const DoodlingData::DoodlingDataInfo* record = DoodlingData::Instance()->GetDoodlingDataInfo("1");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->style, "001");
  // Compared as text, so it is spelled without the slash that SuitFolder puts after PicSavePath.
  // "Suit" is the save prefix of style "001" and 1 the suit index.
  const std::string f = station->PicSavePath() + "Suit1";
  EXPECT_EQ(record->skirtPath, f + "/Skirt_icon.png");
  EXPECT_EQ(record->bodyPath, f + "/Body_icon.png");
  EXPECT_FALSE(record->armLeftPath);
  // The style starts a new suit next time; the station moved on to the next style.
  EXPECT_EQ(Entry("001"), "0_0");
  // The index has moved on before the next panel is ready; curKey and the canvases are checked
  // only after the wait.
  EXPECT_EQ(station->curPaintingIndex, 1);
  StepUntil([this] { return !station->isChanging; });
  EXPECT_EQ(station->curKey, "002");
  EXPECT_EQ(station->paintingCanvas.size(), 3u);  // style "002" has an arm
}

TEST_F(StationFinishTest, TheFinishWrapsToTheFirstStyle) {
  PaintAndSave();
  // Makes the second style look painted and saved without painting it. The two lists and the two
  // current values describe the same suit, so they are set together.
  station->curPaintingIndex = 1;
  station->dressIndex = {0, 1};
  station->painted = {0, 1};
  station->curDressIndex = station->curDressPainted = 1;
  station->OnCompleteButtonClick();
  StepUntil([this] { return !station->Finishing(); });
  EXPECT_EQ(station->curPaintingIndex, 0);
}

// Leaves out the wait of PaintAndSave on purpose. The click must end the running save, and the
// finish must then write every file itself, under the index 1 already taken on release.
TEST_F(StationFinishTest, AFinishDuringASaveStopsItAndSavesItself) {
  MakeStation();
  PaintingTool* pen = MakePen();
  DragPen(pen, {Skirt(10, 30), Skirt(14, 30), Skirt(20, 30)});
  ASSERT_TRUE(station->savePic.IsRunning());
  station->OnCompleteButtonClick();
  EXPECT_FALSE(station->savePic.IsRunning());
  ASSERT_TRUE(station->Finishing());
  StepUntil([this] { return !station->Finishing(); });
  for (const char* part : {"Skirt", "Body"})
    for (const char* suffix : {".png", "_mask.png", "_icon.png"}) {
      const std::string file = SuitFolder(1) + part + suffix;
      // Has to be an ASSERT: file_size throws for a missing file.
      ASSERT_TRUE(fs::exists(file)) << file;
      EXPECT_GT(fs::file_size(file), 0u) << file;
    }
  ASSERT_NE(DoodlingData::Instance()->GetDoodlingDataInfo("1"), nullptr);
}

TEST_F(StationFinishTest, TheFinishWaitsForPaintAndForAnIdleStation) {
  MakeStation();
  station->OnCompleteButtonClick();  // nothing painted yet
  EXPECT_FALSE(station->Finishing());
  PaintingTool* pen = MakePen();
  DragPen(pen, {Skirt(10, 30), Skirt(14, 30)}, false);
  // The index is normally taken on release. With it set by hand, the held pen is what remains to
  // refuse the click.
  station->curDressIndex = 1;
  station->OnCompleteButtonClick();  // a pen holds the station
  EXPECT_FALSE(station->Finishing());
  pen->EndCustomActionDrag(nullptr, nullptr, nullptr);
  // Lets the save started by the release end before the fixture is torn down.
  StepUntil([this] { return !station->savePic.IsRunning(); });
}

// The lock is asked through a static call and not through the station, so a station destroyed in
// the middle of a finish has to let it go itself.
TEST_F(StationFinishTest, ADestroyedStationDropsItsLock) {
  PaintAndSave();
  station->OnCompleteButtonClick();
  ASSERT_TRUE(Framework::ControlManager::isLocked());
  engine::Object::DestroyImmediate(station->gameObject());
  EXPECT_FALSE(Framework::ControlManager::isLocked());
}

TEST_F(StationSceneTest, TheRequiredAssetsComeInOrder) {
  MakeStation();
  std::vector<std::string> assetsNeeded;
  station->GetRequiredAssets(assetsNeeded);
  ASSERT_GE(assetsNeeded.size(), 6u);
  const std::string folder = CustomP105PaintingManager::kButtonFolder;
  // The first six entries have a fixed order: three button pictures, two prefabs, then the pen's
  // texture.
  EXPECT_EQ(
      std::vector<std::string>(assetsNeeded.begin(), assetsNeeded.begin() + 6),
      (std::vector<std::string>{
          folder + "Bu_P105_ClothShelfButton001_002.dyn", folder + "Bu_P105_ClothShelfButton002_002.dyn",
          folder + "Bu_P105_ClothShelfButton003_002.dyn", CustomP105PaintingManager::kModelPrefab,
          CustomP105PaintingManager::kSuitPrefab, std::string(kPenFolder) + "dot"}));
  // Then every part picture the catalogue holds, by part and by style: armL first, its line art,
  // board and mask.
  ASSERT_GT(assetsNeeded.size(), 9u);
  // Entry 6 is left unchecked. Style "001" was given no arm pictures, so the armL group begins
  // with those of "002".
  EXPECT_EQ(assetsNeeded[7], DoodlingSceneManager::GetTxPath("002", "armL"));
  EXPECT_EQ(assetsNeeded[8], DoodlingSceneManager::GetBoardPath("002", "armL"));
  EXPECT_EQ(assetsNeeded[9], DoodlingSceneManager::GetMaskPath("002", "armL"));
}

}  // namespace

namespace {

using namespace station_test;

// The arrow's pictures are dynamic-texture documents: pressed it shows the one, let go the other,
// and it never loses its picture.
TEST_F(StationSceneTest, AnArrowShowsItsPressedPictureAndItsOwnAgainWhenLetGo) {
  const std::string stem =
      std::string(CustomP105PaintingManager::kButtonFolder) + "Bu_P105_ClothShelfButton001";
  // Registers a document under the path and returns the texture inside it, so that the sprites can
  // be compared by pointer. The 300 pixels per unit show later that the sprite takes its scale
  // from the document.
  auto picture = [this](const std::string& path, Color32 colour) {
    auto* document = engine::AssetStore::Create<DynamicTexture>();
    document->texture = MakeSquare(8, 8, colour);
    document->pixelsPerUnit = 300;
    assets[path] = document;
    return document->texture.Get();
  };
  engine::Texture2D* pressed = picture(stem + "_002.dyn", Color32(255, 0, 0, 255));
  engine::Texture2D* released = picture(stem + "_001.dyn", Color32(0, 0, 255, 255));
  MakeStation();
  // Added after the station is up, so the press itself has to find the renderer below the button.
  auto* renderer =
      GameObject::Create("Picture", station->next->transform())->AddComponent<engine::SpriteRenderer>();
  // Event data is shared-owned, as the event system makes it.
  auto data = std::make_shared<engine::PointerEventData>(nullptr);
  engine::PointerEventData& touch = *data;
  // The event system tells every trigger of the button.
  auto press = [&touch](Sandbox::SandboxSlot* button, bool down) {
    // A button may carry several triggers, and the test does not assume which of them the station
    // listens to.
    for (Sandbox::SandboxDragTrigger* trigger :
         button->gameObject()->GetComponents<Sandbox::SandboxDragTrigger>())
      (down ? trigger->onPointerDown : trigger->onPointerUp).Invoke(touch);
  };
  press(station->next.Get(), true);
  ASSERT_NE(renderer->sprite(), nullptr);
  EXPECT_EQ(renderer->sprite()->texture(), pressed);
  press(station->next.Get(), false);
  ASSERT_NE(renderer->sprite(), nullptr);
  EXPECT_EQ(renderer->sprite()->texture(), released);
  EXPECT_FLOAT_EQ(renderer->sprite()->PixelsPerUnit(), 300);

  // A button whose pictures the catalogue lacks keeps the one it has.
  auto* last =
      GameObject::Create("Picture", station->last->transform())->AddComponent<engine::SpriteRenderer>();
  // Borrows the other arrow's sprite, so that there is a picture to lose when the lookup finds
  // none.
  last->SetSprite(renderer->sprite());
  press(station->last.Get(), false);
  EXPECT_EQ(last->sprite(), renderer->sprite());
}

}  // namespace
