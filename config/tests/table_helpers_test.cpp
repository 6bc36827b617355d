/*
 * Checks the helpers that sit on the config rows: key and picture names, text columns parsed into
 * numbers, colours, vectors and lists, and lookups that fall back to another row. A helper that
 * needs one row is called on a local struct. A lookup by key reads a loaded table, so its test
 * first turns rows into bytes with ToBytes and hands them to ReloadByBytes. The captured log is
 * checked beside the answer, which tells a quiet fallback from one that must report itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_tables.h"
#include "config/pet_deco_tables.h"
#include "config_test_support.h"

using TableHelpersTest = ConfigTablesTest;

TEST(DollTableKeys, IndexesAreThreeDigits) {
  EXPECT_EQ(DressOutfitTemplate::NpcKey(7), "Npc007");
  EXPECT_EQ(DressOutfitTemplate::NpcKey(123), "Npc123");
  // A negative index loses its sign before it is padded, so -12 gives "012" and not "-12".
  EXPECT_EQ(HairstyleTemplate::Key(-12), "012");
  EXPECT_EQ(HairstyleTemplate::Key(98), "098");
  EXPECT_EQ(HiddenSlotsTemplate::Key("skirt", 7), "skirt_007");
  EXPECT_EQ(NpcEmojiTemplate::PictureName(3, "g_mouthS"), "cloth003_g_mouthS");
}

TEST(DressOutfitTemplate, ReadsItsTextColumns) {
  // This test has no fixture, so it captures the log itself, and does so before the first helper
  // runs so that the counts below include it.
  engine::LogCapture log;
  DressOutfitTemplate row;
  row.key = "Npc001";
  row.Face = 4;
  row.HairColor = "12";
  row.Type = "mermaid";
  row.Body = "adult";
  EXPECT_TRUE(row.IsMermaid());
  EXPECT_TRUE(row.IsAdult());
  EXPECT_EQ(row.FacePicture(), "cloth004_face");
  EXPECT_EQ(row.HairColorIndex(), 12);
  // The gender is matched by case: "Male" and an empty text both get an empty voice, and neither
  // counts as an error.
  const std::pair<const char*, const char*> voices[] = {
      {"male", "VO_MaleHappy"}, {"female", "VO_FemaleHappy"}, {"Male", ""}, {"", ""}};
  for (auto [gender, voice] : voices) {
    row.Gender = gender;
    EXPECT_EQ(row.HappyVoice(), voice) << gender;
  }
  // Checked before the bad colour is set, because from there on an error is expected.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // Text that is no number reads as 0, and the message names the row by its key so the cell can be
  // found in the table.
  row.HairColor = "brown";
  EXPECT_EQ(row.HairColorIndex(), 0);
  EXPECT_TRUE(log.Contains("Npc001: HairColor \"brown\" is not a whole number"));
}

TEST(NpcEmojiTemplate, KeepAndNoseRules) {
  NpcEmojiTemplate row;
  row.Element0 = "a";
  row.Element10 = "true";
  EXPECT_EQ(row.Element(0), "a");
  // Comparing addresses shows that Element hands out the field itself and not a copy; an index
  // past 10 answers an empty text instead.
  EXPECT_EQ(&row.Element(10), &row.Element10);
  EXPECT_EQ(row.Element(11), "");
  EXPECT_TRUE(NpcEmojiTemplate::KeepsPicture("keep"));
  EXPECT_TRUE(NpcEmojiTemplate::KeepsPicture(""));
  EXPECT_FALSE(NpcEmojiTemplate::KeepsPicture("g_mouthS"));
  // The nose moves when Element9 names a picture and Element10 is "true". Changing either one, as
  // the next steps do in turn, turns it off.
  row.Element9 = "n1";
  EXPECT_TRUE(row.MovesNose());
  row.Element9 = "keep";
  EXPECT_FALSE(row.MovesNose());
  row.Element9 = "n1";
  row.Element10 = "false";
  EXPECT_FALSE(row.MovesNose());
}

TEST_F(TableHelpersTest, AChannelWithoutARowFallsBackToOppo) {
  CommonTemplate google, oppo;
  google.key = "GOOGLE_PLAY";
  google.PACKAGE_NAME = "com.example.google";
  oppo.key = "OPPO";
  oppo.PACKAGE_NAME = "com.example.oppo";
  ASSERT_TRUE(CommonTemplateByte::ReloadByBytes(CommonTemplateByte::ToBytes(std::vector{google, oppo}), ""));
  EXPECT_EQ(CommonTemplateByte::GetChannelInfo("GOOGLE_PLAY").PACKAGE_NAME, "com.example.google");
  // The count has to come before the APP_STORE lookup, which answers with the OPPO row but logs
  // that the channel is missing.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(CommonTemplateByte::GetChannelInfo("APP_STORE").PACKAGE_NAME, "com.example.oppo");
  EXPECT_TRUE(log.Contains("Null [APP_STORE] channelInfo"));
}

// Both lookups miss here, first the channel and then OPPO, so two messages are expected and the
// caller still gets a row it can read.
TEST_F(TableHelpersTest, AChannelWithoutARowOrAnOppoRowGetsEmptyLinks) {
  ASSERT_TRUE(
      CommonTemplateByte::ReloadByBytes(CommonTemplateByte::ToBytes(std::vector<CommonTemplate>{}), ""));
  const CommonTemplate& row = CommonTemplateByte::GetChannelInfo("APP_STORE");
  EXPECT_EQ(row.RATE_URL, "");
  EXPECT_TRUE(log.Contains("Null [APP_STORE] channelInfo"));
  EXPECT_TRUE(log.Contains("no row \"OPPO\""));
}

TEST_F(TableHelpersTest, TheCurtainRowFallsBackToTheWelcomeLook) {
  std::vector<LoadingTemplate> rows(3);
  rows[0].key = "P100_001";
  rows[0].LoadingIcon = "welcome";
  rows[1].key = "P102_002";
  rows[1].LoadingIcon = "farm";
  rows[1].Default = "back";
  rows[1].ElementIcon = "cow|pig||back";
  // P102_001 stands after P102_002 on purpose, so the preload list below can show that file order
  // does not decide its order.
  rows[2].key = "P102_001";
  rows[2].LoadingIcon = "farm";
  rows[2].ElementIcon = "hen";
  ASSERT_TRUE(LoadingTemplateByte::ReloadByBytes(LoadingTemplateByte::ToBytes(rows), ""));

  EXPECT_EQ(LoadingTemplateByte::Key("P102", 2), "P102_002");
  // P100 keeps its first look whatever number is asked for: 3 still gives "P100_001".
  EXPECT_EQ(LoadingTemplateByte::Key("P100", 3), "P100_001");
  EXPECT_EQ(LoadingTemplateByte::GetCurtainRow("P102", 2).LoadingIcon, "farm");
  EXPECT_EQ(LoadingTemplateByte::GetCurtainRow("P100", 2).key, "P100_001");
  // P102 has looks 1 and 2 only, and P150 has none, so both requests end at the welcome row
  // without an error.
  EXPECT_EQ(LoadingTemplateByte::GetCurtainRow("P102", 3).key, "P100_001");
  EXPECT_EQ(LoadingTemplateByte::GetCurtainRow("P150", 1).key, "P100_001");
  // The empty piece between two bars is kept, so the pieces after it keep their positions.
  EXPECT_EQ(LoadingTemplateByte::Instance().Tem("P102_002")->ElementIcons(),
            (std::vector<std::string_view>{"cow", "pig", "", "back"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  const std::vector<std::string> pages = {"P100", "P102", "P150"};
  const std::string dir = "Contents/Loading/Textures/Icons/";
  // The order fits a walk by look number: P100_001 gives welcome, P102_001 gives farm and hen,
  // then P102_002 adds back, cow and pig. Repeated icons appear once, the empty piece gives no
  // path and P150 adds nothing.
  EXPECT_EQ(LoadingTemplateByte::PreloadIconPaths(pages),
            (std::vector<std::string>{dir + "welcome.dyn", dir + "farm.dyn", dir + "hen.dyn",
                                      dir + "back.dyn", dir + "cow.dyn", dir + "pig.dyn"}));
}

// With the welcome row gone too, the last resort is an empty row whose colour is the fallback one,
// and this time the miss is logged.
TEST_F(TableHelpersTest, WithoutAWelcomeLookTheCurtainGetsAnEmptyRow) {
  ASSERT_TRUE(
      LoadingTemplateByte::ReloadByBytes(LoadingTemplateByte::ToBytes(std::vector<LoadingTemplate>{}), ""));
  const LoadingTemplate& row = LoadingTemplateByte::GetCurtainRow("P102", 1);
  EXPECT_EQ(row.key, "");
  EXPECT_EQ(row.BackgroundColor(), kFallbackConfigColor);
  EXPECT_TRUE(log.Contains("no row \"P100_001\""));
}

// Loads both decoration tables with the same key "Hat" but different numbers, so an answer shows
// which table it came from.
class PetDecoTest : public ConfigTablesTest {
 protected:
  void SetUp() override {
    ConfigTablesTest::SetUp();
    PetKidDecoInfoTemplate kid;
    kid.key = "Hat";
    kid.Dog001 = "0.1,0.2|10|0.5,0.5";
    // This remark would parse as a placement. A lookup of "remark" that gives none therefore shows
    // that the name was refused, not that the text was bad.
    kid.remark = "1,1|1|1,1";
    PetGrownDecoInfoTemplate grown;
    grown.key = "Hat";
    grown.Dog001 = "1,2|20|1,1";
    grown.PetModel = "0,0|0|2,2";
    ASSERT_TRUE(
        PetKidDecoInfoTemplateByte::ReloadByBytes(PetKidDecoInfoTemplateByte::ToBytes(std::vector{kid}), ""));
    ASSERT_TRUE(PetGrownDecoInfoTemplateByte::ReloadByBytes(
        PetGrownDecoInfoTemplateByte::ToBytes(std::vector{grown}), ""));
  }
};

TEST_F(PetDecoTest, AChildLooksInTheKidTableAndOthersInTheGrownTable) {
  EXPECT_EQ(PetDecoTables::GetPlacement("Dog001", "Hat", true),
            (PetDecoPlacement{{0.1f, 0.2f}, 10, {0.5f, 0.5f}}));
  EXPECT_EQ(PetDecoTables::GetPlacement("Dog001", "Hat", false), (PetDecoPlacement{{1, 2}, 20, {1, 1}}));
  EXPECT_EQ(PetDecoTables::GetPlacement("PetModel", "Hat", false), (PetDecoPlacement{{0, 0}, 0, {2, 2}}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PetDecoTest, EmptyCellsAndNamesThatAreNotPetKindsGiveNone) {
  // "Cat001" was left empty in the Hat row, while the other names are not pet kinds. Both cases
  // answer nullopt quietly.
  for (const char* kind : {"Cat001", "Dog006", "key", "remark", ""}) {
    EXPECT_EQ(PetDecoTables::GetPlacement(kind, "Hat", true), std::nullopt) << kind;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // A decoration without a row is different: it also gives nullopt, but it is logged with the
  // table's name.
  EXPECT_EQ(PetDecoTables::GetPlacement("Dog001", "Bow", true), std::nullopt);
  EXPECT_TRUE(log.Contains("[PetKidDecoInfoTemplateByte] no row \"Bow\""));
}

TEST(P004DrinkMixTemplate, OnlyIngredientsWithATemplateArePartsOfTheMix) {
  P004DrinkMixTemplate row;
  row.Original001 = "t1";
  row.OriginalPath001 = "p1";
  row.Original002 = "t2";
  row.Original003 = "t3";
  row.OriginalPath003 = "p3";
  row.DrinkFinal = "tf";
  row.DrinkFinalPath = "pf";
  // The second ingredient has no path, so it is left out and p3 follows p1 directly. A part holds
  // the path first and the text of the Original column second.
  EXPECT_EQ(row.Parts(), (std::vector<DrinkMixPart>{{"p1", "t1"}, {"p3", "t3"}}));
  EXPECT_EQ(row.Product(), (DrinkMixPart{"pf", "tf"}));
}

TEST(DoodlingTemplate, DesignTexturesAndCodes) {
  DoodlingTemplate row;
  row.key = "007";
  row.linePicPath = "Contents/P008Doodling/Suits";
  row.linePicSavePath = "Suit007_";
  row.analyticsClass = 3;
  using T = DoodlingTemplate::DesignTexture;
  const std::string root = "Contents/P008Doodling/Suits/";
  // The path is the folder, the part, then the key and a name by kind: a mask puts TS before the
  // part, a line drawing puts xx after it, a board uses the part alone.
  EXPECT_EQ(row.DesignTexturePath("armL", T::Mask), root + "armL/007_TSarmL.dyn");
  EXPECT_EQ(row.DesignTexturePath("armR", T::LineDrawing), root + "armR/007_armRxx.dyn");
  EXPECT_EQ(row.DesignTexturePath("body", T::Board), root + "body/007_body.dyn");
  EXPECT_EQ(row.DesignTexturePath("skirt", T::Mask), root + "skirt/007_TSskirt.dyn");
  // A part the row does not know gets the bare folder back, without a slash or a file name.
  EXPECT_EQ(row.DesignTexturePath("hat", T::Mask), "Contents/P008Doodling/Suits");
  EXPECT_EQ(row.PatternCode(), "3_007");
  EXPECT_EQ(row.SavedSuitFolder(2), "Suit007_2");
}

TEST(PenTemplate, PenCodeAndTexts) {
  PenTemplate row;
  row.key = "701";
  row.sort = 12;
  row.analyticsClass = 4;
  row.penColors = "255,255,255,255";
  row.penTexturesDic = "Pens/";
  row.penTexturesName = "a|b";
  row.discrete = "0.5,1";
  EXPECT_EQ(row.PenCode(), "4_12_701");
  EXPECT_EQ(row.Colors(), (std::vector<ConfigColor>{{1, 1, 1, 1}}));
  // The folder text is joined to each piece as it stands, so the column has to bring its own
  // slash.
  EXPECT_EQ(row.StampTextures(), (std::vector<std::string>{"Pens/a", "Pens/b"}));
  EXPECT_EQ(row.ScatterRange(), (ConfigVector2{0.5f, 1}));
}

TEST_F(TableHelpersTest, ATubeFindsItsRowByItsObjectName) {
  P007ColorMixTemplate row;
  row.key = "003";
  // The brackets here are full-width ones, and the colour must still parse.
  row.color = "（255,0,0,255）";
  ASSERT_TRUE(
      P007ColorMixTemplateByte::ReloadByBytes(P007ColorMixTemplateByte::ToBytes(std::vector{row}), ""));
  // The id is the three characters after the last underscore; the " (2)" behind it is ignored, so
  // copies of one tube share a row.
  const P007ColorMixTemplate* found = P007ColorMixTemplateByte::TemByTubeName("SkinColorTube_P007_003 (2)");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Color(), (ConfigColor{1, 0, 0, 1}));
  // An id of the right length without a row gives null, and so does an id that is too short, but
  // the short one is logged.
  EXPECT_EQ(P007ColorMixTemplateByte::TemByTubeName("SkinColorTube_P007_004"), nullptr);
  EXPECT_EQ(P007ColorMixTemplateByte::TemByTubeName("SkinColorTube_P007_3"), nullptr);
  EXPECT_TRUE(log.Contains("a tube name needs a three-character id"));
}

TEST(BodyConfigTemplate, SkinColourColumnReadsAsAColour) {
  BodyConfigTemplate row;
  // The doubled comma does not count as a zero channel: green is 200 and blue 180.
  row.skinColor = "255,,200,180,255";
  EXPECT_EQ(row.SkinColor(), (ConfigColor{1, 200 / 255.0f, 180 / 255.0f, 1}));
}

TEST(PetInfoTemplate, OffsetsColumnGivesThreeGrades) {
  PetInfoTemplate row;
  row.offset = "0,1|2,3|4,5";
  EXPECT_EQ(row.Offsets()[2], (ConfigVector2{4, 5}));
}
