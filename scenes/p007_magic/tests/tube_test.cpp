// The skin-colour tubes: their colour from the table, their liquid's surface, their saving, and
// painting a doll's skin.

#include <clocale>

#include "scenes/p007_magic/tests/magic_fixture.h"
#include "state/sandbox_extensions.h"

namespace magic_test {
namespace {

class TubeTest : public MagicFixture {};

TEST_F(TubeTest, ATubeTakesItsColourFromTheTableByTheIdInItsName) {
  struct Case {
    const char* name;
    bool fromTable;
    Color color;
  };
  // What the template's liquid and effect look like before a tube colours them. A tube without a
  // usable row must leave both alone.
  const Color kTemplateLiquid(0.2f, 0.2f, 0.2f, 1);
  const Color kTemplateEffect(0.9f, 0.9f, 0.9f, 1);
  const Case cases[] = {
      {"SkinColorTube_P007_003", true, Color(1, 128.0f / 255.0f, 0, 1)},
      {"SkinColorTube_P007_004", true, Color(0, 0, 1, 1)},  // full-width parentheses
      {"SkinColorTube_P007_999", false, {}},               // no row
      {"SkinColorTube_P007_007", false, {}},               // a row without four numbers counts as none
  };
  for (const Case& c : cases) {
    CustumActionSkinColorTube* tube = Tube(c.name);
    auto* liquid = ObjOf(tube)->GetComponentInChildren<DrinkData>();
    if (c.fromTable) {
      ExpectColor(tube->tubeSkinColor, c.color, c.name);
      ExpectColor(liquid->currentcolor, c.color, c.name);
      // The surface colour is derived from the liquid's colour and has no entry of its own in the
      // table.
      ExpectColor(liquid->sufacecolor, CustumActionSkinColorTube::SetSurfaceColor(c.color), c.name);
      ExpectColor(tube->particleSystem->main().startColor, c.color, c.name);
    } else {
      // Opaque black is the tube's own colour as long as no row has given it another.
      ExpectColor(tube->tubeSkinColor, Color(0, 0, 0, 1), c.name);
      ExpectColor(liquid->currentcolor, kTemplateLiquid, c.name);
      ExpectColor(tube->particleSystem->main().startColor, kTemplateEffect, c.name);
    }
  }
}

TEST_F(TubeTest, ARevertTubeLeavesItsLiquidAsTheTemplateHasIt) {
  P007ColorMixTemplate row;
  // The key has just the first three letters of the name's ending "Revert", and the row is still
  // found.
  row.key = "Rev";
  row.color = "255,255,255,255";
  std::vector<P007ColorMixTemplate> rows = ColorRows();
  rows.push_back(row);
  // The table is loaded anew before the tube is made, because the tube picks up its colour while
  // it is being set up. The usual rows go in again along with the new one.
  P007ColorMixTemplateByte::ReloadByBytes(P007ColorMixTemplateByte::ToBytes(rows), "");
  CustumActionSkinColorTube* tube = Tube("SkinColorTube_P007_Revert");
  ExpectColor(tube->tubeSkinColor, Color::White());
  ExpectColor(tube->particleSystem->main().startColor, Color::White());
  ExpectColor(ObjOf(tube)->GetComponentInChildren<DrinkData>()->currentcolor, Color(0.2f, 0.2f, 0.2f, 1));
}

// The largest channel grows by 0.15 and the others keep their proportion to it: for (0.5, 0.25,
// 0.25) the factor is 0.65 / 0.5 = 1.3, which gives 0.325 for the smaller two. White goes past 1
// to 1.15, black has no proportion to keep and turns an even 0.15, and alpha comes out as 1
// whatever it was.
TEST(TubeSurfaceTest, TheSurfaceIsTheColourWithItsValueRaisedUnclamped) {
  struct Case {
    Color in, out;
  };
  for (const Case& c : {Case{Color(0.5f, 0.25f, 0.25f, 1), Color(0.65f, 0.325f, 0.325f, 1)},
                        Case{Color::White(), Color(1.15f, 1.15f, 1.15f, 1)},
                        Case{Color(0.2f, 0.4f, 0.0f, 0.3f), Color(0.275f, 0.55f, 0.0f, 1)},
                        Case{Color(0, 0, 0, 1), Color(0.15f, 0.15f, 0.15f, 1)}})
    ExpectColor(CustumActionSkinColorTube::SetSurfaceColor(c.in), c.out);
}

class TubeSavingTest : public MagicFixture {
 protected:
  // A tube the pot made in another colour, as the pot leaves it.
  CustumActionSkinColorTube* MadeTube(const Color& color) {
    SandboxObject* obj = Make(TubePath("SkinColorTube_P007_012").c_str(), {4, 0});
    auto* tube = obj->GetComponent<CustumActionSkinColorTube>();
    tube->tubeSkinColor = color;
    tube->isOriginalTube = false;
    // Both fields must be set before this call: the saving test reads the record straight
    // afterwards without calling Serialize, so the record is written here.
    CustumActionSkinColorTube::ChangeLiquidColor(color, *tube, true, true);
    return tube;
  }
  // The key is the fixed prefix plus `suffix`. The result of the read is dropped, so a missing
  // entry and one without text look the same to the caller.
  static std::string Saved(SandboxObject* obj, const char* suffix) {
    std::string text;
    Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), std::string("Body_SkinColorTubeSerialization") + suffix, text);
    return text;
  }
};

TEST_F(TubeSavingTest, AMadeTubeSavesItsColourAndThatThePotMadeIt) {
  // German writes 0,5 for 0.5. Commas also separate the four channels, so a text that followed the
  // locale could not be split into its numbers again.
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    const char* was = std::setlocale(LC_ALL, locale);
    CustumActionSkinColorTube* tube = MadeTube(Color(0.5f, 0.25f, 1, 1));
    SandboxObject* obj = ObjOf(tube);
    EXPECT_EQ(Saved(obj, "_tubeColor"), "RGBA(0.500, 0.250, 1.000, 1.000)") << locale;
    // Starts as the opposite of what is expected, so that a read which fills in nothing cannot
    // pass for a saved false.
    bool origin = true;
    EXPECT_TRUE(Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), "Body_SkinColorTubeSerialization_tubeOrigin", origin));
    EXPECT_FALSE(origin);
    if (was == nullptr) break;  // the locale is not installed here; the C run has shown the rule
  }
  // The locale holds for the whole process and would reach later tests. The loop has only EXPECT
  // checks, which do not leave the test, so this line runs even after a failure.
  std::setlocale(LC_ALL, "C");
}

// The colour can be found again from the name and the table, so neither the colour nor the origin
// is put in the record.
TEST_F(TubeSavingTest, ATemplateTubeWithItsTableColourSavesNoColour) {
  CustumActionSkinColorTube* tube = Tube("SkinColorTube_P007_003");
  tube->Serialize();
  EXPECT_EQ(Saved(ObjOf(tube), "_tubeColor"), "");
  bool origin = true;
  EXPECT_FALSE(Sandbox::Extensions::GetExtraData(ObjOf(tube)->objectSerializeInfo(),
                                                 "Body_SkinColorTubeSerialization_tubeOrigin", origin));
}

TEST_F(TubeSavingTest, AMadeTubeComesBackInItsSavedColour) {
  // These channels are exact at three decimals, so the saved text gives them back without
  // rounding.
  MadeTube(Color(0.5f, 0.25f, 1, 1));
  Leave();
  Relaunch();
  // The start-up, the colour table and the templates are set up again after the relaunch, and all
  // of it has to stand before Restore brings the saved tube back.
  PartyStartUp::Run();
  MagicStartUp::Run();
  P007ColorMixTemplateByte::ReloadByBytes(P007ColorMixTemplateByte::ToBytes(ColorRows()), "");
  for (int n = 1; n <= 20; ++n) {
    const std::string name = "SkinColorTube_P007_" + TubeNumber(n);
    templates[TubePath(name)] = TubeTemplate(name);
  }
  Enter(PageNumber::P102);
  Restore();
  std::vector<CustumActionSkinColorTube*> made = MadeTubes();
  // Exactly one: the saved tube is neither lost nor doubled on the way.
  ASSERT_EQ(made.size(), 1u);
  CustumActionSkinColorTube* tube = made.front();
  ExpectColor(tube->tubeSkinColor, Color(0.5f, 0.25f, 1, 1));
  ExpectColor(tube->particleSystem->main().startColor, Color(0.5f, 0.25f, 1, 1));
  auto* liquid = ObjOf(tube)->GetComponentInChildren<DrinkData>();
  ExpectColor(liquid->currentcolor, Color(0.5f, 0.25f, 1, 1));
  ExpectColor(liquid->sufacecolor, CustumActionSkinColorTube::SetSurfaceColor(Color(0.5f, 0.25f, 1, 1)));
}

// Two numbers, or four parts of which one is no number, give no colour at all instead of a
// half-filled one. Spaces around a number do no harm.
TEST(TubeColourTextTest, ASavedColourWithoutFourNumbersIsRefused) {
  engine::LogCapture log;
  EXPECT_FALSE(SkinColorTubeSerialization::ParseColorText("RGBA(0.5, 0.25)"));
  EXPECT_FALSE(SkinColorTubeSerialization::ParseColorText("RGBA(0.5, x, 1, 1)"));
  std::optional<Color> read = SkinColorTubeSerialization::ParseColorText("RGBA( 0.500 ,0.250, 1.000, 1.000)");
  ASSERT_TRUE(read);
  ExpectColor(*read, Color(0.5f, 0.25f, 1, 1));
}

class TubeOnDollTest : public MagicFixture {};

TEST_F(TubeOnDollTest, ATubePaintsTheDollsSkinUnlessItHasThatColourAlready) {
  Doll doll = MakeDoll();
  CustumActionSkinColorTube* tube = Tube("SkinColorTube_P007_003");
  SandboxObject* obj = ObjOf(tube);
  tube->EnterCustomActionContact(doll.head, obj, nullptr);
  ASSERT_EQ(doll.body().changes.size(), 1u);
  ExpectColor(doll.body().changes[0].color, Color(1, 128.0f / 255.0f, 0, 1));
  EXPECT_EQ(doll.body().changes[0].saturation, 4.0f);
  EXPECT_TRUE(doll.body().changes[0].saved);
  EXPECT_EQ(Interacts(), (std::vector<Lines>{{"P102", "2", obj->path(), doll.obj->path()}}));
  EXPECT_EQ(Plays("P007Magic_change"), 1);
  ASSERT_EQ(Spawns("Particles/Prefabs/P007Magic/P007_ChangeSkinColor.prefab"), 1);
  // The effect hangs on the doll's own node, not on the tube that set it off.
  EXPECT_EQ(spawned.back().parent.Get(), doll.nodes->beChildPar.Get());
  EXPECT_EQ(spawned.back().sortGroup, 999);
  EXPECT_TRUE(spawned.back().autoDestroy);
  // The tilt takes time, so the angle is read only after 0.2 seconds.
  Run(0.2f);
  EXPECT_NEAR(obj->transform()->LocalEulerAngles().z, 70.0f, 1e-3f) << "it tilts to pour";

  // The contact is ended first, so the second one is a fresh contact and only the equal colour can
  // be what stops it.
  tube->EndCustomActionContact(doll.head, obj, nullptr);
  tube->EnterCustomActionContact(doll.head, obj, nullptr);
  EXPECT_EQ(doll.body().changes.size(), 1u) << "the same colour does nothing";
  EXPECT_EQ(Interacts().size(), 1u);
  EXPECT_EQ(Plays("P007Magic_change"), 1);
}

TEST_F(TubeOnDollTest, ATubeLeavingTheHeadTiltsBackToItsDragAngleOrUpright) {
  Doll doll = MakeDoll();
  CustumActionSkinColorTube* tube = Tube("SkinColorTube_P007_003");
  SandboxObject* obj = ObjOf(tube);
  // The second pass begins with the tube at the 15 degrees the first one left it at, so reading 0
  // shows that it really turned upright.
  for (bool dragging : {true, false}) {
    tube->isDragging = dragging;
    tube->EnterCustomActionContact(doll.head, obj, nullptr);
    Run(0.2f);
    tube->EndCustomActionContact(doll.head, obj, nullptr);
    Run(0.2f);
    EXPECT_NEAR(obj->transform()->LocalEulerAngles().z, dragging ? 15.0f : 0.0f, 1e-3f) << dragging;
  }
}

TEST_F(TubeOnDollTest, ARevertTubeGivesBackTheOutfitsSkinUnlessTheDollHasIt) {
  Doll doll = MakeDoll();
  CustumActionSkinColorTube* tube = Tube("SkinColorTube_P007_Revert");
  const Color outfit(1, 224.0f / 255.0f, 189.0f / 255.0f, 1);
  tube->EnterCustomActionContact(doll.head, ObjOf(tube), nullptr);
  ASSERT_EQ(doll.body().changes.size(), 1u);
  ExpectColor(doll.body().changes[0].color, outfit);
  // Giving back the outfit's skin uses a saturation of 1.5, where a coloured tube uses 4.
  EXPECT_EQ(doll.body().changes[0].saturation, 1.5f);
  // No contact end in between here: the doll's colour alone decides that nothing happens.
  tube->EnterCustomActionContact(doll.head, ObjOf(tube), nullptr);
  EXPECT_EQ(doll.body().changes.size(), 1u) << "already at the outfit's colour";
  EXPECT_EQ(Plays("P007Magic_change"), 1);
}

TEST_F(TubeOnDollTest, OnlyTheDollsHeadIsPainted) {
  Doll doll = MakeDoll();
  CustumActionSkinColorTube* tube = Tube("SkinColorTube_P007_003");
  // The main slot belongs to the same doll, so it is the slot touched that is refused and not the
  // doll.
  tube->EnterCustomActionContact(doll.obj->mainSlot(), ObjOf(tube), nullptr);
  EXPECT_TRUE(doll.body().changes.empty());
  EXPECT_TRUE(Interacts().empty());
}

}  // namespace
}  // namespace magic_test
