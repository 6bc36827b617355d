/*
 * Plays the number gate from opening to validation: three target digits are shown as words, digits
 * are entered through OnNumClick, and the outcome is read from the slots, the recorded sounds and
 * `validations`. A seeded random source and hand-stepped frames make each run repeatable. The gate
 * is built from a JSON template that the fixture writes as a resource, under a canvas it creates.
 * ParentGate sits in front of it and runs an action at once or only after the gate is passed, as
 * the settings say.
 */
#include "panels/parent_control.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "foundation/random_source.h"
#include "foundation/setting_reader.h"
#include "panels/tests/panel_fixture.h"
#include "panels/toolkit/event_trigger_listener.h"

using engine::GameObject;
using Lines = std::vector<std::string>;

namespace {

// Indexed by digit. The text table and the expected caption are both built from it, so they cannot
// drift apart.
const char* kDigitWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

class ParentControlTest : public panels_test::PanelTest {
 protected:
  ParentControlTest() : random(7) {
    std::string table = "PARENT_VERIFY=Ask a grown-up|||请家长\nNUM_CONTINUE=Tap the numbers|||点数字\n";
    for (int d = 0; d <= 9; ++d) table += "NUM_" + std::to_string(d) + "=" + kDigitWords[d] + "|||" + std::to_string(d) + "\n";
    words = table;
    // Replaces the loader of the base fixture so that the settings are served too. It reads
    // `settings` through `this` at each load, so a test can change them later.
    FoundationHost::SetTextResourceLoader([this](std::string_view name) -> std::optional<std::string> {
      if (name == "words") return words;
      if (name == "SettingAsset") return settings;
      return std::nullopt;
    });
    // Reset after the new loader is in place, so the words are read through it.
    I18N::Reset();
    I18N::SetTargetLang(engine::SystemLanguage::English);
    SettingReader::Release();
    // The template names its components by type, so the types must be registered before a gate is
    // built from it.
    engine::RegisterUiComponents();
    host.WriteResource("ParentControlL.json", panels_test::GateTemplate());
    ParentControlScript::SetRandomSource(&random);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  ~ParentControlTest() override {
    // The script was given a pointer to the member `random`, so it must let go before that member
    // is destroyed.
    ParentControlScript::SetRandomSource(nullptr);
    SettingReader::Release();
  }

  // Waits out the opening and then drops its sounds, so a test sees only those it caused. Each
  // verdict is pushed to `validations`, so its length tells how often the callback ran.
  ParentControlScript* OpenGate() {
    ParentControlScript* gate = ParentControlManager::Show(true, [this](bool passed) {
      validations.push_back(passed);
    });
    host.StepSeconds(1.0f);
    sounds.played.clear();
    return gate;
  }
  static void Enter(ParentControlScript* gate, std::array<int, 3> digits) {
    for (int d : digits) gate->OnNumClick(d);
  }
  static std::string Slots(const ParentControlScript* gate) {
    std::string shown;
    for (const auto& slot : gate->displayText) shown += "[" + slot->text + "]";
    return shown;
  }

  RandomSource random;
  GameObject* canvas = nullptr;
  std::vector<bool> validations;
  std::string settings = "{}";
};

TEST_F(ParentControlTest, ShowsTheSeededDigitsAsWordsWithEmptySlots) {
  ParentControlScript* gate = OpenGate();
  ASSERT_NE(gate, nullptr);
  const std::array<int, 3> target = gate->targetNums;
  EXPECT_EQ(gate->targetTexts->text, std::string(kDigitWords[target[0]]) + "     " + kDigitWords[target[1]] + "     " +
                                         kDigitWords[target[2]]);
  EXPECT_EQ(gate->title1->text, "Ask a grown-up");
  EXPECT_EQ(Slots(gate), "[ ][ ][ ]");
  EXPECT_EQ(gate->numBtns.size(), 10u);
  // The same seed draws the same digits.
  random.Seed(7);
  EXPECT_EQ(gate->GenerateNums(), target);
}

TEST_F(ParentControlTest, TheRightOrderClosesTheGateAndValidatesOnce) {
  ParentControlScript* gate = OpenGate();
  engine::Ref<GameObject> go(gate->gameObject());
  Enter(gate, gate->targetNums);
  // The two waits bracket the close: at 0.4 seconds the gate is still there and nothing is
  // validated, by 0.6 it is gone.
  host.StepSeconds(0.4f);
  EXPECT_TRUE(go);
  EXPECT_TRUE(validations.empty());
  host.StepSeconds(0.2f);
  EXPECT_FALSE(go);
  EXPECT_EQ(validations, std::vector<bool>{true});
  EXPECT_EQ(sounds.played, (Lines{"CommonUI_Button", "CommonUI_Button", "CommonUI_Button", "CommonUI_Close",
                                  "CommonUI_Award"}));
}

TEST_F(ParentControlTest, AWrongOrderShakesClearsTheSlotsAndKeepsTheTarget) {
  ParentControlScript* gate = OpenGate();
  std::array<int, 3> target = gate->targetNums;
  // The modulo keeps the digit in 0..9 and still different from the target: 3 becomes 4, 9 becomes
  // 0.
  std::array<int, 3> wrong = {(target[0] + 1) % 10, target[1], target[2]};
  Enter(gate, wrong);
  EXPECT_NE(Slots(gate), "[ ][ ][ ]");
  host.StepSeconds(0.25f);
  EXPECT_EQ(Slots(gate), "[ ][ ][ ]");
  // -1 marks an empty slot, since 0 is a digit that can be entered.
  EXPECT_EQ(gate->displayNums, (std::array<int, 3>{-1, -1, -1}));
  EXPECT_EQ(gate->targetNums, target);
  EXPECT_EQ(sounds.played.back(), "CommonUI_Wrong");
  EXPECT_TRUE(validations.empty());
  // Still open, and the right digits now pass.
  Enter(gate, target);
  host.StepSeconds(0.6f);
  EXPECT_EQ(validations, std::vector<bool>{true});
}

TEST_F(ParentControlTest, TheCloseButtonClosesWithoutValidating) {
  ParentControlScript* gate = OpenGate();
  engine::Ref<GameObject> go(gate->gameObject());
  auto data = std::make_shared<engine::PointerEventData>(nullptr);
  EventTriggerListener::Get(gate->closeBtn->gameObject())->OnPointerClick(*data);
  host.StepSeconds(0.5f);
  EXPECT_FALSE(go);
  // Closing does not call the callback at all, not even with false.
  EXPECT_TRUE(validations.empty());
}

TEST_F(ParentControlTest, OutwardLinksWaitForTheGateOnlyWhenParentControlIsOn) {
  int opened = 0;
  // With parent control off the action runs inside Guard and the result is null. A gate that
  // cannot be shown also gives null but runs nothing, so null alone does not tell the two apart.
  EXPECT_EQ(ParentGate::Guard([&] { ++opened; }), nullptr);
  EXPECT_EQ(opened, 1);

  settings = R"({"IsParentControlEnable": true})";
  // The settings read by the first Guard are kept, so the new JSON counts only after a release.
  SettingReader::Release();
  ParentControlScript* gate = ParentGate::Guard([&] { ++opened; });
  ASSERT_NE(gate, nullptr);
  host.StepSeconds(1.0f);
  EXPECT_EQ(opened, 1);
  std::array<int, 3> target = gate->targetNums;
  Enter(gate, {(target[0] + 1) % 10, target[1], target[2]});
  // Lets the shake end and the slots clear before the right digits go in.
  host.StepSeconds(0.5f);
  EXPECT_EQ(opened, 1);
  Enter(gate, target);
  host.StepSeconds(0.6f);
  EXPECT_EQ(opened, 2);
}

TEST_F(ParentControlTest, AGateThatCannotBeShownOpensNothing) {
  settings = R"({"IsParentControlEnable": true})";
  SettingReader::Release();
  int opened = 0;
  EXPECT_EQ(ParentControlManager::Show(false, nullptr), nullptr);  // no portrait template
  // Without a canvas the gate cannot be shown, and the guarded action must then stay unrun
  // although parent control is on.
  engine::Object::DestroyImmediate(canvas);
  EXPECT_EQ(ParentGate::Guard([&] { ++opened; }), nullptr);
  EXPECT_EQ(opened, 0);
}

}  // namespace
