#pragma once
// The rules the stable's toys share: a tack picture is a dynamic texture named after the object,
// shown whole with its pivot at the centre on the first child of the object's main slot, and
// placed by its trimmed centre (the texture's centre offset in pixels / 100); interactions are
// reported with the current page and the objects' content paths; horses are "Animal" "Horse"; an
// object the toys take away is first taken from its holder, out of a doll's hand with her told.

#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace engine::arch {
class IController;
}

namespace QVLibraryUnityDynamicTexture {
class DynamicTexture;
}

namespace Sandbox {
class SandboxObject;
}

class StableKit {
 public:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

  // The picture at the content path, or none when the content has no such picture.
  static const DynamicTexture* Load(const std::string& path);
  // The picture's centre offset in units; zero without a picture.
  static engine::Vector2 Offset(const DynamicTexture* picture);
  // Shows the whole picture (pivot at the centre) on the first child of the object's main slot;
  // false when the object has no such renderer or the picture no texture.
  static bool ShowOnFirstChild(Sandbox::SandboxObject* obj, const DynamicTexture* picture);

  // Variety "Animal", subvariety "Horse".
  static bool IsHorse(const Sandbox::SandboxObject* obj);
  // Takes the object out of the slot holding it; a doll (variety "Adult") holding it in a slot
  // whose name contains "Hand" is told that the hold ends. False when nothing held it.
  static bool TakeFromHolder(Sandbox::SandboxObject* obj);

  // "interact" / "specialInteract" with [current page, code, object paths...].
  static void Track(engine::arch::IController& controller, const std::string& eventName, int code,
                    const std::vector<const Sandbox::SandboxObject*>& objects);
};
