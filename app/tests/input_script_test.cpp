// The script lines that steer a demo's run: the shared generator's seed and a shot's own file.

#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"

namespace {

// Walks a table of script texts through Parse, checking for each whether a script comes back and,
// if not, what the error says.
TEST(InputScriptTest, SeedAndNamedShotsAreReadAndBadOnesNameTheirLine) {
  struct Case {
    const char* text;
    bool parses;
    // Matched as a substring of the error, so a failing case fixes the line number and the reason
    // but not the whole message; unused when the text parses.
    const char* errorPart;
  };
  const Case cases[] = {
      {"seed 7\n1 shot gate_solved\n", true, ""},
      {"seed -1\n", false, "line 1: seed takes a whole number"},
      {"seed 1.5\n", false, "line 1: seed takes a whole number"},
      {"seed\n", false, "line 1: seed takes a whole number"},
      {"1 shot\n1 shot ../up\n", false, "line 2: shot takes at most a file name"},
      {"1 shot a b\n", false, "line 1: shot takes at most a file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(c.text, error);
    EXPECT_EQ(script.has_value(), c.parses) << error;
    if (!c.parses) {
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
  }
}

TEST(InputScriptTest, AScriptWithoutASeedLeavesTheGeneratorAlone) {
  std::string error;
  std::optional<InputScript> plain = InputScript::Parse("1 shot\n", error);
  // Stops the test here on a failed parse, since the next line dereferences the optional.
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->Seed());
  std::optional<InputScript> seeded = InputScript::Parse("seed 42\n", error);
  ASSERT_TRUE(seeded);
  EXPECT_EQ(seeded->Seed(), 42u);
}

TEST(InputScriptTest, ANamedShotKeepsItsNameAndAPlainOneHasNone) {
  std::string error;
  std::optional<InputScript> script = InputScript::Parse("0 shot panel\n0 shot\n", error);
  ASSERT_TRUE(script) << error;
  script->Feed(0.0, "P100", 1280, 720);
  ASSERT_TRUE(script->TakeShot());
  EXPECT_EQ(script->ShotName(), "panel");
  // Both shots are stamped 0, so feeding the same time again is enough to reach the second one.
  script->Feed(0.0, "P100", 1280, 720);
  ASSERT_TRUE(script->TakeShot());
  // The earlier "panel" must not carry over to a shot without a name.
  EXPECT_EQ(script->ShotName(), "");
}

}  // namespace
