#pragma once
// What the salon's toys share: their analytics line (the current page, an action code and the
// content paths or texts that follow), a picture sheet shown on a sprite renderer, and the test
// of what a doll is and where its hair is.

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace engine::arch {
class IController;
}

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class SalonKit {
 public:
  // The event with the current page, `code` and `values`.
  static void Track(engine::arch::IController& controller, const std::string& eventName, int code,
                    std::vector<std::string> values);
  // The content path of the object, empty for none.
  static std::string PathOf(const Sandbox::SandboxObject* obj);
  // Shows the picture sheet at `path` on the renderer (pivot at the middle); false (logged) when
  // there is no renderer or no such sheet.
  static bool ShowPicture(engine::SpriteRenderer* renderer, const std::string& path);
  // "{0:D3}" of the number into the pattern's "{}".
  static std::string Numbered(const char* pattern, int n);
  // A doll's hair: the slot "ParticleHair" of an object of variety "Adult".
  static bool IsDollHair(const Sandbox::SandboxSlot* slot);
};
