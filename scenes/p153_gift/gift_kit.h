#pragma once
// What several gift-shop toys do alike: a picture sheet shown as a sprite, a doll set standing, an
// adult doll's hand let go of what it held.

#include <string>

namespace engine {
class Sprite;
}

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class GiftKit {
 public:
  // The sprite of a picture sheet by content path: its entry named after the file, else its first;
  // none when the sheet does not load.
  static engine::Sprite* LoadDynSprite(const std::string& path);
  // The sitting flag of the animator on the object's main slot.
  static void SetSitting(Sandbox::SandboxObject* doll, bool sitting);
  // When `seat` is an adult doll's hand, the doll's hold hooks end their hold of `obj`.
  static void EndAdultHandHold(Sandbox::SandboxSlot* seat, Sandbox::SandboxObject* obj);
};
