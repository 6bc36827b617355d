// The pen bar's lists and their remembered choice, and the pen-type bar's choices of type and pen
// as the settings they hand to the page.

#include <locale>

#include "engine/ui/toggle.h"
#include "painting/doodling/tests/pen_bars_fixture.h"

namespace pen_bars_test {
namespace {

// Built() drives the InitItems coroutine to its end, so a test starts from finished lists. Pick()
// chooses a pen through its toggle, so the bar's own listener does the recording.
class PenItemScrollBarTest : public PenBarsTest {
 protected:
  PenItemScrollBar* Built() {
    PenItemScrollBar* bar = MakeScrollBar();
    RunToEnd(bar, bar->InitItems(nullptr));
    return bar;
  }
  // Buttons are matched by object name. A name that fits none changes nothing, so a test has to
  // check the outcome itself.
  static void Pick(GameObject* list, const std::string& pen) {
    for (int i = 0; i < list->transform()->ChildCount(); ++i)
      if (GameObject* b = list->transform()->GetChild(i)->gameObject(); b->Name() == pen)
        b->GetComponent<engine::Toggle>()->SetIsOn(true);
  }
};

TEST_F(PenItemScrollBarTest, OneListPerShowGroupNamedAfterItsLowestSortHoldingThePensOfAllItsTypes) {
  PenItemScrollBar* bar = Built();
  std::vector<std::string> lists;
  // The expected names stand in text order, not number order: "19" comes before "2", and "50"
  // after "5".
  for (const auto& [name, list] : bar->penItemRoots) lists.push_back(name);
  // Type "3" shares type "1"'s group; the eraser's pens (type 50) are never listed.
  EXPECT_EQ(lists, (std::vector<std::string>{"1", "19", "2", "20", "5", "50"}));
  // Pen 301 stands third, between 101 and 103: pens of types that share a group are merged into
  // one order, not appended type by type.
  EXPECT_EQ(Buttons(bar->penItemRoots["1"].Get()), (std::vector<std::string>{"102", "101", "301", "103", "104"}));
  EXPECT_TRUE(Buttons(bar->penItemRoots["50"].Get()).empty());
  EXPECT_EQ(bar->progress, 9);
  // Type "3" has no list under its own name, because its pens lie in list "1".
  EXPECT_FALSE(bar->IsLoadPenItem("3"));
}

TEST_F(PenItemScrollBarTest, FivePensFillRowsOfTwoAndTheFifthStandsAloneOnTheRight) {
  PenItemScrollBar* bar = Built();
  GameObject* list = bar->penItemRoots["1"].Get();
  // Five pens at two a row need three rows, so the odd pen still claims a full row of height.
  EXPECT_EQ(list->GetComponent<RectTransform>()->rect().height, 3 * kButtonHeight);
  // Even indices stand at x 30 and odd ones at -30, and y drops by 50 a row. Index 3 is in row 3 /
  // 2 = 1 on the left, hence (-30, -50).
  const engine::Vector2 expected[] = {{30, 0}, {-30, 0}, {30, -50}, {-30, -50}, {30, -100}};
  for (int i = 0; i < 5; ++i) {
    engine::Vector2 at = list->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>()->AnchoredPosition();
    EXPECT_EQ(at.x, expected[i].x) << i;
    EXPECT_EQ(at.y, expected[i].y) << i;
  }
}

TEST_F(PenItemScrollBarTest, ARememberedPenComesBackSilentlyAtItsScrollPosition) {
  PenItemScrollBar* bar = Built();
  std::vector<std::string> chosen;
  auto note = [&chosen](GameObject*, const std::string& pen) { chosen.push_back(pen); };
  bar->SetIcons("1", note);
  // On a first visit the list's first pen is reported, but penItemSelects stays empty: the
  // automatic choice is not remembered, while a picked pen is.
  EXPECT_EQ(chosen, std::vector<std::string>{"102"});
  EXPECT_TRUE(bar->penItemSelects.empty());
  EXPECT_EQ(bar->m_rootName, "1");
  host.StepSeconds(0.5f);

  // Only y is moved. The 42 must be in place before the pick, since the pick is what stores the
  // scroll position.
  bar->content->SetAnchoredPosition({bar->content->AnchoredPosition().x, 42});
  Pick(bar->penItemRoots["1"].Get(), "301");
  ASSERT_TRUE(bar->penItemSelects.contains("1"));
  EXPECT_EQ(bar->penItemSelects["1"].selectId, "301");
  EXPECT_EQ(bar->penItemSelects["1"].contentPosistion, 42);

  // Going to another list and back forces the second visit to "1" to restore pen and scroll from
  // penItemSelects.
  bar->SetIcons("2", note);
  host.StepSeconds(0.5f);
  // Emptied here so that the next check sees just the calls of the return visit: one call, with
  // "301".
  chosen.clear();
  bar->SetIcons("1", note);
  EXPECT_EQ(chosen, std::vector<std::string>{"301"});
  EXPECT_EQ(bar->content->AnchoredPosition().y, 42);
  EXPECT_EQ(bar->penItemSelects["1"].selectId, "301");
}

TEST_F(PenItemScrollBarTest, ARememberedPenThatNamesNoButtonSelectsTheFirst) {
  PenItemScrollBar* bar = Built();
  // The entry is planted directly. No button of list "1" is called "999", so the bar falls back to
  // 102, as on a first visit.
  bar->penItemSelects["1"] = {"999", 0};
  std::vector<std::string> chosen;
  bar->SetIcons("1", [&chosen](GameObject*, const std::string& pen) { chosen.push_back(pen); });
  EXPECT_EQ(chosen, std::vector<std::string>{"102"});
}

TEST_F(PenItemScrollBarTest, ATypeWithoutAListHidesTheBarAndTheBarSlidesBackInAfterwards) {
  PenItemScrollBar* bar = Built();
  bar->SetIcons("1", {});
  host.StepSeconds(0.5f);
  // The resting place of a shown bar is x equal to its own width; a hidden one rests at OriginY,
  // which is compared with x below.
  const float shown = bar->root->rect().width;
  EXPECT_EQ(bar->root->AnchoredPosition().x, shown);
  bar->penItemSelects["1"] = {"101", 0};

  bar->SetIcons("3", {});
  host.StepSeconds(0.5f);
  EXPECT_EQ(bar->m_rootName, "");
  EXPECT_EQ(bar->root->AnchoredPosition().x, bar->OriginY);
  EXPECT_FALSE(bar->isLoadedSelectedItem());
  // With no list showing, the selection counts as unloaded until this flag says that the pen has
  // no icons to wait for.
  bar->setIsNotIconPen(true);
  EXPECT_TRUE(bar->isLoadedSelectedItem());

  // A list with a remembered choice: the root comes back in even so.
  bar->SetIcons("1", {});
  host.StepSeconds(0.5f);
  EXPECT_EQ(bar->root->AnchoredPosition().x, shown);
}

class PenTypeBarTest : public PenBarsTest {
 protected:
  // Builds the type bar with a finished pen bar beside it and links it to the page, so OnPenChosen
  // and SetPainter can be called at once.
  PenTypeBar* MakeTypeBar(RecordingPage* page) {
    GameObject* go = MakeRect("PenTypeBar", nullptr, {120, 700});
    GameObject* fixedPart = MakeRect("Fixed", go->transform(), {120, 0});
    GameObject* scrollPart = MakeRect("Scroll", go->transform(), {120, 500});
    GameObject* view = MakeRect("ScrollRect", scrollPart->transform(), {120, 500});
    GameObject* contentObject = MakeRect("Content", view->transform(), {120, 0});
    auto* scrollView = view->AddComponent<engine::ScrollRect>();
    scrollView->content = contentObject->GetComponent<RectTransform>();
    scrollView->viewport = view->GetComponent<RectTransform>();
    // The object stays inactive while Parts and ScrollRect are assigned, so that whatever
    // activation runs finds them set.
    go->SetActive(false);
    auto* bar = go->AddComponent<PenTypeBar>();
    bar->Parts = {fixedPart, scrollPart};
    bar->ScrollRect = view;
    go->SetActive(true);
    bar->pensScrollBar = MakeScrollBar();
    RunToEnd(bar, bar->pensScrollBar->InitItems(page));
    page->penTypeBar = bar;
    return bar;
  }
  RecordingPage* MakePage() {
    GameObject* process = GameObject::Create("ProcessManager");
    auto* made = process->AddComponent<RecordingPage>();
    made->doodlingStatistics = process->AddComponent<DoodlingStatistics>();
    return made;
  }
  // The button of a pen as the pen bar hands it over.
  GameObject* PenButton(PenTypeBar* bar, const std::string& list, const std::string& pen) {
    // The list must be one that the pen bar built, as the looked-up object is used straight away.
    GameObject* l = bar->pensScrollBar->penItemRoots[list].Get();
    for (int i = 0; i < l->transform()->ChildCount(); ++i)
      if (GameObject* b = l->transform()->GetChild(i)->gameObject(); b->Name() == pen) return b;
    return nullptr;
  }
};

TEST_F(PenTypeBarTest, APenSetsEveryCanvasInOrderWithTheRangeBeforeTheScale) {
  RecordingPage* page = MakePage();
  PenTypeBar* bar = MakeTypeBar(page);
  bar->OnPenChosen(page, PenButton(bar, "1", "101"), "101");
  // The whole call log is compared, so the order of the settings is pinned along with their
  // values.
  EXPECT_EQ(page->calls, (std::vector<std::string>{"SetType(1)", "SetPenColor(2)", "SetWrittens(0)", "SetChangeRate(0.5)",
                                                   "SetBrushScale()", "SetDrawLerpDamp(0.25)", "SetDrawParticle(true)",
                                                   "SetDiscrete(1.5,2)", "SetImageRotate(false)"}));
  // The recording page notes the range at the moment of SetBrushScale, so a range assigned after
  // that call would fail here.
  EXPECT_EQ(page->rangeAtBrushScale, (std::vector<float>{0.2f, 0.8f}));
  EXPECT_EQ(bar->yqShowGroup, "1");
  EXPECT_EQ(bar->yqPenIndex, "101");
  EXPECT_EQ(page->doodlingStatistics->BrushInfo.brushId, "1");
  EXPECT_EQ(page->doodlingStatistics->BrushInfo.colorId, "101");
  EXPECT_TRUE(page->itemStatisticsReady);
}

TEST_F(PenTypeBarTest, ThePenColumnsDecodeTheirTextsWhateverTheLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // std::locale::global returns the previous locale, which is kept for restoring. The new locale
  // takes ownership of the facet, so it needs no delete.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const SkeletonPainter::ColorList colors = PenTypeBar::GetPenColors("101");
  const engine::Vector2 discrete = PenTypeBar::GetPenDiscrete("101");
  const engine::Vector2 none = PenTypeBar::GetPenDiscrete("102");
  // Restored before the first check, because a failing ASSERT_EQ leaves the test at once and would
  // pass the decimal comma on to later tests.
  std::locale::global(saved);
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_EQ(colors[0], engine::Color(1, 0, 0, 1));
  EXPECT_EQ(colors[1].b, 1.0f);
  // A colour channel is a byte divided by 255, so 128 gives about 0.502, not exactly one half.
  EXPECT_EQ(colors[1].a, 128.0f / 255.0f);
  EXPECT_EQ(discrete.x, 1.5f);
  EXPECT_EQ(discrete.y, 2.0f);
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
}

TEST_F(PenTypeBarTest, OnlyPensOfShowGroupFiveTurnImageRotationOn) {
  RecordingPage* page = MakePage();
  PenTypeBar* bar = MakeTypeBar(page);
  bar->OnPenChosen(page, PenButton(bar, "5", "601"), "601");
  EXPECT_EQ(page->calls.back(), "SetImageRotate(true)");
  page->calls.clear();
  // The log was cleared, so this false must come from the second pen: rotation is switched off
  // explicitly, not merely left alone.
  bar->OnPenChosen(page, PenButton(bar, "2", "201"), "201");
  EXPECT_EQ(page->calls.back(), "SetImageRotate(false)");
}

TEST_F(PenTypeBarTest, TheEraserTakesTheFirstPenOfItsTypeInTableOrderAndLeavesRotationAlone) {
  RecordingPage* page = MakePage();
  PenTypeBar* bar = MakeTypeBar(page);
  bar->SetPainter(page, "50");
  // Here SetType comes after the brush values, while a chosen pen sets it first. Neither
  // SetDiscrete nor SetImageRotate is called.
  EXPECT_EQ(page->calls, (std::vector<std::string>{"SetMaskPainterCanvas(true)", "SetPenColor(1)", "SetWrittens(0)",
                                                   "SetChangeRate(1)", "SetBrushScale()", "SetDrawLerpDamp(0.25)",
                                                   "SetDrawParticle(false)", "SetType(1)", "ShowTypeBarBg(false)"}));
  ASSERT_EQ(page->lastColors.size(), 1u);
  EXPECT_EQ(page->lastColors[0], engine::Color(1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 1));
  EXPECT_EQ(bar->tbPenRange, (std::vector<float>{3, 4}));
  // The show group comes out as "9" although type "50" was asked for, so the two must not be mixed
  // up. The pen index stays empty, as no button was picked.
  EXPECT_EQ(bar->yqShowGroup, "9");
  EXPECT_EQ(bar->yqPenIndex, "");
  EXPECT_TRUE(bar->isLoadedSelectedItem());
}

TEST_F(PenTypeBarTest, AnUnknownPenTypeIsLogged) {
  RecordingPage* page = MakePage();
  PenTypeBar* bar = MakeTypeBar(page);
  bar->SetPainter(page, "77");
  EXPECT_TRUE(log.Contains("no pen type \"77\""));
  // An unknown kind name is logged and drawn as Line; the known name below shows that Line is not
  // simply the answer to everything.
  EXPECT_EQ(bar->PaintTypeOf("pen_99"), PenTypeBar::PaintTypes::Line);
  EXPECT_TRUE(log.Contains("\"pen_99\""));
  EXPECT_EQ(bar->PaintTypeOf("pen_03"), PenTypeBar::PaintTypes::GlitterLine);
}

class PenTypeBarShowTest : public PenTypeBarTest {
 protected:
  // Fills the type bar, runs Show to its callback and returns the key then selected. Anything that
  // affects the default, such as a listed asset, must be set up before the call.
  std::string ShownType() {
    RecordingPage* page = MakePage();
    PenTypeBar* bar = MakeTypeBar(page);
    RunToEnd(bar, bar->InitItems());
    bool done = false;
    bar->Show(page, [&done] { done = true; });
    host.StepSeconds(1.5f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(bar->isShow);
    return bar->getSelectedKey();
  }
};

TEST_F(PenTypeBarShowTest, TheDefaultTypeIsTheIsDefaultRowWhenPen701sSourceIsListed) {
  assets[kSource701] = engine::AssetStore::Create<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
  EXPECT_EQ(ShownType(), "1");
}

TEST_F(PenTypeBarShowTest, TheDefaultTypeIsTwoWhenPen701sSourceIsNotListed) { EXPECT_EQ(ShownType(), "2"); }

TEST_F(PenTypeBarTest, ARefusedPhotoPermissionSelectsTypeTwentyAfterFourFrames) {
  native.replyValues[6001] = "N";
  RecordingPage* page = MakePage();
  PenTypeBar* bar = MakeTypeBar(page);
  RunToEnd(bar, bar->InitItems());
  bar->InitActions(page);
  bar->SetPainter(page, "19");
  EXPECT_EQ(native.Count(6000), 1);
  EXPECT_EQ(native.Parameters(6001), std::vector<std::string>{PenTypeBar::kPhotoPermission});
  // Three frames must not be enough and the fourth must be, which pins the delay from both sides.
  host.Step(3);
  EXPECT_NE(bar->getSelectedKey(), "20");
  host.Step(1);
  EXPECT_EQ(bar->getSelectedKey(), "20");
  // A refusal must not open the album on the way to type "20".
  EXPECT_EQ(std::count(page->calls.begin(), page->calls.end(), "OnImport"), 0);
}

TEST_F(PenTypeBarTest, AGrantedPhotoPermissionOpensTheAlbumWithNoCanvasPainting) {
  native.answers[6000] = "Y";
  RecordingPage* page = MakePage();
  PenTypeBar* bar = MakeTypeBar(page);
  bar->SetPainter(page, "19");
  // The mask canvas is switched on and then off again, so none is left painting when OnImport, the
  // last call, runs.
  EXPECT_EQ(page->calls, (std::vector<std::string>{"SetMaskPainterCanvas(true)", "SetType(1)", "SetMaskPainterCanvas(false)",
                                                   "ZoomOriginSizeAndPos", "ShowTypeBarBg(false)", "OnImport"}));
  EXPECT_EQ(bar->yqShowGroup, "19");
  EXPECT_TRUE(log.Contains("--------ChoosePhoto------------"));
}

}  // namespace
}  // namespace pen_bars_test
