// The doodling page: the undo steps across the parts, the photo import and its stamp, leaving and
// completing with the save and the return rule, the complete button's reveal, the notification
// request and the required assets.

#include <filesystem>

#include "config/pen_template.h"
#include "engine/core/file_io.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/render/png_codec.h"
#include "foundation/utilities.h"
#include "painting/doodling/paster.h"
#include "painting/doodling/tests/doodling_page_fixture.h"

namespace doodling_test {
namespace {

namespace fs = std::filesystem;

// ---- Undo ------------------------------------------------------------------------------------

class UndoTest : public DoodlingPageTest {
 protected:
  // Passes a local flag by reference and reads it only after Settle's twenty frames, so a press
  // that has to wait for a snapshot is done before the tests look at the paint. The result is true
  // while a further step can be undone.
  bool Press() {
    bool more = false;
    page->OnUndoClick(more);
    Settle();
    return more;
  }
};

// The screen is split at x = 32, so x = 48 paints the body and x = 16 the skirt. The strokes go
// body, skirt, body, and the presses must follow that order backwards across the two canvases, not
// within one of them.
TEST_F(UndoTest, EachPressTakesBackTheLatestStrokeWhicheverPartItWasOn) {
  MakeTouchPage({{"skirt", 0, 0, 32, 64}, {"body", 32, 0, 64, 64}});
  DoButton* undo = MakeUndoButton();
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  PainterCanvas* body = page->painterCanvasList[1].Get();
  EXPECT_FALSE(undo->GetEnable());
  Stroke(48, 20);
  Stroke(16, 30);
  Stroke(48, 44);
  EXPECT_TRUE(undo->GetEnable());
  ASSERT_TRUE(Painted(body, 48, 20) && Painted(skirt, 16, 30) && Painted(body, 48, 44));

  EXPECT_TRUE(Press());
  EXPECT_FALSE(Painted(body, 48, 44));
  EXPECT_TRUE(Painted(body, 48, 20));
  EXPECT_TRUE(Painted(skirt, 16, 30));
  EXPECT_TRUE(Press());
  EXPECT_FALSE(Painted(skirt, 16, 30));
  EXPECT_TRUE(Painted(body, 48, 20));
  // The third press still takes its stroke back; false says that nothing is left after it, which
  // is also when the button goes to its disabled look.
  EXPECT_FALSE(Press());
  EXPECT_FALSE(Painted(body, 48, 20));
  EXPECT_FALSE(undo->GetEnable());
  // The press that returned false is counted too, since it did undo a stroke.
  EXPECT_EQ(page->doodlingStatistics->GetDataTabel().value("undoNum", 0), 3);
}

TEST_F(UndoTest, APressWhileTheStrokesSnapshotIsTakenWaitsForIt) {
  MakeTouchPage({{"skirt"}});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  Stroke(20, 20);
  // The stroke is spelled out instead of calling Stroke, because Stroke ends with Settle and the
  // snapshot would be finished by then. One frame after the lift it is still pending, which the
  // ASSERT below makes sure of.
  Down(0, 40, 40);
  Frames(5);
  Up(0, 40, 40);
  Frames();
  ASSERT_TRUE(page->SnapshotPending());
  EXPECT_TRUE(Press());
  EXPECT_TRUE(Painted(skirt, 20, 20)) << "the press takes back the second stroke, not the first";
  EXPECT_FALSE(Painted(skirt, 40, 40));
  EXPECT_FALSE(Press());
  EXPECT_FALSE(Painted(skirt, 20, 20)) << "the snapshot kept is the one after the first stroke";
}

// The step list stops growing at ten entries, and the oldest of them serves only as the picture to
// return to. Nine presses therefore take back strokes 12 to 4, while strokes 1 to 3 can no longer
// be undone.
TEST_F(UndoTest, TwelveStrokesOnOnePartLeaveNineUndoableAndATenthPressThatChangesNothing) {
  MakeTouchPage({{"skirt"}});
  DoButton* undo = MakeUndoButton();
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  // Lays the strokes out in two rows of six, 8 pixels apart, so that each has a pixel of its own
  // to test. Stroke 8 gives (8 - 1) % 6 = 1, so x = 14, and y = 44.
  auto x = [](int stroke) { return 6.0f + 8.0f * static_cast<float>((stroke - 1) % 6); };
  auto y = [](int stroke) { return stroke <= 6 ? 20.0f : 44.0f; };
  for (int stroke = 1; stroke <= 12; ++stroke) Stroke(x(stroke), y(stroke));
  ASSERT_EQ(page->stepNodeList.size(), 10u);
  for (int press = 1; press <= 9; ++press) {
    Press();
    // Press 1 gives 11: stroke 12 must be gone and 11 still there. Press 9 gives 3, the oldest
    // picture kept.
    const int last = 12 - press;  // the picture after this stroke
    EXPECT_FALSE(Painted(skirt, static_cast<int>(x(last + 1)), static_cast<int>(y(last + 1)))) << press;
    EXPECT_TRUE(Painted(skirt, static_cast<int>(x(last)), static_cast<int>(y(last)))) << press;
  }
  // One entry is left after nine presses, so the button stays enabled. The tenth press uses that
  // entry up without altering the paint.
  EXPECT_TRUE(undo->GetEnable());
  EXPECT_FALSE(Press());
  for (int stroke = 1; stroke <= 3; ++stroke)
    EXPECT_TRUE(Painted(skirt, static_cast<int>(x(stroke)), static_cast<int>(y(stroke)))) << stroke;
  EXPECT_FALSE(undo->GetEnable());
  EXPECT_TRUE(page->stepNodeList.empty());
}

TEST_F(UndoTest, AClearAddsNoStepAndAnUndoBringsBackTheStrokesBeforeTheLast) {
  MakeTouchPage({{"skirt"}});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  Stroke(20, 20);
  Stroke(40, 40);
  page->OnClearClick();
  // Both strokes keep their steps through the clear. The next press drops the step of the second
  // stroke and restores the picture of the first, so the clear itself is undone along with that
  // stroke.
  EXPECT_EQ(page->stepNodeList.size(), 2u);
  EXPECT_FALSE(Painted(skirt, 20, 20));
  Press();
  EXPECT_TRUE(Painted(skirt, 20, 20));
  EXPECT_FALSE(Painted(skirt, 40, 40));
}

// ---- Photo import ----------------------------------------------------------------------------

class ImportTest : public DoodlingPageTest {
 protected:
  // The template is made before the asset lookup that hands it out, and the page before the areas
  // are resized, since MakeTouchPage is what creates those colliders at full size.
  ImportTest() {
    camera->gameObject()->SetTag("MainCamera");
    MakePasterTemplate();
    // The lookup captures this fixture and knows one name, the paster prefab; for other names it
    // returns null. The destructor has to uninstall it, or later tests would call into a destroyed
    // object.
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 return name == DoodlingSceneManager::kPasterPrefab ? pasterTemplate : nullptr;
                               },
                               [](std::string_view name) { return name == DoodlingSceneManager::kPasterPrefab; }});
    // The skirt and the body over the whole screen; their areas 0.4 wide and 0.2 and 0.3 high.
    MakeTouchPage({{"body"}, {"skirt"}});
    // Index 0 is the body and 1 the skirt here, the reverse of the undo tests. At 100 pixels to
    // the unit the areas are 40 x 30 and 40 x 20 pixels.
    page->painterCanvasList[0]->area->SetSize({0.4f, 0.3f});
    page->painterCanvasList[1]->area->SetSize({0.4f, 0.2f});
    page->key = "002";
  }
  ~ImportTest() override { Utilities::SetAssetAccess({}); }

  // The sticker's template as the content has it: its picture, frame and buttons.
  void MakePasterTemplate() {
    engine::GameObject* root = engine::GameObject::Create("Paster");
    // Made inactive before the Paster is added, because its fields are still empty at that point,
    // and left inactive as this object is the template and not a sticker on the page.
    root->SetActive(false);
    auto* paster = root->AddComponent<Paster>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", root->transform());
    paster->icon = icon;
    paster->sprite = icon->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* line = engine::GameObject::Create("Line", root->transform());
    paster->line = line;
    paster->left = engine::GameObject::Create("Left", line->transform())->AddComponent<engine::SpriteRenderer>();
    paster->right = engine::GameObject::Create("Right", line->transform())->AddComponent<engine::SpriteRenderer>();
    paster->bottom = engine::GameObject::Create("Bottom", line->transform())->AddComponent<engine::SpriteRenderer>();
    paster->top = engine::GameObject::Create("Top", line->transform())->AddComponent<engine::SpriteRenderer>();
    paster->yes = engine::GameObject::Create("Yes", root->transform());
    paster->close = engine::GameObject::Create("Close", root->transform());
    pasterTemplate = root;
  }

  // Unlike Picture, this takes a separate width and height, which the fitting tests need.
  static engine::Texture2D* Solid(int w, int h) {
    auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * h, Color32(200, 30, 30, 255)));
    t->Apply();
    return t;
  }
  // A photo file of the album.
  std::string PhotoFile() {
    // Lies under the host's temporary cache path, in a folder that may not exist yet, hence the
    // create_directories before the write.
    const fs::path file = fs::path(host.Paths().temporaryCachePath) / "album" / "photo.png";
    fs::create_directories(file.parent_path());
    std::vector<Color32> pixels(40 * 20, Color32(200, 30, 30, 255));
    EXPECT_TRUE(engine::WriteFileAtomic(file, engine::PngCodec::Encode(pixels, 40, 20, true)));
    return file.string();
  }
  // Painted compares with pixel (0, 0), so the count holds only while that corner is blank. Paint
  // covering the corner would make the blank pixels count instead.
  int PaintedCount(PainterCanvas* canvas) {
    int n = 0;
    for (int yy = 0; yy < kSize; ++yy)
      for (int xx = 0; xx < kSize; ++xx) n += Painted(canvas, xx, yy) ? 1 : 0;
    return n;
  }

  // Joins the captured log into one string, added to failure messages so that a failed import
  // shows what the page logged.
  std::string DumpLog() {
    std::string all;
    for (const auto& e : log.Entries()) all += e.line + "\n";
    return all;
  }
  engine::GameObject* pasterTemplate = nullptr;
};

TEST_F(ImportTest, TheAlbumIsOpenedWithTagOneHundred) {
  page->OnImport();
  ASSERT_EQ(native.Parameters(30), (std::vector<std::string>{"|0|0|0|0|0|OPEN_ALBUM,0"}));
  // The same tag comes back with the reply: the tests below pass 100 to OnAlbumReply for a
  // picture, and any other tag for something else.
  EXPECT_EQ(native.calls.back().tag, 100);
  EXPECT_TRUE(log.Contains("-------------OnImport-----------"));
}

TEST_F(ImportTest, OnlyALocalPictureOfAPendingImportIsRead) {
  const std::string file = PhotoFile();
  struct Case {
    std::string value;
    bool asked;
    bool read;
  };
  for (const Case& c : {Case{file, true, true}, Case{"file://" + file, true, true}, Case{"http://x/y.png", true, false},
                        Case{file, false, false}}) {
    // Without this the lines of the previous case would end the wait at once and satisfy the
    // checks.
    log.Clear();
    if (c.asked) page->OnImport();
    page->OnAlbumReply(100, c.value);
    // The file is read on the web request's worker.
    for (int i = 0; i < 2000 && !log.Contains("OnImportFromAlbum") && !log.Contains("获取系统相册图片失败"); ++i) {
      // The wait ends at whichever of the two log lines comes first, success or failure, and gives
      // up after 2000 frames.
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(log.Contains("-----------OnImportFromAlbum-------------"), c.read) << c.value << DumpLog();
    EXPECT_EQ(log.Contains("获取系统相册图片失败"), !c.read) << c.value;
    // Removes the sticker of a case that read one, so the next case starts without it. It also
    // runs after refused replies, where no sticker was made.
    page->ClearPaster();
    Settle();
  }
}

// An import is pending here, so the tag alone decides that the path is not read.
TEST_F(ImportTest, AnotherTagSelectsTheStickerTypeAndReadsNothing) {
  page->OnImport();
  page->OnAlbumReply(7, "/a/b.png");
  Settle();
  EXPECT_TRUE(log.Contains("-------------callbackTag:7"));
  EXPECT_FALSE(log.Contains("-----------OnImportFromAlbum-------------"));
}

// The picture is scaled to 40 pixels wide unless that makes it higher than 25. 400 x 100 becomes
// 40 x 10. 100 x 500 would become 40 x 200, so the height is set to 25 and the width follows as 5.
// 10 x 5 is enlarged to 40 x 20.
TEST_F(ImportTest, TheStickerFitsTheSkirtsWidthOrTheSkirtToBodyHeight) {
  struct Case {
    int w, h;
    int expectW, expectH;
  };
  // H = 0.2 / 2 + 0.3 / 2 + 0 = 0.25: 25 pixels; the skirt is 40 wide.
  for (const Case& c : {Case{400, 100, 40, 10}, Case{100, 500, 5, 25}, Case{10, 5, 40, 20}}) {
    RunToEnd(page, page->OnImportFromAlbum(Solid(c.w, c.h)));
    ASSERT_NE(page->ImportedTexture(), nullptr);
    EXPECT_EQ(page->ImportedTexture()->Width(), c.expectW) << c.w << "x" << c.h;
    EXPECT_EQ(page->ImportedTexture()->Height(), c.expectH) << c.w << "x" << c.h;
    ASSERT_TRUE(page->curPaster);
    EXPECT_FALSE(page->CanCanvasZoom()) << "no zoom while a sticker is placed";
  }
}

TEST_F(ImportTest, ASecondImportStampsTheFirstIntoEveryPart) {
  RunToEnd(page, page->OnImportFromAlbum(Solid(400, 100)));
  // Importing only places the sticker. Paint and undo steps come when it is stamped, which the
  // second import triggers for the first sticker.
  EXPECT_TRUE(page->stepNodeList.empty());
  RunToEnd(page, page->OnImportFromAlbum(Solid(400, 100)));
  Settle();
  EXPECT_EQ(page->stepNodeList.size(), 2u) << "one step per part";
  EXPECT_GT(PaintedCount(page->painterCanvasList[0].Get()), 0) << DumpLog();
  // A pixel close to the middle of the screen, where the sticker is placed; both parts cover the
  // whole screen, so both must show it.
  EXPECT_TRUE(Painted(page->painterCanvasList[0].Get(), 32, 33));
  EXPECT_TRUE(Painted(page->painterCanvasList[1].Get(), 32, 33));
  EXPECT_TRUE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas);
  // Counted once for the stamp, although it added a step to each of the two parts.
  EXPECT_EQ(DoodlingSceneManager::Statistics.poingtNum, 1);
  // The recorder writes a space before each value, even an empty one, so the trailing spaces
  // belong to the expected line.
  EXPECT_NE(std::find(events.begin(), events.end(), "useItem 002  "), events.end());
}

TEST_F(ImportTest, ZoomedCanvasesTakeTheStampAtTheSizeSeenOnTheScreen) {
  RunToEnd(page, page->OnImportFromAlbum(Solid(400, 100)));
  // Clearing the sticker also stamps it, which is why there is paint to count afterwards.
  page->ClearPaster();
  Settle();
  const int atOne = PaintedCount(page->painterCanvasList[1].Get());
  EXPECT_NEAR(atOne, 400, 80) << "40 x 10";
  // Wipes the first stamp so that the second count covers only the second one.
  page->OnClearClick();
  painters->SetLocalScale({2, 2, 1});
  RunToEnd(page, page->OnImportFromAlbum(Solid(400, 100)));
  page->ClearPaster();
  Settle();
  // At zoom 2 the sticker looks the same on the screen but covers half as many canvas pixels each
  // way: 20 x 5 = 100 instead of 400. Multiplied by 4 it should match the first count, with a
  // third allowed for edge pixels.
  EXPECT_NEAR(PaintedCount(page->painterCanvasList[1].Get()) * 4, atOne, atOne / 3) << "half as wide and high";
}

// ---- Leaving, completing and saving ----------------------------------------------------------

class PageFlowTest : public DoodlingPageTest {
 protected:
  PageFlowTest() {
    DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas = false;
    // The page entered before P008 is the one that leaving returns to, so the order of these two
    // calls makes P102 the destination.
    scenes->EnterScene(PageNumber::P102);
    scenes->EnterScene(PageNumber::P008);
    MakeTouchPage({{"skirt", 0, 0, 32, 64}, {"body", 32, 0, 64, 64}});
    page->key = "002";
    page->SavePath = DoodlingData::Instance()->BasePath();
  }
  // The folder's name joins the style's saved prefix "Suit" with the scene info's index 12, both
  // set by the base fixture.
  fs::path Suit() { return fs::path(DoodlingData::Instance()->BasePath()) / "Suit12"; }
  // Runs a routine until the page asks for a page change, and the seconds that took.
  double RunUntilGoto(engine::Routine routine) {
    // Measured in engine time, so the sleeps below do not count towards it. The routine stops
    // being stepped once the page change is asked for, which may be before its end, and `gotos`
    // must be empty on entry or no frame is stepped at all.
    const double start = engine::Time::TimeSinceStart();
    engine::RoutineHandle handle = page->StartCoroutine(std::move(routine));
    // The PNG writes take real time on their worker: up to twenty seconds of it.
    for (int i = 0; i < 20000 && pageChange->gotos.empty(); ++i) {
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(pageChange->gotos.empty());
    return engine::Time::TimeSinceStart() - start;
  }
};

TEST_F(PageFlowTest, HomeWithoutPaintingReportsWritesNothingAndReturns) {
  RunUntilGoto(page->Func2());
  // The 7 is the play time the fake services report for any page. The last value of colorEnd is 2
  // when leaving by Func2 and 1 when completing by Func3.
  EXPECT_EQ(events, (std::vector<std::string>{"colorEnd 002 7 2", "leave P008 7"}));
  // The time is settled before it is read and reset only afterwards; a reset any earlier would
  // lose the time being reported.
  EXPECT_EQ(playTimes->calls, (std::vector<std::string>{"settle", "time P008", "reset"}));
  EXPECT_FALSE(fs::exists(Suit()));
  EXPECT_EQ(DoodlingData::Instance()->GetDoodlingDataInfo("12"), nullptr);
  ASSERT_EQ(pageChange->gotos.size(), 1u);
  EXPECT_EQ(pageChange->gotos[0].page, PageNumber::P102);
  EXPECT_EQ(pageChange->gotos[0].entryMode, 2);
  EXPECT_TRUE(pageChange->gotos[0].showLoadingCurtain);
  EXPECT_FALSE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas);
}

TEST_F(PageFlowTest, PaintingThenHomeSavesTheSuit) {
  Stroke(16, 30);
  Stroke(48, 30);
  RunUntilGoto(page->Func2());
  // Each part is saved as three pictures named after its painter object, so the names begin with a
  // capital although the canvases are "skirt" and "body".
  for (const char* file : {"Skirt.png", "Skirt_mask.png", "Skirt_icon.png", "Body.png", "Body_mask.png", "Body_icon.png"})
    EXPECT_TRUE(fs::exists(Suit() / file)) << file;
  const DoodlingData::DoodlingDataInfo* record = DoodlingData::Instance()->GetDoodlingDataInfo("12");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->skirtPath && record->bodyPath);
  // The page has no left arm canvas, so the record must not claim a picture for it.
  EXPECT_FALSE(record->armLeftPath);
  EXPECT_EQ(events.back(), "leave P008 7");
  EXPECT_NE(std::find(events.begin(), events.end(), "colorEnd 002 7 2"), events.end());
  EXPECT_FALSE(log.Contains("P008_Finish"));
  EXPECT_TRUE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas) << "kept for the snow village's mat";
}

TEST_F(PageFlowTest, CompletingAfterPaintingCelebratesSavesAndWaitsASecond) {
  Stroke(16, 30);
  // Drops what the stroke itself recorded, so that the exact comparison below sees only the events
  // of completing.
  events.clear();
  const double seconds = RunUntilGoto(page->Func3());
  EXPECT_EQ(events, (std::vector<std::string>{"colorEnd 002 7 1", "leave P008 7"}));
  // The celebration is recognised by its prefab's path in the log; leaving by Func2 must not
  // produce it.
  EXPECT_TRUE(log.Contains("Particles/Prefabs/P008Coloring/P008_Finish.prefab"));
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"Particle_Fullscreen"}));
  EXPECT_TRUE(fs::exists(Suit() / "Skirt_icon.png"));
  EXPECT_GE(seconds, 1.0);
}

// Counterpart of the test above: without paint there is no celebration, save or one-second wait,
// and not even the leave event is recorded.
TEST_F(PageFlowTest, CompletingWithNothingPaintedLeavesAtOnce) {
  const double seconds = RunUntilGoto(page->Func3());
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(fs::exists(Suit()));
  EXPECT_LT(seconds, 0.1);
}

TEST_F(PageFlowTest, OnlyAPageWithAMagicMatKeepsTheSaveFlag) {
  struct Case {
    PageNumber last;
    bool kept;
  };
  for (const Case& c : {Case{PageNumber::P101, false}, Case{PageNumber::P102, true}, Case{PageNumber::P103, true},
                        Case{PageNumber::P104, true}, Case{PageNumber::P152, true}, Case{PageNumber::P100, false}}) {
    // Entering the case's page and then P008 again makes it the page to return to, replacing the
    // one the constructor or the previous case set.
    scenes->EnterScene(c.last);
    scenes->EnterScene(PageNumber::P008);
    // A page change left over from the previous case would end RunUntilGoto before the routine had
    // a chance to run.
    pageChange->gotos.clear();
    // Set again for each case, because a case that expects false has just cleared it.
    DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas = true;
    RunUntilGoto(page->Func3());
    EXPECT_EQ(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas, c.kept) << PageNumberName(c.last);
    ASSERT_FALSE(pageChange->gotos.empty());
    EXPECT_EQ(pageChange->gotos[0].page, c.last);
  }
}

TEST_F(PageFlowTest, TheFirstStrokeOrPasteRevealsTheCompleteButton) {
  engine::GameObject* go = engine::GameObject::Create("Complete");
  auto* complete = go->AddComponent<NextButton>();
  page->btnComplete = complete;
  complete->Hide();
  // Thirty frames give the button's scaling time to finish, both here and after the stroke. Hidden
  // means a scale of zero.
  Frames(30);
  EXPECT_EQ(go->transform()->LocalScale().x, 0.0f);
  EXPECT_FALSE(page->isDraw);
  Stroke(16, 30);
  Frames(30);
  EXPECT_TRUE(page->isDraw);
  EXPECT_EQ(DoodlingSceneManager::Statistics.starNum, 1);
  EXPECT_GE(go->transform()->LocalScale().x, 1.0f);
  // These two calls arm the type and item counters, and the next stroke is what raises them to 1.
  // The stroke count covers both strokes.
  page->TypeStatisticsReady();
  page->ItemStatisticsReady();
  Stroke(48, 30);
  EXPECT_EQ(DoodlingSceneManager::Statistics.typeNum, 1);
  EXPECT_EQ(DoodlingSceneManager::Statistics.itemNum, 1);
  EXPECT_EQ(DoodlingSceneManager::Statistics.poingtNum, 2);
}

// Only a draw count of exactly 2 leads to a request; 1 is too early and 3 too late. The second
// GetInfo of a case must not ask again, yet its callback still has to run, so `started` reaches 2
// either way.
TEST_F(PageFlowTest, NotificationsAreAskedForOnceWhenTwoVisitsWereFinished) {
  struct Case {
    int drawCount;
    int asked;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 0}}) {
    native.prompts.clear();
    // Clears the stored mark that the request was made, which would otherwise carry over from the
    // case with count 2.
    engine::Prefs::SetInt(DoodlingSceneManager::kNotificationKey, 0);
    engine::Prefs::SetInt(DoodlingSceneManager::kDrawCountKey, c.drawCount);
    int started = 0;
    page->GetInfo([&] { ++started; });
    page->GetInfo([&] { ++started; });
    EXPECT_EQ(started, 2) << c.drawCount;
    EXPECT_EQ(static_cast<int>(std::count(native.prompts.begin(), native.prompts.end(), "RegisterNotification")), c.asked)
        << c.drawCount;
  }
}

// Fourteen fixed assets come first, then the pen types' and then the pens', 14 + 4 = 18.
// P/a.prefab is named by two types but listed once, and unset paths add nothing. A sort of 223 is
// still included, while 224 leaves the pen out.
TEST_F(PageFlowTest, TheRequiredAssetsComeInOrderWithoutPensSortedAbove223) {
  PenTypeTemplateByte::ResetForTesting();
  std::vector<PenTypeTemplate> types(2);
  types[0].key = "1";
  types[0].PaintParticle = "P/a.prefab";
  types[0].IconParticle = "P/b.prefab";
  types[1].key = "2";
  types[1].PaintParticle = "P/a.prefab";
  ASSERT_TRUE(PenTypeTemplateByte::ReloadByBytes(PenTypeTemplateByte::ToBytes(types), ""));
  PenTemplateByte::ResetForTesting();
  std::vector<PenTemplate> pens(2);
  pens[0].key = "101";
  pens[0].sort = 223;
  pens[0].penIcon = "I/101.png";
  pens[0].sourceTexPath = "S/101.png";
  pens[1].key = "102";
  pens[1].sort = 224;
  pens[1].penIcon = "I/102.png";
  ASSERT_TRUE(PenTemplateByte::ReloadByBytes(PenTemplateByte::ToBytes(pens), ""));
  std::vector<std::string> assets;
  page->GetRequiredAssets(assets);
  // Comes before the ASSERT, which returns from the test when it fails: the fixture's destructor
  // resets the pen types but not the pens, so they would stay loaded for later tests.
  PenTemplateByte::ResetForTesting();
  ASSERT_EQ(assets.size(), 18u);
  EXPECT_EQ(assets[0], "Contents/P008Doodling/Prefabs/PenTypeBar.prefab");
  // Indices 0 and 13 are the two ends of the fixed block, so the lists from the tables start at
  // 14.
  EXPECT_EQ(assets[13], "Particles/Prefabs/Common/MagicPen/ChangeStyle.prefab");
  EXPECT_EQ(std::vector<std::string>(assets.begin() + 14, assets.end()),
            (std::vector<std::string>{"P/a.prefab", "P/b.prefab", "I/101.png", "S/101.png"}));
  EXPECT_EQ(page->GetSceneName(), "P008Doodling");
}

}  // namespace
}  // namespace doodling_test
