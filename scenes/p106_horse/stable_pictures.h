#pragma once
// The stable's shared picture and reporting rules: a tack picture is a dynamic texture named after
// the object, shown whole with its pivot at the centre on the first child of the object's main
// slot, and placed by its trimmed centre (the texture's centre offset in pixels / 100); the toys
// report interactions with the current page and the objects' content paths.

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

class StablePictures {
 public:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

  // The picture at the content path, or none when the content has no such picture.
  static const DynamicTexture* Load(const std::string& path);
  // The picture's centre offset in units; zero without a picture.
  static engine::Vector2 Offset(const DynamicTexture* picture);
  // Shows the whole picture (pivot at the centre) on the first child of the object's main slot;
  // false when the object has no such renderer or the picture no texture.
  static bool ShowOnFirstChild(Sandbox::SandboxObject* obj, const DynamicTexture* picture);

  // "interact" / "specialInteract" with [current page, code, object paths...].
  static void Track(engine::arch::IController& controller, const std::string& eventName, int code,
                    const std::vector<const Sandbox::SandboxObject*>& objects);
};
