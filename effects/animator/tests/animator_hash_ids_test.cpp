/*
 * Checks the table of hashed animator names and the helpers that look clips up by name. The table
 * is reached through one accessor, which takes a table already in the scene or makes one on an
 * object of its own. The clip helpers search the controller's clip list, so the results depend on
 * the clips and not on the states or layers.
 */
#include "effects/animator/animator_hash_ids.h"

#include "effects/animator/animator_utilities.h"
#include "effects/animator/tests/animator_fixture.h"
#include "engine/core/object.h"

namespace {

using namespace animator_test;

// Parameters are hashed by their bare name, states by layer name, a dot and state name. A renamed
// layer therefore changes the ids of all its states.
TEST_F(AnimatorTest, TheIdsHashTheParameterNamesAndTheFullStatePaths) {
  const AnimatorHashIDs& ids = *AnimatorHashIDs::instance();
  struct Case {
    int id;
    const char* text;
  };
  const Case cases[] = {
      {ids.handLTakingBool, "isHandLTaking"},   {ids.handRTakingBool, "isHandRTaking"},
      {ids.sittingBool, "isSitting"},           {ids.eyesMiniBool, "isEyesMini"},
      {ids.mouthInt, "mouthEnumInt"},           {ids.bodyInt, "aniBodyNum"},
      {ids.handLFloat, "handLBlendFloat"},      {ids.handRFloat, "handRBlendFloat"},
      {ids.aniInFloat, "aniInFloat"},           {ids.idleState, "Body Layer.aniIdle"},
      {ids.bodyInState, "Body Layer.aniIn"},    {ids.show001State, "Body Layer.aniShow001"},
      {ids.show002State, "Body Layer.aniShow002"}, {ids.show003State, "Body Layer.aniShow003"},
      {ids.dance001State, "Body Layer.aniDance001"}, {ids.dance002State, "Body Layer.aniDance002"},
      {ids.dance003State, "Body Layer.aniDance003"}, {ids.dance004State, "Body Layer.aniDance004"},
      {ids.flyState, "Body Layer.aniFly"},      {ids.dragState, "Body Layer.aniDrag"},
      {ids.handRTakeState, "R Layer.aniRTake"}, {ids.handLTakeState, "L Layer.aniLTake"},
      {ids.sitState, "Leg Layer.aniSit"},       {ids.eyesMiniState, "Eye Layer.aniEyesMini"},
      {ids.eatState, "Mouth Layer.aniEat"},     {ids.smileState, "Mouth Layer.aniSmile"},
      {ids.sleepState, "Mouth Layer.aniSleep"},
  };
  // Nine parameters and eighteen states make 27; the count stops a row from being dropped
  // unnoticed. A new id needs a row here and a new count.
  ASSERT_EQ(std::size(cases), 27u);
  for (const Case& c : cases) EXPECT_EQ(c.id, Animator::StringToHash(c.text)) << c.text;
}

// The second call must give the same pointer, so callers may ask each time without making further
// objects.
TEST_F(AnimatorTest, TheTableIsMadeOnceAndSurvivesOnItsOwnObject) {
  AnimatorHashIDs* ids = AnimatorHashIDs::instance();
  EXPECT_EQ(ids->gameObject()->Name(), AnimatorHashIDs::kObjectName);
  EXPECT_EQ(AnimatorHashIDs::instance(), ids);
}

// The lookup by name shows that no second object was made beside the placed one.
TEST_F(AnimatorTest, AnExistingTableIsTakenAndNoObjectIsMade) {
  auto* placed = GameObject::Create("Characters")->AddComponent<AnimatorHashIDs>();
  EXPECT_EQ(AnimatorHashIDs::instance(), placed);
  EXPECT_EQ(GameObject::Find(AnimatorHashIDs::kObjectName), nullptr);
}

TEST_F(AnimatorTest, ClipsAreCountedAndTimedByName) {
  // Two clips are both called "aniEat" with different lengths, so that counting and taking the
  // first can be told apart.
  Animator* shows = MakeAnimator(Controller({{"aniIdle", 2.0f, false, {}}, {"aniShow001", 1.0f, false, {}}, {"aniShow002", 1.5f, false, {}},
                                             {"aniShow003", 0.5f, false, {}}, {"aniEat", 0.75f, false, {}}, {"aniEat", 3.0f, false, {}}},
                                            {Layer("Body Layer", {State("aniIdle")})}));
  Animator* none = MakeAnimator(Controller({}, {Layer("Body Layer", {})}));
  struct Case {
    Animator* animator;
    const char* stem;
    int count;
  };
  // A stem matches longer names: "aniShow00" and "aniShow" both find the three shows. Case
  // matters, so "AniShow00" finds none, and a controller without clips gives 0.
  for (const Case& c : {Case{shows, "aniShow00", 3}, Case{shows, "aniShow", 3}, Case{shows, "AniShow00", 0},
                        Case{shows, "aniEat", 2}, Case{none, "aniShow00", 0}}) {
    EXPECT_EQ(AnimatorUtilities::GetStateNameCount(c.animator, 0, c.stem), c.count) << c.stem;
    // The controller has a single layer, so index 3 does not exist in it and must still give the
    // same count.
    EXPECT_EQ(AnimatorUtilities::GetStateNameCount(c.animator, 3, c.stem), c.count) << "the layer has no effect";
  }
  EXPECT_FLOAT_EQ(AnimatorUtilities::GetLengthByName(shows, "aniShow002"), 1.5f);
  EXPECT_FLOAT_EQ(AnimatorUtilities::GetLengthByName(shows, "aniEat"), 0.75f) << "the first of the name";
  EXPECT_FLOAT_EQ(AnimatorUtilities::GetLengthByName(shows, "AniEat"), 0.0f) << "case counts";
  EXPECT_FLOAT_EQ(AnimatorUtilities::GetLengthByName(shows, "aniShow"), 0.0f) << "the whole name";
  EXPECT_FLOAT_EQ(AnimatorUtilities::GetLengthByName(none, "aniEat"), 0.0f);
  // A null animator is allowed and counts as having no clips.
  EXPECT_EQ(AnimatorUtilities::GetStateNameCount(nullptr, 0, "aniShow"), 0);
}

}  // namespace
