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
using game_run::Picture;
using game_run::PixelsIn;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = game_run::DemoScript(kMossfold, "bedroom_toys");
const fs::path kAgain = game_run::DemoScript(kMossfold, "bedroom_toys_again");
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

engine::PngCodec::Image Shot(const fs::path& folder, const std::string& name) {
  std::optional<engine::PngCodec::Image> image = Picture(folder / (name + ".png"));
  EXPECT_TRUE(image) << name;
  return image ? *image : engine::PngCodec::Image{};
}

game_run::GameRun Play(const fs::path& home, const fs::path& script, const std::string& shots) {
  game_run::GameRun run = game_run::RunScript(kMossfold, home, home / shots, script);
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "[SkeletonJson]", "no component type", "cannot be read from content",
                                       "cannot be made"}));
  return run;
}

// One run of the demo, then the next start; each toy's part of the run is checked on its shots.
TEST(BedroomToysDemoTest, TheTissuesRemoverClockHorseBirdCandleAndQuiltPlayAndTheDollSleepsOnNextTime) {
  const fs::path home = game_run::FreshHome(kScratch / "bedroom_toys_demo");
  const game_run::GameRun first = Play(home, kDemo, "shots");
  ASSERT_EQ(first.status, 0) << first.log;
  const fs::path shots = home / "shots";
  auto shot = [&shots](const std::string& name) { return Shot(shots, name); };
  const engine::PngCodec::Image before = shot("bedroom_toys");
  ASSERT_GT(before.width, 0);
  {
    SCOPED_TRACE("a tissue out and back");
    const engine::PngCodec::Image out = shot("tissue_out"), back = shot("tissue_back");
    EXPECT_GT(ChangedIn(before, out, kCarriedTissue), 400) << "the dry tissue shows in the child's hand";
    EXPECT_LT(ChangedIn(before, back, kCarriedTissue), 20) << "and is gone from there once put back";
    EXPECT_LT(ChangedIn(before, back, kTissueBox), 20) << "inside the box it is not seen";
  }
  {
    SCOPED_TRACE("a tissue wetted by the remover and put back");
    const engine::PngCodec::Image dry = shot("tissue_floor"), wet = shot("wet"), back = shot("wet_back");
    EXPECT_EQ(PixelsIn(dry, kTissueOnTheFloor, {kDrop}), 0) << "dry on the floor";
    EXPECT_GT(PixelsIn(wet, kTissueOnTheFloor, {kDrop}), 20) << "wet after the remover was held over it";
    EXPECT_LT(ChangedIn(before, back, kTissueOnTheFloor), 20) << "gone from the floor";
    EXPECT_LT(ChangedIn(before, back, kTissueBox), 20) << "and unseen in the box, dry again";
  }
  {
    SCOPED_TRACE("the remover over the face");
    EXPECT_EQ(PixelsIn(before, kAboveTheFace, {kDrop}), 0);
    EXPECT_GT(PixelsIn(shot("remover"), kAboveTheFace, {kDrop}), 20)
        << "a drop falls from the bottle's nozzle";
    EXPECT_EQ(PixelsIn(shot("remover_after"), kAboveTheFace, {kDrop}), 0)
        << "no drop once the bottle is let go";
  }
  {
    SCOPED_TRACE("the clock tapped");
    const engine::PngCodec::Image turning = shot("clock"), done = shot("clock_after");
    EXPECT_GT(ChangedIn(before, turning, kClock), 200) << "the hands started again from twelve";
    EXPECT_GT(ChangedIn(turning, done, kClock), 200) << "and went on turning";
    const engine::PngCodec::Image again = shot("clock_again");
    EXPECT_GT(ChangedIn(done, again, kClock), 200) << "the second tap starts them again";
    EXPECT_LT(ChangedIn(turning, again, kClock), 100) << "from twelve, as the first did";
    EXPECT_NE(first.log.find("\"v2\":\"" + std::string(kClockTrackId) + "\""), std::string::npos)
        << "the tap is reported";
  }
  {
    SCOPED_TRACE("the horse");
    const engine::PngCodec::Image rocking = shot("horse"), still = shot("horse_after");
    EXPECT_GT(ChangedIn(rocking, still, kRockers), 200) << "tilted on its rockers, then at rest";
    EXPECT_GT(PixelsIn(still, kOnTheHorse, {kDress}), 200) << "the doll stays on the horse";
  }
  {
    SCOPED_TRACE("the bird");
    EXPECT_GT(PixelsIn(shot("bird"), kCarriedBird, {kWing}),
              2 * PixelsIn(before, kCarriedBird, {kWing}) + 100)
        << "wings spread";
  }
  EXPECT_GT(PixelsIn(before, kFlame, {kFlameOrange}), 100) << "the candle burns";
  {
    SCOPED_TRACE("the quilt");
    EXPECT_LT(PixelsIn(shot("in_bed"), kBedUnderTheQuilt, {kQuilt}), 50)
        << "the quilt lies folded at the foot";
    EXPECT_GT(PixelsIn(shot("tucked"), kBedUnderTheQuilt, {kQuilt}), 1000) << "the quilt is over her";
    EXPECT_LT(PixelsIn(shot("quilt_open"), kBedUnderTheQuilt, {kQuilt}), 50) << "folded back again";
  }

  const game_run::GameRun second = Play(home, kAgain, "again_shots");
  ASSERT_EQ(second.status, 0) << second.log;
  const engine::PngCodec::Image again = Shot(home / "again_shots", "again");
  EXPECT_GT(PixelsIn(again, kInBed, {kDress}), 200) << "the doll is still in the bed";
  EXPECT_LT(ChangedIn(before, again, kTissueBox), 20) << "the tissues are in their box";
}

}  // namespace
