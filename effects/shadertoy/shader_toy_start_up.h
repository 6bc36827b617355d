#pragma once
// Names the shader-toy components and settings asset for the content files.

class ShaderToyStartUp {
 public:
  static void Run();
};
