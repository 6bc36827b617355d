// A suit saved as the part canvases save it, dressed on a doll through the wear path: the doll's
// cloth deployer reads the index and the part pictures through the painted-suit source.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dolls/tests/dressing_fixture.h"
#include "engine/core/file_io.h"
#include "engine/render/png_codec.h"
#include "flow/launcher/qv_native.h"
#include "painting/doodling/doodling_data.h"

namespace {

class PaintedSuitDressingTest : public dolls_test::DressingTest {
 protected:
  PaintedSuitDressingTest() {
    DoodlingData::Release();
    DoodlingData::InstallServices();
  }
  ~PaintedSuitDressingTest() override {
    PaintedSuitSource::instance = nullptr;
    DoodlingData::Release();
    QVNative::ResetInstance();
  }

  // One part's icon file: a 32 x 32 picture of one colour.
  static void WriteIcon(const std::string& path, engine::Color32 colour) {
    std::vector<engine::Color32> pixels(32 * 32, colour);
    ASSERT_TRUE(engine::WriteFileAtomic(path, engine::PngCodec::Encode(pixels, 32, 32, true)));
  }
};

TEST_F(PaintedSuitDressingTest, ASavedSuitIsDressedWithItsOwnPictures) {
  DoodlingData* index = DoodlingData::Instance();
  const std::string folder = index->BasePath();
  DoodlingData::DoodlingDataInfo suit;
  suit.style = "002";
  for (const char* canvas : {"skirt", "body", "armL", "armR"})
    DoodlingData::SetPart(suit, canvas, folder, "Suit", 3, {10, 20}, {32, 32});
  WriteIcon(*suit.skirtPath, engine::Color32(200, 40, 40, 255));
  WriteIcon(*suit.bodyPath, engine::Color32(40, 200, 40, 255));
  WriteIcon(*suit.armLeftPath, engine::Color32(40, 40, 200, 255));
  WriteIcon(*suit.armRightPath, engine::Color32(40, 40, 200, 255));
  index->UpdateDoodlingDataInfo("3", suit);

  Doll d = MakeDoll();
  d.cloth()->ChangeCloth(3, true);
  EXPECT_TRUE(d.cloth()->DiySuit());
  EXPECT_EQ(d.cloth()->SuitIndex(), 3);
  EXPECT_EQ(d.switcher->SlotTextureName("TSskirt"), folder + "Suit3/Skirt_icon.png");
  EXPECT_EQ(d.switcher->SlotTextureName("TSbody"), folder + "Suit3/Body_icon.png");
  EXPECT_EQ(d.switcher->SlotTextureName("TSarmL"), folder + "Suit3/ArmL_icon.png");
  EXPECT_EQ(d.switcher->SlotTextureName("TSarmR"), folder + "Suit3/ArmR_icon.png");
  // The sitting skirt is the saved skirt's own picture.
  engine::Texture2D* sitting = d.cloth()->DiySitTexture();
  ASSERT_NE(sitting, nullptr);
  const std::vector<engine::Color32> pixels = sitting->GetPixels32();
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(pixels[pixels.size() / 2], engine::Color32(200, 40, 40, 255));
}

}  // namespace
