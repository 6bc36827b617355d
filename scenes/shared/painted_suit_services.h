#pragma once
// What the magic mat, the magic pen and the painted suit ask of the doll deployers, the scene
// camera and the wardrobe list, as one table of calls: the game's are the real components', and a
// test puts recording fakes in their place.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class Transform;
}

namespace Sandbox {
class SandboxSlot;
}

struct PaintedSuitServices {
  // The scene camera's normalised position; none without a camera.
  std::function<std::optional<engine::Vector2>()> cameraPosition;
  std::function<void(engine::Vector2)> setCameraPosition;

  // The in-scene list on `scrollView` (the list object's descendant "ScrollView"): its object ids
  // in order, the scroll to an item (the list then creates the item's object), and its automatic
  // scrolling.
  std::function<std::optional<std::vector<std::string>>(engine::Transform* scrollView)> listIds;
  std::function<void(engine::Transform* scrollView, int index)> scrollToIndex;
  std::function<void(engine::Transform* scrollView, bool enable)> setAutoScroll;

  // The deployers on a main slot: whether its suit deployer exists, the suit built for a painted
  // suit index (not on a doll), the generator's suit index and whether it is a painted suit.
  std::function<bool(Sandbox::SandboxSlot* main)> hasSuitDeployer;
  std::function<void(Sandbox::SandboxSlot* main, int index, bool onNpc)> suitInit;
  std::function<void(Sandbox::SandboxSlot* main, int index)> setSuitIndex;
  std::function<int(Sandbox::SandboxSlot* main)> suitIndex;
  std::function<bool(Sandbox::SandboxSlot* main)> diyDress;
  // A doll's painted suit: its painted-suit index while it wears one, else none.
  std::function<std::optional<int>(Sandbox::SandboxSlot* main)> npcDiyIndex;

  // The calls in use: the installed ones, else the game's.
  static const PaintedSuitServices& Current();
  // Puts `services` in place of the game's; calls left empty keep the game's. None restores them.
  static void Install(std::optional<PaintedSuitServices> services);
  static PaintedSuitServices Game();
};
