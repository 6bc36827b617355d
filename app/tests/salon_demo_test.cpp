// The hair salon's toys as a child sees them: two stickers on the booth's stage, a photo taken
// with its picture file written, the photo framed on the wall; the dog combed, washed under the
// shower on its hose, blown fluffy, dressed with a bow and fed until it leaves droppings; a card
// taken from the holder, which offers another at once; the billboard's pictures taking turns; the
// next run finds the framed photo, the fluffy dog with its bow, the droppings and the taken card.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Count;
using Image = engine::PngCodec::Image;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

// The booth's first background, its sky, and the combed dog's coat.
bool Sky(engine::Color32 c) { return c.r > 135 && c.r < 165 && c.g > 195 && c.g < 218 && c.b > 228; }
bool CombedCoat(engine::Color32 c) { return c.r > 210 && c.g > 160 && c.g < 192 && c.b > 105 && c.b < 135; }
bool WhiteCoat(engine::Color32 c) { return c.r > 244 && c.g > 244 && c.b > 240; }
bool FluffyCoat(engine::Color32 c) { return c.r > 236 && c.g > 188 && c.g < 212 && c.b > 208 && c.b < 232; }
bool Near(engine::Color32 c, int r, int g, int b) { return std::abs(c.r - r) < 8 && std::abs(c.g - g) < 8 && std::abs(c.b - b) < 8; }
bool Hose(engine::Color32 c) { return Near(c, 140, 153, 173); }
bool Bow(engine::Color32 c) { return Near(c, 236, 84, 140); }
// The stickers' strong colours, apart from the stage's pale sky, hills and sun.
bool Vivid(engine::Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 100; }

int InFrame(const Image& image) { return Count(image, -0.95f, 0.25f, -0.25f, 0.75f, Sky); }
// The left side of the booth's first frame round the stage, gold (the second is pink).
int GoldBoothFrame(const Image& image) {
  return Count(image, -3.0f, -0.55f, -2.84f, 0.1f, [](engine::Color32 c) { return c.r > 210 && c.g > 160 && c.g < 205 && c.b > 40 && c.b < 120; });
}
int CoatOf(const Image& image, bool (*coat)(engine::Color32)) { return Count(image, 0.25f, -1.45f, 1.1f, -0.85f, coat); }
// Between the shower's bracket and the dog, where the hose hangs while the head is out.
int HoseOf(const Image& image) { return Count(image, 0.6f, -0.9f, 1.3f, 0.5f, Hose); }
int BowOf(const Image& image) { return Count(image, 0.8f, -0.9f, 1.2f, -0.55f, Bow); }
// Behind the dog, where its droppings land; the bowl's biscuits; a card on the floor left of the
// dog and the card waiting in the holder on the wall.
int DroppingsOf(const Image& image) { return Count(image, -0.05f, -1.62f, 0.35f, -1.35f, [](engine::Color32 c) { return Near(c, 120, 80, 46); }); }
int BiscuitsOf(const Image& image) { return Count(image, -0.85f, -1.6f, -0.05f, -1.2f, [](engine::Color32 c) { return Near(c, 222, 170, 96); }); }
bool CardWhite(engine::Color32 c) { return Near(c, 252, 252, 250); }
int CardOnFloor(const Image& image) { return Count(image, -0.65f, -0.85f, -0.25f, -0.55f, CardWhite); }
int CardInHolder(const Image& image) { return Count(image, 0.2f, 0.5f, 0.5f, 0.72f, CardWhite); }
// Which of the billboard's three pictures shows, by its ground's colour; 0 when none does.
int Advert(const Image& image) {
  const int counts[3] = {Count(image, 1.45f, 0.45f, 2.25f, 0.95f, [](engine::Color32 c) { return Near(c, 200, 236, 250); }),
                         Count(image, 1.45f, 0.45f, 2.25f, 0.95f, [](engine::Color32 c) { return Near(c, 252, 240, 200); }),
                         Count(image, 1.45f, 0.45f, 2.25f, 0.95f, [](engine::Color32 c) { return Near(c, 220, 246, 214); })};
  for (int n = 0; n < 3; ++n)
    if (counts[n] > 300) return n + 1;
  return 0;
}

size_t Photos(const fs::path& folder) {
  size_t n = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".png") ++n;
  return n;
}

TEST(SalonDemoTest, ABoothPhotoIsTakenAndFramedAndTheDogIsGroomedAndDressedAndBothAreKept) {
  const game_run::Demo demo(kMossfold, kScratch / "salon_demo");
  const game_run::GameRun run = demo.Play("salon", "shots", {"unknown component type", "[Json] reference", "CreateObject failed",
                                                             "could not be made", "names no content path",
                                                             "cannot add to a sequence"});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P154"), std::string::npos) << run.log;

  Image before, stickers, pink, framed, combed;
  ASSERT_TRUE(demo.Pictures("shots", {{"salon_toys", before}, {"booth_stickers", stickers}, {"booth_frame", pink},
                                      {"photo_framed", framed}, {"dog_combed", combed}}));
  const auto onStage = [](const Image& image) { return Count(image, -2.85f, -0.45f, -1.75f, 0.25f, Vivid); };
  EXPECT_GT(onStage(stickers), onStage(before) + 20) << "two stickers on the stage";
  EXPECT_GT(GoldBoothFrame(before), 60) << "the booth's first frame is gold";
  EXPECT_LT(GoldBoothFrame(pink), 15) << "the cord gives the stage its next frame";
  EXPECT_EQ(Photos(demo.home() / "data/Mossfold/P154"), 1u) << "the photo's picture file";
  EXPECT_LT(InFrame(before), 100) << "the frame is empty at first";
  EXPECT_GT(InFrame(framed), 200) << "the photo shows in the frame";
  EXPECT_GT(CoatOf(before, WhiteCoat), 600) << "the dog's clean white coat";
  EXPECT_LT(CoatOf(before, CombedCoat), 100);
  EXPECT_GT(CoatOf(combed, CombedCoat), 600) << "the combed coat";

  Image showered, washed, blown, dressed, fed, card, tapped;
  ASSERT_TRUE(demo.Pictures("shots", {{"dog_showered", showered}, {"dog_washed", washed}, {"dog_blown", blown},
                                      {"dog_dressed", dressed}, {"dog_fed", fed}, {"card_taken", card}, {"billboard", tapped}}));
  EXPECT_LT(HoseOf(before), 100) << "the shower's head rests in its bracket";
  EXPECT_GT(HoseOf(showered), HoseOf(before) + 150) << "the hose follows the head down to the dog";
  EXPECT_LT(HoseOf(washed), 100) << "the head is home again";
  EXPECT_GT(CoatOf(washed, WhiteCoat), 600) << "the shower washed the coat clean";
  EXPECT_LT(CoatOf(washed, CombedCoat), 100);
  EXPECT_GT(CoatOf(blown, FluffyCoat), 600) << "the blower's fluffy coat";
  EXPECT_LT(BowOf(blown), 10) << "the bow still lies on its shelf";
  EXPECT_GT(BowOf(dressed), 30) << "the bow on the dog's head";
  EXPECT_LT(DroppingsOf(dressed), 5) << "no droppings before the meals";
  EXPECT_GT(DroppingsOf(fed), 20) << "droppings after the second meal";
  EXPECT_LT(BiscuitsOf(fed), BiscuitsOf(dressed) * 4 / 5) << "two biscuits eaten from the bowl";
  EXPECT_LT(CardOnFloor(fed), 10) << "no card on the floor yet";
  EXPECT_GT(CardOnFloor(card), 60) << "the card taken lies on the floor";
  EXPECT_GT(CardInHolder(card), 40) << "another card waits in the holder";
  // The billboard's pictures take turns on their own and at a tap: over the run it shows more than one.
  std::set<int> adverts;
  for (const Image* image : {&before, &stickers, &framed, &combed, &washed, &blown, &dressed, &fed, &card, &tapped})
    adverts.insert(Advert(*image));
  adverts.erase(0);
  EXPECT_GE(adverts.size(), 2u) << "the billboard's pictures change";
  EXPECT_NE(Advert(tapped), 0) << "the billboard shows a picture";

  const game_run::GameRun again = demo.Play("salon_again", "again");
  ASSERT_EQ(again.status, 0) << again.log;
  Image kept;
  ASSERT_TRUE(demo.Pictures("again", {{"salon_again", kept}}));
  EXPECT_GT(InFrame(kept), 200) << "the photo is still framed";
  EXPECT_LT(GoldBoothFrame(kept), 15) << "the booth keeps the frame chosen";
  EXPECT_GT(CoatOf(kept, FluffyCoat), 600) << "the dog keeps its fluffy coat";
  EXPECT_GT(BowOf(kept), 30) << "and its bow";
  EXPECT_GT(DroppingsOf(kept), 20) << "the droppings are still there";
  EXPECT_GT(CardOnFloor(kept), 60) << "the taken card lies where it was left";
  EXPECT_GT(CardInHolder(kept), 40) << "the holder shows its card";
}

}  // namespace
