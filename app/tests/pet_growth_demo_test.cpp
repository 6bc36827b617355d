// The pet's demo as a child sees it: four taps hatch the egg under the table into a puppy, the
// bone dragged to its mouth is eaten while the bar over its head fills, and the puppy grows into a
// dog; the run reports the hatching and the growth, and the village's save holds the pet as an
// adult.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/game_run.h"
#include "app/tests/saved_records.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kPetDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/pet_growth.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;
constexpr const char* kPet = "Contents/P006PetRoom/Prefabs/Pet/Dog001/Dog001.prefab";

// The dogs' fur and their bellies.
bool Fur(engine::Color32 c) {
  return (c.r > 190 && c.g > 120 && c.g < 160 && c.b < 110) ||
         (c.r > 150 && c.r < 175 && c.g > 90 && c.g < 115 && c.b < 70) ||
         (c.r > 235 && c.g > 205 && c.g < 225 && c.b > 160 && c.b < 180);
}

TEST(PetGrowthDemoTest, FourTapsHatchTheEggAndTheBoneGrowsThePuppyIntoADog) {
  const fs::path home = kScratch / "pet_growth_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "cache");
  const game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kPetDemo);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(game_run::LogsNone(run, {"[Json]", "[SkeletonJson]", "[Atlas]", "no component type",
                                       "cannot be read from content", "cannot build the skeleton", "has no state"}));

  // Hatching, then growing up, each reported once.
  const size_t hatched = run.log.find(R"("$action":"getNPC")");
  ASSERT_NE(hatched, std::string::npos) << run.log;
  EXPECT_NE(run.log.find(R"("v1":"Pet:Dog001","v2":"2")", hatched), std::string::npos);
  const size_t grown = run.log.find(R"("v1":"Pet:Dog001","v2":"3")", hatched);
  EXPECT_NE(grown, std::string::npos);

  const fs::path saves = home / "data/Mossfold/game/ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes";
  EXPECT_EQ(saved_records::Entry(saved_records::Read(saves, true), kPet, "Dog001_PetBase_Dog001_petGrade"),
            2);
  EXPECT_EQ(saved_records::Entry(saved_records::Read(saves, true), kPet, "Dog001_PetBase_Dog001_petExp"), 0)
      << "growing keeps the experience saved before";

  // The grown dog's back fills the place above the puppy's back.
  std::optional<engine::PngCodec::Image> kid = Picture(home / "shots/kid.png");
  std::optional<engine::PngCodec::Image> adult = Picture(home / "shots/adult.png");
  ASSERT_TRUE(kid && adult);
  EXPECT_FALSE(Fur(AtScreen(*kid, 985, 607)));
  EXPECT_TRUE(Fur(AtScreen(*adult, 985, 607)));
  EXPECT_TRUE(Fur(AtScreen(*kid, 1010, 650))) << "the puppy";

  // While it eats, the bar above its head fills from the left; grown up, the bar is gone.
  std::optional<engine::PngCodec::Image> eating = Picture(home / "shots/eating.png");
  ASSERT_TRUE(eating);
  auto green = [](engine::Color32 c) { return c.g > 180 && c.r < 140 && c.b < 120; };
  EXPECT_TRUE(green(AtScreen(*eating, 975, 490)));
  EXPECT_FALSE(green(AtScreen(*adult, 975, 490)));
}

}  // namespace
