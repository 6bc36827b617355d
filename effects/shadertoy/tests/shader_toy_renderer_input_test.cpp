/*
 * Drives a simulated mouse button through four host steps and compares the whole sequence of
 * events raised.
 */
#include <gtest/gtest.h>

#include "effects/shadertoy/shader_toy_renderer_input.h"
#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "engine/ui/input.h"

namespace {

// Down, click (the frame after), moves while held, up; moves at (0, 0, 0) while up.
TEST(ShaderToyRendererInputTest, RaisesThePointersEventsInTurn) {
  engine::testing::TestHost host;
  auto* input = engine::GameObject::Create("Toy")->AddComponent<ShaderToyRendererInput>();
  std::vector<std::string> events;
  // All four handlers append to one list, so the order between different events is checked too;
  // only x is kept, cut to an integer.
  auto record = [&](const char* name) {
    return [&events, name](engine::Vector3 p) {
      events.push_back(std::string(name) + " " + std::to_string(static_cast<int>(p.x)));
    };
  };
  input->onMouseDown.Add(record("down"));
  input->onMouseClick.Add(record("click"));
  input->onMouseUp.Add(record("up"));
  input->onMouseMove.Add(record("move"));
  engine::Input::SetMousePresent(true);
  engine::Input::SetMousePosition({30, 40});
  engine::Input::SetMouseButton(0, true);
  // Step one gives down and move, step two the pending click and a move. After the release, step
  // three gives up and a zero move, step four the zero move alone.
  host.Step();
  host.Step();
  engine::Input::SetMouseButton(0, false);
  host.Step();
  host.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"down 30", "move 30", "click 30", "move 30", "up 30", "move 0",
                                              "move 0"}));
}

}  // namespace
