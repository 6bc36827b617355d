// The gift shop's post box and dresses as a child sees them: the duck let go on the post box is
// posted and gone behind the closed door, a tap on the door shows it inside, and a tap on the top
// makes the pigeon on the roof hop as it flaps; the orange dress
// given to the doll figure dresses her in orange and drops beside her in her old blue suit, and
// stays there (it does not fall back onto her and swap again); put on the dress form, which holds
// the pink dress, that dress makes the form blue and drops off pink. On the next run the figure
// still wears orange, the form still shows blue, and the door, closed again, opens on the posted
// duck.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tests/game_run.h"

namespace {

namespace fs = std::filesystem;
using game_run::Count;
using Image = engine::PngCodec::Image;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

template <int R, int G, int B>
bool Is(engine::Color32 c) {
  return std::abs(c.r - R) <= 12 && std::abs(c.g - G) <= 12 && std::abs(c.b - B) <= 12;
}
// The duck's yellow, told from the gold of the post box's door label.
bool DuckYellow(engine::Color32 c) { return c.r > 240 && c.g > 203 && c.g < 217 && c.b < 66; }
constexpr auto kPink = Is<240, 120, 170>;
constexpr auto kBlue = Is<90, 160, 236>;
constexpr auto kOrange = Is<250, 160, 60>;

// World boxes: the post box's compartment, where the duck stood on the floor, the doll figure's
// dress, the shelf beside her where her old dress drops, and the dress form.
int InPostBox(const Image& image) { return Count(image, -0.75f, 0.02f, -0.15f, 0.44f, DuckYellow); }
int OnFloor(const Image& image) { return Count(image, -1.95f, -1.5f, -1.45f, -0.9f, DuckYellow); }
template <class F>
int OnFigure(const Image& image, F colour) { return Count(image, -2.42f, -0.54f, -2.18f, -0.26f, colour); }
template <class F>
int BesideFigure(const Image& image, F colour) { return Count(image, -2.05f, -0.6f, -1.75f, -0.3f, colour); }
// Just above the resting pigeon's head, where it hops to as it flaps.
int AbovePigeon(const Image& image) { return Count(image, -0.26f, 1.55f, -0.12f, 1.62f, Is<168, 176, 196>); }
template <class F>
int OnForm(const Image& image, F colour) { return Count(image, -2.95f, -0.4f, -2.75f, -0.17f, colour); }

TEST(GiftPostDemoTest, TheDuckIsPostedTheFigureSwapsSuitsAndTheNextRunKeepsThem) {
  const game_run::Demo demo(kMossfold, kScratch / "gift_post_demo");
  const game_run::GameRun run = demo.Play("gift_post", "shots", {"unknown component type", "names no object of the template",
                                                                 "CreateObject failed", "Cast target behaviour is null",
                                                                 "does not exist"});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("page flow: P100 -> P102 -> P101 -> P153"), std::string::npos) << run.log;

  Image shop, posted, opened, pigeon, dressed, form;
  ASSERT_TRUE(demo.Pictures("shots", {{"gift_post_shop", shop}, {"gift_post_posted", posted}, {"gift_post_opened", opened},
                                      {"gift_post_pigeon", pigeon}, {"gift_post_dressed", dressed}, {"gift_post_form", form}}));
  EXPECT_GT(OnFloor(shop), 80) << "the duck stands on the floor";
  EXPECT_EQ(InPostBox(shop), 0);
  EXPECT_EQ(OnFloor(posted), 0) << "the duck is posted";
  EXPECT_EQ(InPostBox(posted), 0) << "behind the closed door";
  EXPECT_GT(InPostBox(opened), 80) << "the open door shows it inside";
  EXPECT_EQ(AbovePigeon(opened), 0);
  EXPECT_GT(AbovePigeon(pigeon), 5) << "a tap on the top makes the pigeon hop";

  EXPECT_GT(OnForm(shop, kPink), 40) << "the form shows the pink dress it holds";
  EXPECT_GT(OnFigure(shop, kBlue), 40) << "the figure comes in blue";
  EXPECT_GT(BesideFigure(shop, kOrange), 40) << "the orange dress lies on the shelf";
  EXPECT_GT(OnFigure(dressed, kOrange), 40) << "the figure puts on the orange suit";
  EXPECT_LT(OnFigure(dressed, kBlue), 10);
  EXPECT_GT(BesideFigure(dressed, kBlue), 40) << "the dress drops beside her in her old blue suit";
  EXPECT_LT(BesideFigure(dressed, kOrange), 10);
  EXPECT_GT(OnForm(form, kBlue), 40) << "the form shows the blue dress";
  EXPECT_LT(BesideFigure(form, kBlue), 10) << "the blue dress went onto the form";

  const game_run::GameRun again = demo.Play("gift_post_again", "shots_again");
  ASSERT_EQ(again.status, 0) << again.log;
  Image found, kept;
  ASSERT_TRUE(demo.Pictures("shots_again", {{"gift_post_again", found}, {"gift_post_kept", kept}}));
  EXPECT_GT(OnFigure(found, kOrange), 40) << "the figure keeps her new suit";
  EXPECT_GT(OnForm(found, kBlue), 40) << "the form still shows the blue dress";
  EXPECT_EQ(InPostBox(found), 0) << "the door is closed at every start";
  EXPECT_GT(InPostBox(kept), 80) << "the posted duck is still inside";
}

}  // namespace
