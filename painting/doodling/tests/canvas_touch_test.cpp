// The part canvases under scripted touches: a stroke starts on the fourth frame of a touch, two
// fingers within those frames zoom all parts together, only the first finger paints and only the
// canvas that started a stroke ends it; the pen types' sounds and the brush-size slider.

#include "painting/doodling/tests/doodling_page_fixture.h"

namespace doodling_test {
namespace {

// Builds a page from a list of parts, then either scripts finger presses, moves and releases on it
// or sets its pen state directly. The tests read back the painted pixels, the canvases' stroke
// state, the page's steps, and the static save flag and statistics. A scripted touch takes effect
// only when frames run, so frames always pass between a touch and its checks. Tests that loop over
// cases build a new page each round and switch the old one off.
class CanvasTouchTest : public DoodlingPageTest {};

// Frames one to three leave isMouseDown false; the fourth starts the stroke and paints where the
// finger is still held. The release needs one more frame to clear both flags and add the single
// step.
TEST_F(CanvasTouchTest, ATouchPaintsFromItsFourthFrame) {
  MakeTouchPage({{"skirt"}});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  Down(0, 30, 30);
  for (int frame = 1; frame <= 3; ++frame) {
    Frames();
    EXPECT_FALSE(skirt->isMouseDown) << "frame " << frame;
  }
  Frames();
  EXPECT_TRUE(skirt->isMouseDown);
  EXPECT_TRUE(page->isDrawCanvas);
  EXPECT_TRUE(skirt->colorTest);
  EXPECT_TRUE(Painted(skirt, 30, 30));
  EXPECT_EQ(events, (std::vector<std::string>{"useItem 002  "})) << "the pen bar's group and pen: none here";
  Up(0, 30, 30);
  Frames();
  EXPECT_FALSE(skirt->isMouseDown);
  EXPECT_FALSE(page->isDrawCanvas);
  EXPECT_EQ(page->stepNodeList.size(), 1u);
  EXPECT_TRUE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas);
  EXPECT_EQ(DoodlingSceneManager::Statistics.poingtNum, 1);
}

// A lift within three frames comes before any stroke has started, so there is nothing to end. A
// cancel also covers a stroke already under way: after six frames it must still leave no step, no
// save mark and isDrawCanvas off.
TEST_F(CanvasTouchTest, ATouchEndingWithinThreeFramesPaintsNothingAndAddsNoStep) {
  struct Case {
    int heldFrames;
    bool cancelled;
  };
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{6, true}}) {
    MakeTouchPage({{"skirt"}});
    PainterCanvas* skirt = page->painterCanvasList[0].Get();
    // The flag is static and outlives the page, so a mark left by earlier work would otherwise
    // fail this round's check.
    DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas = false;
    Down(0, 30, 30);
    Frames(c.heldFrames);
    if (c.cancelled)
      engine::Input::TouchCancel(0);
    else
      Up(0, 30, 30);
    Settle();
    // A cancelled touch is dropped as it stands: no end of the stroke, no step.
    EXPECT_TRUE(page->stepNodeList.empty()) << c.heldFrames;
    EXPECT_FALSE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas) << c.heldFrames;
    EXPECT_FALSE(page->isDrawCanvas) << c.heldFrames;
    // A touch held for six frames has passed the fourth, where painting begins, so the pixel is
    // checked only for the shorter ones.
    if (c.heldFrames <= 3) {
      EXPECT_FALSE(Painted(skirt, 30, 30)) << c.heldFrames;
    }
    page->gameObject()->SetActive(false);
    skirt->gameObject()->SetActive(false);
  }
}

// The limit is strict: 10 pixels apart still paints, 11 zooms. The second finger lands after one
// frame, so the three frames that follow bring the first finger to its fourth, where it paints
// unless a zoom has taken the touch.
TEST_F(CanvasTouchTest, TwoFingersWithinThreeFramesZoomWhenMoreThanTenPixelsApart) {
  struct Case {
    float apart;
    bool zooms;
  };
  for (const Case& c : {Case{10, false}, Case{11, true}}) {
    // The parts' common root is not rebuilt with the page, and the check for a scale above 1 needs
    // each round to start at exactly 1.
    painters->SetLocalScale({1, 1, 1});
    painters->SetLocalPosition({0, 0, 0});
    MakeTouchPage({{"skirt"}});
    PainterCanvas* skirt = page->painterCanvasList[0].Get();
    Down(0, 20, 30);
    Frames();
    Down(1, 20 + c.apart, 30);
    Frames(3);
    EXPECT_EQ(skirt->touched, c.zooms) << c.apart;
    EXPECT_EQ(skirt->isMouseDown, !c.zooms) << "without a zoom the first finger paints from its fourth frame";
    Move(0, 15, 30);
    Move(1, 25 + c.apart, 30);
    Frames();
    // In the zooming case the fingers go from 11 to 21 pixels apart (15 to 36), so the scale rises
    // to about 1.9.
    EXPECT_EQ(painters->LocalScale().x > 1.0f, c.zooms) << c.apart;
    EXPECT_EQ(Painted(skirt, 20, 30), !c.zooms) << c.apart;
    Up(1, 25 + c.apart, 30);
    Up(0, 15, 30);
    Settle();
    skirt->gameObject()->SetActive(false);
    page->gameObject()->SetActive(false);
  }
}

TEST_F(CanvasTouchTest, ZoomStaysBetweenOneAndTwoAndAHalfAndKeepsThePartsOnTheScreen) {
  MakeTouchPage({{"skirt"}});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  Down(0, 26, 30);
  Down(1, 38, 30);
  Frames(2);
  ASSERT_TRUE(skirt->touched);
  // Four times further apart: 2.5 exactly.
  Move(0, 8, 30);
  Move(1, 56, 30);
  Frames();
  EXPECT_EQ(painters->LocalScale(), engine::Vector3(2.5f, 2.5f, 1));
  // Far closer: back to exactly 1.
  Move(0, 31, 30);
  Move(1, 33, 30);
  Frames();
  EXPECT_EQ(painters->LocalScale(), engine::Vector3(1, 1, 1));
  // At scale 1 the parts move at most half their width (0.32) either way.
  Move(0, 51, 50);
  Move(1, 53, 50);
  Frames();
  // The midpoint of the fingers goes from (32, 30) to (52, 50); 20 pixels at 0.01 units each give
  // 0.2 on both axes.
  EXPECT_NEAR(painters->LocalPosition().x, 0.2f, 1e-4f);
  EXPECT_NEAR(painters->LocalPosition().y, 0.2f, 1e-4f);
  Move(0, 71, 10);
  Move(1, 73, 10);
  Frames();
  // The midpoint moves 20 pixels right and 40 down: x would reach 0.4 and stops at 0.32, while y
  // goes from 0.2 to -0.2, inside its bound.
  EXPECT_NEAR(painters->LocalPosition().x, 0.32f, 1e-4f);
  EXPECT_NEAR(painters->LocalPosition().y, -0.2f, 1e-4f);
  Move(0, 1, 10);
  Move(1, 3, 10);
  Frames();
  // 70 pixels to the left would give 0.32 - 0.7 = -0.38, which stops at the opposite bound.
  EXPECT_NEAR(painters->LocalPosition().x, -0.32f, 1e-4f);
}

TEST_F(CanvasTouchTest, ZoomedInThePartsMoveWithTheFingersWithinTheirBounds) {
  MakeTouchPage({{"skirt"}});
  Down(0, 24, 32);
  Down(1, 40, 32);
  Frames(2);
  // The distance doubles from 16 to 32 pixels around an unchanged midpoint of 32, so the scale
  // becomes 2 without any shift that would disturb the positions checked later.
  Move(0, 16, 32);
  Move(1, 48, 32);
  Frames();
  ASSERT_EQ(painters->LocalScale(), engine::Vector3(2, 2, 1));
  // A shift of 4 pixels, 0.04 units: well inside the bound of 0.64 x 2 - 0.32 = 0.96.
  Move(0, 20, 32);
  Move(1, 52, 32);
  Frames();
  EXPECT_NEAR(painters->LocalPosition().x, 0.04f, 1e-4f);
  // A far shift stops at the bound.
  for (int i = 0; i < 6; ++i) {
    // Each round adds 40 pixels, or 0.4 units: 0.04 becomes 0.44, 0.84 and then 1.24, which is cut
    // to 0.96. The remaining rounds check that the bound holds.
    Move(0, 20 + 40.0f * (i + 1), 32);
    Move(1, 52 + 40.0f * (i + 1), 32);
    Frames();
  }
  EXPECT_NEAR(painters->LocalPosition().x, 0.96f, 1e-4f);
}

TEST_F(CanvasTouchTest, AFailedColourTestStillAddsAStepAndMarksTheSuitForSaving) {
  // A mask whose left half cannot be painted.
  mask = Picture([](int x, int) { return x < kSize / 2 ? Color32(0, 0, 0, 0) : Color32(255, 0, 0, 255); });
  MakeTouchPage({{"skirt"}});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  // x = 10 lies in the half of the mask with alpha 0. The step and the save mark depend on the
  // stroke having run, not on paint having landed.
  Stroke(10, 30);
  EXPECT_FALSE(Painted(skirt, 10, 30));
  EXPECT_EQ(page->stepNodeList.size(), 1u);
  EXPECT_TRUE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas);
  EXPECT_TRUE(events.empty()) << "no useItem without paint";
}

TEST_F(CanvasTouchTest, ASecondFingerNeverPaintsNorStartsAStrokeOnAnotherPart) {
  // The parts meet at x = 32, so the finger at 16 is over the skirt alone and the one at 48 over
  // the body alone.
  MakeTouchPage({{"skirt", 0, 0, 32, 64}, {"body", 32, 0, 64, 64}});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  PainterCanvas* body = page->painterCanvasList[1].Get();
  Down(0, 16, 30);
  Frames(5);
  ASSERT_TRUE(skirt->isMouseDown);
  Down(1, 48, 30);
  Frames(5);
  EXPECT_FALSE(body->isMouseDown);
  Up(0, 16, 30);
  Frames();
  // The first finger is gone; the second goes on alone.
  Move(1, 50, 30);
  // Six frames would be enough for a fresh touch to start a stroke, so an unpainted body shows
  // that the second finger does not take over when the first one lifts.
  Frames(6);
  Up(1, 50, 30);
  Settle();
  EXPECT_FALSE(Painted(body, 48, 30));
  EXPECT_FALSE(Painted(body, 50, 30));
  ASSERT_EQ(page->stepNodeList.size(), 1u);
  EXPECT_EQ(page->stepNodeList[0].Get(), skirt->painterManager.Get());
}

TEST_F(CanvasTouchTest, WhereTwoPartsOverlapAStrokeAddsOneStep) {
  // Both orders of the list are tried, so the result cannot depend on which overlapping canvas
  // comes first.
  for (const std::vector<Part>& parts : {std::vector<Part>{{"skirt"}, {"body"}}, std::vector<Part>{{"body"}, {"skirt"}}}) {
    DoodlingSceneManager::Statistics = {};
    MakeTouchPage(parts);
    Stroke(30, 30);
    EXPECT_EQ(page->stepNodeList.size(), 1u) << parts[0].name;
    EXPECT_EQ(DoodlingSceneManager::Statistics.poingtNum, 1) << parts[0].name;
    Stroke(40, 40);
    EXPECT_EQ(page->stepNodeList.size(), 2u) << parts[0].name;
    for (const engine::Ref<PainterCanvas>& c : page->painterCanvasList) c->gameObject()->SetActive(false);
    page->gameObject()->SetActive(false);
  }
}

TEST_F(CanvasTouchTest, TheEraserAndTheStickerTypesPlayTheirSounds) {
  struct Case {
    const char* type;
    std::vector<std::string> played;
  };
  for (const Case& c : {Case{"18", {"P008Doodling_Eraser", "P008Doodling_Eraser_Stop"}},
                        Case{"20", {"P008Doodling_Sticker"}}, Case{"1", {}}}) {
    sounds.played.clear();
    MakeTouchPage({{"skirt"}});
    page->painterCanvasList[0]->penTypeKey = c.type;
    Stroke(30, 30);
    // The whole list is compared, so order and repeats count: the eraser has a start and a stop
    // sound, the sticker type one sound, and type 1 none.
    EXPECT_EQ(sounds.played, c.played) << c.type;
    page->painterCanvasList[0]->gameObject()->SetActive(false);
    page->gameObject()->SetActive(false);
  }
}

TEST_F(CanvasTouchTest, ATypeWithoutAPaintingParticleKeepsThePenTypeKey) {
  MakeTouchPage({{"skirt"}});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  skirt->penTypeKey = "18";
  page->SetTypeEffect("1");
  EXPECT_EQ(skirt->penTypeKey, "18");
  EXPECT_FALSE(skirt->preDrawParticle);
}

TEST_F(CanvasTouchTest, TheSliderMapsIntoThePenBarsScaleRange) {
  MakeTouchPage({{"skirt"}});
  PainterCanvas* skirt = page->painterCanvasList[0].Get();
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<PenTypeBar>();
  bar->SetPenScaleRange(0.2f, 1.0f);
  page->penTypeBar = bar;
  page->SetBrushScale();
  // Half of the way from 0.2 to 1.0 is 0.2 + 0.8 x 0.5 = 0.6.
  EXPECT_FLOAT_EQ(skirt->painterManager->BrushScale(), 0.6f) << "no slider reads as 0.5";
  auto* slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
  slider->SetValue(1);
  skirt->slPainterSize = slider;
  page->SetBrushScale();
  EXPECT_FLOAT_EQ(skirt->painterManager->BrushScale(), 1.0f);
  EXPECT_FLOAT_EQ(page->doodlingStatistics->BrushInfo.brushScale, 1.0f);
}

TEST_F(CanvasTouchTest, NothingPaintsUntilTheSelectedPensAssetsAreLoaded) {
  MakeTouchPage({{"skirt"}});
  static_cast<TouchPage*>(page)->itemLoaded = false;
  // Unlike a stroke that fails the colour test, one made before loading is done adds no step
  // either.
  Stroke(30, 30);
  EXPECT_FALSE(Painted(page->painterCanvasList[0].Get(), 30, 30));
  EXPECT_TRUE(page->stepNodeList.empty());
}

}  // namespace
}  // namespace doodling_test
