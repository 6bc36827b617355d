// The doll's look in its saved record: which entries the three savers write, and a doll restored
// from them in a fresh start-up without a new save and with one skeleton swap.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dolls/animator_manager.h"
#include "dolls/tests/npc_manager_fixture.h"
#include "engine/core/log.h"
#include "state/sandbox_extensions.h"

namespace dolls_test {
namespace {

using Sandbox::Extensions;

// Tests set a look on a rigged doll, run the savers through the manager or one at a time, and
// compare the record's entries by key and typed value. The helpers work straight on the object's
// ExtraDatas, so a test can inspect what a save wrote or plant a value for a restore to read.
// After each restore the tests step frames before they check the doll. The save counter, the log
// and the rebuild callback show what a restore did besides changing the look.
class LookSaversTest : public NpcManagerTest {
 protected:
  // Collects only keys that begin with "Main_"; rfind with position 0 tests the start of the key
  // and nothing further in. Null entries and entries without a key are skipped. The result is a
  // set, so write order doesn't matter and a key written twice would show once.
  static std::set<std::string> Keys(const SandboxObject* obj) {
    std::set<std::string> keys;
    for (const auto& entry : *obj->objectSerializeInfo().ExtraDatas)
      if (entry && entry->Key && entry->Key->rfind("Main_", 0) == 0) keys.insert(*entry->Key);
    return keys;
  }
  template <class T>
  static T Entry(const SandboxObject* obj, const std::string& key) {
    // EXPECT_TRUE doesn't stop the test, so the value is initialised: after a failed lookup the
    // caller gets 0, false or an empty string, not an indeterminate value.
    T value{};
    EXPECT_TRUE(Extensions::GetExtraData(obj->objectSerializeInfo(), key, value)) << key;
    return value;
  }
  // T is deduced from the argument, so callers wrap text in std::string; a bare literal would make
  // T a char array.
  template <class T>
  static void Put(SandboxObject* obj, const std::string& key, const T& value) {
    Extensions::UpdateExtraData(obj->objectSerializeInfo(), key, value);
  }
  void Settle(int frames = 8) { host.Step(frames); }
};

TEST_F(LookSaversTest, ADollWithHairZeroWritesNoHairStyle) {
  Rigged d = MakeRigged();
  d.cloth()->SetHairIndex(0);
  d.manager->Serialize();
  // Comparing the whole set catches an extra key as well as a missing one. Hairr and HairSp are
  // the two absent here, while the dye entry HairMatt is written even with hair 0.
  EXPECT_EQ(Keys(d.obj), (std::set<std::string>{"Main_MermaidSerialization_IsMermaid", "Main_ClothSerialization_HairMatt",
                                                "Main_AnimatorSerialization_Lipstickk",
                                                "Main_AnimatorSerialization_SkinParmm",
                                                "Main_AnimatorSerialization_SkinColorr",
                                                "Main_AnimatorSerialization_FxKeyy",
                                                "Main_AnimatorSerialization_IsAultt"}))
      << "hair 0 writes no hair style";
  EXPECT_EQ(Entry<std::string>(d.obj, "Main_AnimatorSerialization_FxKeyy"), "Default") << "the start-up's face";
  EXPECT_EQ(Entry<int32_t>(d.obj, "Main_AnimatorSerialization_Lipstickk"), -1) << "never given lipstick";
  EXPECT_FALSE(Entry<bool>(d.obj, "Main_MermaidSerialization_IsMermaid"));
}

TEST_F(LookSaversTest, ADollNeverColouredWritesNoColour) {
  Rigged d = MakeRigged("Npc001", false);
  // No frame has been stepped since this doll was made with false, so the saver runs with no
  // deployer to ask for a colour.
  d.manager->animatorSerialization.Serialize();
  EXPECT_EQ(Keys(d.obj).count("Main_AnimatorSerialization_SkinColorr"), 0u) << "before the deployers exist";
  // The row is replaced before the second doll is made, so that doll starts with the changed
  // BodyColor and its skin colour stays at the unset value.
  SetOutfitRows({[] {
    DressOutfitTemplate row = OutfitRow("Npc001");
    row.BodyColor = "missing";
    return row;
  }()});
  Rigged e = MakeRigged("Npc001", false);
  // cloth() is null until the deployers are built, so it is tested first. The loop gives up after
  // 20 frames without failing by itself.
  for (int i = 0; i < 20 && !(e.cloth() && e.cloth()->IsClothInitCompleted()); ++i) host.Step(1);
  host.Step(10);
  ASSERT_NE(e.face(), nullptr);
  EXPECT_EQ(e.face()->skinColor(), Sandbox::IAnimatorDeployer::kUnsetSkinColor);
  e.manager->animatorSerialization.Serialize();
  std::set<std::string> keys = Keys(e.obj);
  EXPECT_EQ(keys.count("Main_AnimatorSerialization_SkinColorr"), 0u);
  // The saturation is written even when the colour is not, so a record can hold one half of the
  // pair.
  EXPECT_EQ(keys.count("Main_AnimatorSerialization_SkinParmm"), 1u);
}

TEST_F(LookSaversTest, SkinColourTextAndItsParse) {
  EXPECT_EQ(AnimatorSerialization::SkinColorText({1, 0.8f, 0.6f, 1}), "RGBA(1.000, 0.800, 0.600, 1.000)");
  // Three decimals, rounded: 0.1234 becomes 0.123 and 0.0005 becomes 0.001, so a saved colour can
  // differ slightly from the one worn.
  EXPECT_EQ(AnimatorSerialization::SkinColorText({0.1234f, 0, 0.0005f, 0.5f}), "RGBA(0.123, 0.000, 0.001, 0.500)");
  struct Case {
    const char* text;
    bool parses;
    engine::Color colour;
  };
  // Spaces around a number are accepted and a fifth component is ignored. Three components, a
  // non-number, an empty field, or a number beyond float range such as 1e40 reject the whole text.
  const Case cases[] = {
      {"RGBA(1.000, 0.800, 0.600, 1.000)", true, {1, 0.8f, 0.6f, 1}},
      {"RGBA( 0.5 ,0.25,  1, 0 )", true, {0.5f, 0.25f, 1, 0}},
      {"RGBA(1.000, 0.800, 0.600, 1.000, 7)", true, {1, 0.8f, 0.6f, 1}},
      {"RGBA(1.000, 0.800, 0.600)", false, {}},
      {"RGBA(1,0,x,1)", false, {}},
      {"RGBA(1,,0,1)", false, {}},
      {"", false, {}},
      {"RGBA(1e40, 0, 0, 1)", false, {}},
  };
  for (const Case& c : cases) {
    // A new capture for each text keeps the count to that text: one warning if it is rejected,
    // none if it parses.
    engine::LogCapture log;
    std::optional<engine::Color> parsed = AnimatorSerialization::ParseSkinColor(c.text);
    ASSERT_EQ(parsed.has_value(), c.parses) << c.text;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.parses ? 0 : 1) << c.text;
    if (!parsed) continue;
    EXPECT_FLOAT_EQ(parsed->r, c.colour.r) << c.text;
    EXPECT_FLOAT_EQ(parsed->g, c.colour.g) << c.text;
    EXPECT_FLOAT_EQ(parsed->b, c.colour.b) << c.text;
    EXPECT_FLOAT_EQ(parsed->a, c.colour.a) << c.text;
  }
  // Alpha decides: red 0.1 with alpha 0 still counts as unset, while alpha 0.001 is enough to
  // count as set.
  EXPECT_TRUE(AnimatorSerialization::IsUnsetSkinColor({0.1f, 0, 0, 0}));
  EXPECT_FALSE(AnimatorSerialization::IsUnsetSkinColor({0.1f, 0, 0, 0.001f}));
}

TEST_F(LookSaversTest, SpecialHairKeepsItsVariantEntryAfterAPlainStyleWhichTheRestoreIgnores) {
  Rigged d = MakeRigged();
  d.cloth()->ChangeHair(85, false);
  d.cloth()->ChangeSpHair(85, 2, false);
  d.manager->clothSerialization.Serialize();
  EXPECT_EQ(Entry<int32_t>(d.obj, "Main_ClothSerialization_Hairr"), 85);
  EXPECT_EQ(Entry<int32_t>(d.obj, "Main_ClothSerialization_HairSp"), 2);
  // The second save overwrites Hairr, 85 to 12, but leaves HairSp at 2, so the record now pairs a
  // plain style with a stale variant.
  d.cloth()->ChangeHair(12, false);
  d.manager->clothSerialization.Serialize();
  EXPECT_EQ(Entry<int32_t>(d.obj, "Main_ClothSerialization_Hairr"), 12);
  EXPECT_EQ(Entry<int32_t>(d.obj, "Main_ClothSerialization_HairSp"), 2) << "an entry not written keeps its value";

  // Moves the doll off style 12 first; otherwise the check for 12 would pass even if the restore
  // did nothing.
  d.cloth()->ChangeHair(7, false);
  d.manager->clothSerialization.Deserialize();
  Settle();
  EXPECT_EQ(d.cloth()->HairIndex(), 12);
  EXPECT_EQ(d.cloth()->HairSpIndex(), 0) << "12 is no special style";
}

TEST_F(LookSaversTest, RestoringAppliesEachEntryWithoutSavingAndAMalformedColourRestoresNone) {
  Rigged d = MakeRigged();
  const engine::Color before = d.face()->skinColor();
  Put<int32_t>(d.obj, "Main_AnimatorSerialization_Lipstickk", -1);
  Put(d.obj, "Main_AnimatorSerialization_FxKeyy", std::string());
  // The saturation is planted too, so the pair is complete and only the malformed text can keep
  // the colour from being restored.
  Put(d.obj, "Main_AnimatorSerialization_SkinParmm", 0.3f);
  Put(d.obj, "Main_AnimatorSerialization_SkinColorr", std::string("RGBA(1.000; 0.800)"));
  Put(d.obj, "Main_ClothSerialization_HairMatt", int32_t{2});
  // Gives the doll a face other than Default, so finding Default afterwards proves the restore set
  // it.
  d.face()->DoFacialExpression("Angry", false, false, false, false, false, false);
  const int savesBefore = saves;
  engine::LogCapture log;
  d.manager->Deserialize();
  Settle();
  EXPECT_EQ(d.face()->FxKey(), "Default") << "an expression entry without text restores Default";
  EXPECT_EQ(d.face()->LipstickIndex(), -1);
  EXPECT_EQ(d.cloth()->HairMatIndex(), 2) << "a record without hair entries restores only the dye";
  EXPECT_EQ(d.face()->skinColor(), before) << "a malformed colour restores none";
  EXPECT_TRUE(log.Contains("RGBA(1.000; 0.800)"));
  EXPECT_EQ(saves, savesBefore);
}

TEST_F(LookSaversTest, AColourIsRestoredOnlyWithBothOfItsEntries) {
  Rigged d = MakeRigged();
  const engine::Color before = d.face()->skinColor();
  Put(d.obj, "Main_AnimatorSerialization_SkinColorr", std::string("RGBA(1.000, 0.800, 0.600, 1.000)"));
  d.manager->animatorSerialization.Deserialize();
  Settle();
  EXPECT_EQ(d.face()->skinColor(), before);
  // The colour entry is still in the record, so adding the saturation completes the pair for the
  // second restore.
  Put(d.obj, "Main_AnimatorSerialization_SkinParmm", 0.25f);
  d.manager->animatorSerialization.Deserialize();
  Settle();
  EXPECT_EQ(d.face()->skinColor(), (engine::Color{1, 0.8f, 0.6f, 1}));
  EXPECT_FLOAT_EQ(d.face()->saturationParm(), 0.25f);
}

TEST_F(LookSaversTest, AChangedDollWritesTheNineKeysAndComesBackSoWithoutASaveAndWithOneSwap) {
  // Declared outside the block so the record outlives the first doll.
  Sandbox::List<Sandbox::ExtraDataPtr> kept;
  {
    Rigged d = MakeRigged();
    d.cloth()->ChangeHair(85, false);
    d.cloth()->ChangeSpHair(85, 2, false);
    d.cloth()->ChangeMultiHairColor(2, false);
    d.face()->ChangeLipsColor(3, false);
    d.face()->ChangeSkinColor({1, 0.8f, 0.6f, 1}, 0.4f, false);
    d.face()->DoFacialExpression("Laughing", false, false, true, false, false, false);
    d.manager->sc.ChangeAdult(true, true);
    d.manager->sc.ChangeMermaid(false, true);
    // The change runs over several frames. Saving waits for its end so the record holds the
    // finished mermaid state; the assertion below catches a change that outlasts the 120 frames.
    for (int i = 0; i < 120 && d.manager->sc.isChanging; ++i) host.Step(1);
    ASSERT_TRUE(d.cloth()->IsMermaid());
    d.manager->Serialize();
    EXPECT_EQ(Keys(d.obj), (std::set<std::string>{
                               "Main_MermaidSerialization_IsMermaid", "Main_ClothSerialization_Hairr",
                               "Main_ClothSerialization_HairSp", "Main_ClothSerialization_HairMatt",
                               "Main_AnimatorSerialization_Lipstickk", "Main_AnimatorSerialization_SkinParmm",
                               "Main_AnimatorSerialization_SkinColorr", "Main_AnimatorSerialization_FxKeyy",
                               "Main_AnimatorSerialization_IsAultt"}));
    EXPECT_EQ(Entry<std::string>(d.obj, "Main_AnimatorSerialization_SkinColorr"), "RGBA(1.000, 0.800, 0.600, 1.000)");
    EXPECT_EQ(Entry<std::string>(d.obj, "Main_AnimatorSerialization_FxKeyy"), "Laughing");
    kept = d.obj->objectSerializeInfo().ExtraDatas;
    engine::Object::DestroyImmediate(d.obj->gameObject());
  }
  // Drops what the first doll's changes left behind, so the checks for silence at the end see only
  // the restored doll.
  sounds.played.clear();
  effects.clear();
  Rigged fresh = MakeRigged("Npc001", false);
  fresh.obj->objectSerializeInfo().ExtraDatas = kept;
  int rebuilds = 0;
  // Hooked up before the restore and the start, so a rebuild in either of them is counted too.
  fresh.renderer->OnRebuild.Add([&rebuilds](engine::SkeletonRenderer&) { ++rebuilds; });
  const int savesBefore = saves;
  // The record is read before Start, so the doll comes up with its saved look already requested.
  fresh.manager->Deserialize();
  Start(fresh);
  // isChanging alone could be false before the change has begun and end the wait at once, so the
  // loop also waits for the mermaid state.
  for (int i = 0; i < 200 && (fresh.manager->sc.isChanging || !fresh.cloth()->IsMermaid()); ++i) host.Step(1);
  // The extra frames give a late second rebuild, save or sound time to show up in the counts
  // below.
  host.Step(30);
  EXPECT_TRUE(fresh.cloth()->IsMermaid());
  EXPECT_EQ(rebuilds, 1) << "one swap";
  EXPECT_TRUE(fresh.generator->IsAdult());
  EXPECT_EQ(fresh.cloth()->HairIndex(), 85);
  EXPECT_EQ(fresh.cloth()->HairSpIndex(), 2);
  EXPECT_EQ(fresh.cloth()->HairMatIndex(), 2);
  EXPECT_EQ(fresh.face()->LipstickIndex(), 3);
  EXPECT_EQ(fresh.face()->skinColor(), (engine::Color{1, 0.8f, 0.6f, 1}));
  EXPECT_FLOAT_EQ(fresh.face()->saturationParm(), 0.4f);
  EXPECT_EQ(fresh.face()->FxKey(), "Laughing");
  EXPECT_EQ(saves, savesBefore) << "a restore saves nothing";
  EXPECT_TRUE(sounds.played.empty()) << "the restore path is silent";
  EXPECT_TRUE(effects.empty());
}

}  // namespace
}  // namespace dolls_test
