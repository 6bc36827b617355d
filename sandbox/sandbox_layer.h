#pragma once

namespace Sandbox {

// The two engine layers sandbox content lives on, and the layer filter of the sandbox's 2D queries.

class SandboxLayer {
 public:
  // The layer named "Ignore Raycast": every sandbox object and slot by default.
  static int IgnoreRaycast();
  // The layer named "Default": slots that receive pointer events.
  static int Default();
  // (1 << Default) | (1 << IgnoreRaycast).
  static int IgnoreRaycastOrDefault();
};

}  // namespace Sandbox
