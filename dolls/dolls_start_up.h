#pragma once
// Names the doll components for the content files, fills the generator's table with the doll's
// own deployers and registers the shader of pictures put into skeleton slots.

class DollsStartUp {
 public:
  // Safe to call more than once.
  static void Run();
};
