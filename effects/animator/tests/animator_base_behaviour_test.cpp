/*
 * Checks the hand blending that a state behaviour runs on the body layer: two boolean parameters
 * choose each hand's target, two float parameters move toward it, and those floats become the
 * weights of the hand layers. Each test builds a character, sets its parameters, steps the host
 * and reads floats and weights back.
 */
#include "effects/animator/animator_base_behaviour.h"

#include "effects/animator/tests/animator_fixture.h"

namespace {

using namespace animator_test;
using P = AnimatorControllerParameterType;

// A character whose body state carries the hand blending (and, in "aniIn", the entrance's half
// blend); its hand layers are layers 2 and 3.
class HandBlendTest : public AnimatorTest {
 protected:
  // The order of the layers matters, since the weights are read by index: left is 2 and right is
  // 3. Both hand layers hold a single state, so only their weights can change.
  Animator* Character(const char* bodyState = "aniIdle") {
    auto behaviours = std::vector<engine::StateBehaviourData>{{"AnimatorBaseBehaviour", Json::object()}};
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses and not text.
    if (std::string(bodyState) == "aniIn") behaviours.push_back({"AniInBehaviour", Json::object()});
    return MakeAnimator(Controller(
        {{"clip", 1.0f, true, {}}},
        {Layer("Body Layer", {State(bodyState, "clip", behaviours)}), Layer("Eye Layer", {State("aniEyes", "clip")}),
         Layer("L Layer", {State("aniLTake", "clip")}), Layer("R Layer", {State("aniRTake", "clip")})},
        {{"isHandLTaking", P::Bool}, {"isHandRTaking", P::Bool}, {"handLBlendFloat", P::Float},
         {"handRBlendFloat", P::Float}}));
  }
};

TEST_F(HandBlendTest, AHandThatTakesBlendsToOneAndSnapsAtTheEnd) {
  struct Case {
    bool taking;
    float from;
    bool snaps;
    float target;
  };
  // Values within 0.005 of the target must land on it in one step, while 0.5 must only come
  // closer.
  for (const Case& c : {Case{true, 0.995f, true, 1.0f}, Case{true, 0.5f, false, 1.0f}, Case{false, 0.005f, true, 0.0f},
                        Case{false, 0.5f, false, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << (c.taking ? "taking from " : "not taking from ") << c.from);
    Animator* a = Character();
    a->SetBool("isHandLTaking", c.taking);
    a->SetFloat("handLBlendFloat", c.from);
    a->SetBool("isHandRTaking", c.taking);
    a->SetFloat("handRBlendFloat", c.from);
    host.Step();
    for (const char* hand : {"handLBlendFloat", "handRBlendFloat"}) {
      const float now = a->GetFloat(hand);
      if (c.snaps) {
        EXPECT_EQ(now, c.target) << hand << " is set exactly";
      } else {
        EXPECT_NE(now, c.target) << hand;
        EXPECT_LT(std::abs(now - c.target), std::abs(c.from - c.target)) << hand << " moves toward its target";
      }
    }
  }
}

// With floats of 0.5 and 0.25 the first step gives exactly those weights, although the floats
// themselves have already moved on by the end of it.
TEST_F(HandBlendTest, TheHandLayersAreWeightedByTheFloatsReadBeforeTheUpdate) {
  Animator* a = Character();
  a->SetBool("isHandLTaking", true);
  a->SetFloat("handLBlendFloat", 0.5f);
  a->SetFloat("handRBlendFloat", 0.25f);
  host.Step();
  EXPECT_FLOAT_EQ(a->GetLayerWeight(2), 0.5f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(3), 0.25f);
  EXPECT_GT(a->GetFloat("handLBlendFloat"), 0.5f);
  EXPECT_LT(a->GetFloat("handRBlendFloat"), 0.25f);
  const float left = a->GetFloat("handLBlendFloat");
  host.Step();
  EXPECT_FLOAT_EQ(a->GetLayerWeight(2), left) << "one update behind";
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f) << "other layers are left alone";
}

// Taking would otherwise drive the left float toward 1; three steps show that it stays at one half
// and does not creep upward.
TEST_F(HandBlendTest, TheEntranceHoldsTheLeftHandAtOneHalf) {
  Animator* a = Character("aniIn");
  a->SetBool("isHandLTaking", true);
  host.Step(3);
  EXPECT_FLOAT_EQ(a->GetFloat("handLBlendFloat"), 0.5f);
}

}  // namespace
