/*
 * Drives RuntimeDebug, a switch that toggles when screen positions are pressed in a set order,
 * with simulated touches and mouse input. Each press needs frames to be noticed, so the tests
 * alternate input calls with host.Step and then look at currentInx, IsSomethingEnabled, the
 * recorded callback values and the log. The screen size is global and fixed for the fixture,
 * because targets and reach follow from it.
 */
#include "foundation/runtime_debug.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "engine/ui/input.h"
#include "foundation/runtime_debug_settings.h"
#include "foundation/time_setting_asset.h"

using engine::Input;
using engine::Vector2;
using Pos = CommandPosEnum;

namespace {

class RuntimeDebugTest : public ::testing::Test {
 protected:
  RuntimeDebugTest() {
    Input::Reset();
    // The width of 1000 gives the reach of 200 pixels that the distance cases below are built on.
    engine::Screen::SetResolution(1000, 600);
  }
  ~RuntimeDebugTest() override {
    Input::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  RuntimeDebug* Make(std::vector<Pos> sequence) {
    return RuntimeDebug::CreateRuntimeCommand("LogSwitcher", std::move(sequence),
                                              [this](bool on) { states.push_back(on); });
  }
  // One tap: the finger goes down for a frame and lifts in the next.
  void Tap(Vector2 at) {
    Input::TouchDown(0, at);
    host.Step();
    Input::TouchUp(0, at);
    host.Step();
  }

  engine::testing::TestHost host;
  engine::LogCapture log;
  std::vector<bool> states;
};

// The y axis points up, so the top edge is at 600 and the bottom edge at 0.
const Vector2 kLeftTop{0, 600};
const Vector2 kRightTop{1000, 600};
const Vector2 kRightBottom{1000, 0};
const Vector2 kMiddle{500, 300};

}  // namespace

TEST_F(RuntimeDebugTest, ACompletedSequenceTogglesOneFrameLaterAndAgainRestores) {
  RuntimeDebug* debug = Make({Pos::LeftTop, Pos::RightTop, Pos::RightBottom});
  Tap(kLeftTop);
  Tap(kRightTop);
  Input::TouchDown(0, kRightBottom);
  host.Step();
  // An index equal to the sequence length means complete but not yet applied; the next frame
  // toggles the switch and sets the index back to 0.
  EXPECT_EQ(debug->currentInx, 3);
  EXPECT_FALSE(debug->IsSomethingEnabled) << "not in the frame of the completing press";
  Input::TouchUp(0, kRightBottom);
  host.Step();
  EXPECT_TRUE(debug->IsSomethingEnabled);
  EXPECT_EQ(debug->currentInx, 0);
  EXPECT_EQ(states, (std::vector<bool>{true}));
  EXPECT_TRUE(log.Contains("Succeed: LogSwitcherenabled True"));

  for (Vector2 p : {kLeftTop, kRightTop, kRightBottom}) Tap(p);
  // No extra step is needed here, since the release frame of the last tap already did the toggle.
  EXPECT_FALSE(debug->IsSomethingEnabled);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Contains("Succeed: LogSwitcherenabled False"));
}

TEST_F(RuntimeDebugTest, TheReachIsAShareOfTheScreenWidthInclusive) {
  RuntimeDebug* debug = Make({Pos::LeftBottom, Pos::Right});
  EXPECT_EQ(debug->areaInPixel(), 200);
  struct Case {
    Vector2 pointer;
    Pos target;
    bool hit;
  };
  // The distance is measured in a straight line: from (0, 0) to (120, 160) it is exactly 200 and
  // still a hit, while (121, 160) is about 200.6 away. The last two targets are no valid positions
  // and must miss even with the pointer in a corner.
  const Case cases[] = {
      {{200, 0}, Pos::LeftBottom, true},    {{201, 0}, Pos::LeftBottom, false},
      {{120, 160}, Pos::LeftBottom, true},  {{121, 160}, Pos::LeftBottom, false},
      {{800, 300}, Pos::Right, true},       {{500, 600}, Pos::Top, true},
      {{500, 0}, Pos::Bottom, true},        {{0, 300}, Pos::Left, true},
      {{0, 0}, static_cast<Pos>(8), false}, {{0, 0}, static_cast<Pos>(-1), false},
  };
  for (const Case& c : cases) {
    Input::SetMousePosition(c.pointer);
    host.Step();
    EXPECT_EQ(debug->ValidateClickPos(c.target), c.hit) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST_F(RuntimeDebugTest, HoldingDoesNotRepeatAStep) {
  // The first two steps share a target on purpose: if a held finger counted again in a later
  // frame, the index would move on to 2.
  RuntimeDebug* debug = Make({Pos::LeftTop, Pos::LeftTop, Pos::RightTop});
  Input::TouchDown(0, kLeftTop);
  host.Step(10);
  EXPECT_EQ(debug->currentInx, 1);
  Input::TouchUp(0, kLeftTop);
  host.Step();
  Tap(kLeftTop);
  EXPECT_EQ(debug->currentInx, 2);
  Tap(kRightTop);
  host.Step();
  EXPECT_TRUE(debug->IsSomethingEnabled);
}

TEST_F(RuntimeDebugTest, AMissRestartsAndMayItselfBeTheFirstStep) {
  RuntimeDebug* debug = Make({Pos::LeftTop, Pos::RightTop, Pos::RightBottom});
  Tap(kLeftTop);
  // Clearing here leaves only the messages of the miss to be searched.
  log.Clear();
  Tap(kMiddle);
  EXPECT_EQ(debug->currentInx, 0);
  EXPECT_FALSE(log.Contains("failed: ")) << "a miss after one correct press logs nothing";

  Tap(kLeftTop);
  Tap(kRightTop);
  log.Clear();
  // Two steps are done, so the failure is logged with index 2. The same press then matches step 0,
  // which leaves the index at 1 and not at 0.
  Tap(kLeftTop);  // expected the right-bottom corner; the press starts the sequence again
  EXPECT_TRUE(log.Contains("failed:     <----2"));
  EXPECT_TRUE(log.Contains("Passed: LogSwitcher    <----0"));
  EXPECT_EQ(debug->currentInx, 1);
  for (const auto& entry : log.Entries())
    EXPECT_EQ(entry.line.find("RightBottom"), std::string::npos) << "the code's targets stay out of the log";
}

TEST_F(RuntimeDebugTest, TheMouseWorksTooAndAnEmptySequenceNeverToggles) {
  Input::SetMousePresent(true);
  RuntimeDebug* debug = Make({Pos::RightTop});
  // Both switches see the same click. The empty one is complete from the start by length, yet it
  // must stay off, and it is created with no callback.
  RuntimeDebug* empty = RuntimeDebug::CreateRuntimeCommand("Empty", {}, nullptr);
  Input::SetMousePosition(kRightTop);
  Input::SetMouseButton(0, true);
  host.Step();
  Input::SetMouseButton(0, false);
  host.Step();
  EXPECT_TRUE(debug->IsSomethingEnabled);
  EXPECT_FALSE(empty->IsSomethingEnabled);
  EXPECT_EQ(empty->currentInx, 0);
}

TEST_F(RuntimeDebugTest, TheSwitchOutlivesSceneLoadsAndTakesMoreHandlers) {
  RuntimeDebug* debug = Make({Pos::LeftTop});
  bool other = false;
  // The second callback is added beside the one from Make, so both must be told about the toggle.
  debug->SetOnEnableStateChangedCallback([&other](bool on) { other = on; });
  host.Step();
  EXPECT_NE(debug->gameObject()->scene(), engine::SceneManager::GetActiveScene()) << "kept across loads";
  Tap(kLeftTop);
  host.Step();
  EXPECT_EQ(states, (std::vector<bool>{true}));
  EXPECT_TRUE(other);
}

TEST_F(RuntimeDebugTest, BuiltInSequencesAreSettingsWithTheDesignedLengths) {
  RuntimeDebugSettings defaults;
  EXPECT_EQ(defaults.LogSwitcherCommands.size(), 5u);
  EXPECT_EQ(defaults.ConsoleServerSwitcherCommands.size(), 5u);
  EXPECT_EQ(defaults.PromoteLogSwitcherCommands.size(), 5u);
  RuntimeDebugSettings read;
  ASSERT_TRUE(engine::OverwriteFromJsonText(R"({"ConsoleServerSwitcherCommands": [7, 3, 7]})", read, "test"));
  // The JSON stores positions as numbers, 7 for Left and 3 for Right, so renumbering the enum
  // would change the meaning of saved settings. Lists that the text leaves out keep their
  // defaults.
  EXPECT_EQ(read.ConsoleServerSwitcherCommands, (std::vector<Pos>{Pos::Left, Pos::Right, Pos::Left}));
  EXPECT_EQ(read.LogSwitcherCommands, defaults.LogSwitcherCommands);
}

TEST_F(RuntimeDebugTest, EnteringOneBuiltInSequenceSwitchesNothingElse) {
  RuntimeDebugSettings settings;
  // All four switches exist at once and see each tap, so a sequence contained in the taps of
  // another would flip a second switch and show up below.
  std::vector<std::vector<Pos>> sequences{settings.LogSwitcherCommands,
                                          settings.ConsoleServerSwitcherCommands,
                                          settings.PromoteLogSwitcherCommands, TimeSettingAsset().commands};
  std::vector<RuntimeDebug*> switches;
  for (const auto& sequence : sequences)
    switches.push_back(RuntimeDebug::CreateRuntimeCommand("S", sequence, nullptr));
  auto point = [](Pos p) {
    switch (p) {
      case Pos::LeftTop:
        return Vector2(0, 600);
      case Pos::Top:
        return Vector2(500, 600);
      case Pos::RightTop:
        return Vector2(1000, 600);
      case Pos::Right:
        return Vector2(1000, 300);
      case Pos::RightBottom:
        return Vector2(1000, 0);
      case Pos::Bottom:
        return Vector2(500, 0);
      case Pos::LeftBottom:
        return Vector2(0, 0);
      case Pos::Left:
        return Vector2(0, 300);
    }
    // Reached only for a value that is none of the named positions.
    return Vector2();
  };
  for (size_t entered = 0; entered < sequences.size(); ++entered) {
    for (Pos p : sequences[entered]) Tap(point(p));
    // The middle is 300 pixels from the nearest target, Top or Bottom, and so outside the reach of
    // 200 for each position.
    Tap(kMiddle);  // ends any partial match before the next sequence
    // Switches stay on once toggled, so after the sequence with index 1 the switches 0 and 1 must
    // be on and 2 and 3 off.
    for (size_t i = 0; i < switches.size(); ++i)
      EXPECT_EQ(switches[i]->IsSomethingEnabled, i <= entered)
          << "after sequence " << entered << ", switch " << i;
  }
}
