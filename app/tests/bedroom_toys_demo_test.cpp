// The bedroom's small toys as a child plays with them on the bedroom's second screen: a tissue
// pulled out of its box shows, put back it is gone into the box again; the make-up remover held
// over the doll's face lets its drop fall until it is let go, and held over a tissue wets it,
// which put back is unseen in the box again; the clock tapped twice turns its hands from twelve
// each time; the horse rocks with the doll put on it; the toy bird spreads its wings while
// carried; the candle burns; the doll put to bed is tucked in by a tap on the quilt and let up by
// another; on the next start she is still in the bed and the tissues in their box.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::ChangedIn;
using game_run::PixelsIn;
using Image = engine::PngCodec::Image;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
// What the clock's taps are reported as (its template's TrackID).
constexpr const char* kClockTrackId = "P003BedRoom_Clock";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// Places on the 1280 x 720 screen (left, top, right, bottom).
constexpr int kCarriedTissue[] = {320, 370, 400, 430};
constexpr int kTissueBox[] = {200, 540, 320, 660};
constexpr int kTissueOnTheFloor[] = {300, 500, 360, 560};
constexpr int kAboveTheFace[] = {480, 400, 580, 560};
constexpr int kClock[] = {280, 170, 380, 270};
constexpr int kRockers[] = {610, 600, 790, 660};
constexpr int kOnTheHorse[] = {640, 420, 760, 540};
constexpr int kCarriedBird[] = {800, 380, 920, 480};
constexpr int kFlame[] = {895, 510, 945, 580};
constexpr int kBedUnderTheQuilt[] = {1040, 530, 1160, 590};
constexpr int kInBed[] = {1020, 400, 1120, 520};

const engine::Color32 kDrop(80, 150, 225, 255);
const engine::Color32 kDress(240, 112, 150, 255);
const engine::Color32 kWing(120, 205, 170, 255);
const engine::Color32 kFlameOrange(255, 150, 60, 255);
const engine::Color32 kQuilt(176, 140, 230, 255);

// One run of the demo, then the next start; each toy's part of the run is checked on its shots.
TEST(BedroomToysDemoTest, TheTissuesRemoverClockHorseBirdCandleAndQuiltPlayAndTheDollSleepsOnNextTime) {
  const game_run::Demo demo(kMossfold, kScratch / "bedroom_toys_demo");
  const game_run::GameRun first = demo.Play("bedroom_toys", "shots", game_run::kContentFaults);
  ASSERT_EQ(first.status, 0) << first.log;
  Image before;
  ASSERT_TRUE(demo.Pictures("shots", {{"bedroom_toys", before}}));
  {
    SCOPED_TRACE("a tissue out and back");
    Image out, back;
    ASSERT_TRUE(demo.Pictures("shots", {{"tissue_out", out}, {"tissue_back", back}}));
    EXPECT_GT(ChangedIn(before, out, kCarriedTissue), 400) << "the dry tissue shows in the child's hand";
    EXPECT_LT(ChangedIn(before, back, kCarriedTissue), 20) << "and is gone from there once put back";
    EXPECT_LT(ChangedIn(before, back, kTissueBox), 20) << "inside the box it is not seen";
  }
  {
    SCOPED_TRACE("a tissue wetted by the remover and put back");
    Image dry, wet, back;
    ASSERT_TRUE(demo.Pictures("shots", {{"tissue_floor", dry}, {"wet", wet}, {"wet_back", back}}));
    EXPECT_EQ(PixelsIn(dry, kTissueOnTheFloor, {kDrop}), 0) << "dry on the floor";
    EXPECT_GT(PixelsIn(wet, kTissueOnTheFloor, {kDrop}), 20) << "wet after the remover was held over it";
    EXPECT_LT(ChangedIn(before, back, kTissueOnTheFloor), 20) << "gone from the floor";
    EXPECT_LT(ChangedIn(before, back, kTissueBox), 20) << "and unseen in the box, dry again";
  }
  {
    SCOPED_TRACE("the remover over the face");
    Image held, letGo;
    ASSERT_TRUE(demo.Pictures("shots", {{"remover", held}, {"remover_after", letGo}}));
    EXPECT_EQ(PixelsIn(before, kAboveTheFace, {kDrop}), 0);
    EXPECT_GT(PixelsIn(held, kAboveTheFace, {kDrop}), 20) << "a drop falls from the bottle's nozzle";
    EXPECT_EQ(PixelsIn(letGo, kAboveTheFace, {kDrop}), 0) << "no drop once the bottle is let go";
  }
  {
    SCOPED_TRACE("the clock tapped");
    Image turning, done, again;
    ASSERT_TRUE(demo.Pictures("shots", {{"clock", turning}, {"clock_after", done}, {"clock_again", again}}));
    EXPECT_GT(ChangedIn(before, turning, kClock), 200) << "the hands started again from twelve";
    EXPECT_GT(ChangedIn(turning, done, kClock), 200) << "and went on turning";
    EXPECT_GT(ChangedIn(done, again, kClock), 200) << "the second tap starts them again";
    EXPECT_LT(ChangedIn(turning, again, kClock), 100) << "from twelve, as the first did";
    EXPECT_NE(first.log.find("\"v2\":\"" + std::string(kClockTrackId) + "\""), std::string::npos)
        << "the tap is reported";
  }
  {
    SCOPED_TRACE("the horse");
    Image rocking, still;
    ASSERT_TRUE(demo.Pictures("shots", {{"horse", rocking}, {"horse_after", still}}));
    EXPECT_GT(ChangedIn(rocking, still, kRockers), 200) << "tilted on its rockers, then at rest";
    EXPECT_GT(PixelsIn(still, kOnTheHorse, {kDress}), 200) << "the doll stays on the horse";
  }
  {
    SCOPED_TRACE("the bird");
    Image carried;
    ASSERT_TRUE(demo.Pictures("shots", {{"bird", carried}}));
    EXPECT_GT(PixelsIn(carried, kCarriedBird, {kWing}), 2 * PixelsIn(before, kCarriedBird, {kWing}) + 100) << "wings spread";
  }
  EXPECT_GT(PixelsIn(before, kFlame, {kFlameOrange}), 100) << "the candle burns";
  {
    SCOPED_TRACE("the quilt");
    Image inBed, tucked, open;
    ASSERT_TRUE(demo.Pictures("shots", {{"in_bed", inBed}, {"tucked", tucked}, {"quilt_open", open}}));
    EXPECT_LT(PixelsIn(inBed, kBedUnderTheQuilt, {kQuilt}), 50) << "the quilt lies folded at the foot";
    EXPECT_GT(PixelsIn(tucked, kBedUnderTheQuilt, {kQuilt}), 1000) << "the quilt is over her";
    EXPECT_LT(PixelsIn(open, kBedUnderTheQuilt, {kQuilt}), 50) << "folded back again";
  }

  const game_run::GameRun second = demo.Play("bedroom_toys_again", "again_shots", game_run::kContentFaults);
  ASSERT_EQ(second.status, 0) << second.log;
  Image again;
  ASSERT_TRUE(demo.Pictures("again_shots", {{"again", again}}));
  EXPECT_GT(PixelsIn(again, kInBed, {kDress}), 200) << "the doll is still in the bed";
  EXPECT_LT(ChangedIn(before, again, kTissueBox), 20) << "the tissues are in their box";
}

}  // namespace
