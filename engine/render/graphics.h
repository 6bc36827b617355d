#pragma once
// Drawing into render textures: whole-picture copies (plain or through a material's shader) and
// textured rectangles under the GL projection, as brushes stamp into a canvas.

#include "engine/math/rect.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
 public:
  // Copies `source` over the whole of `dest`, scaled to its size through the source's filter and
  // wrap modes. `dest` becomes the active render texture. A missing `dest` (the screen) is
  // logged and ignored.
  static void Blit(Texture* source, RenderTexture* dest);
  // The same through the material: its "_MainTex" becomes `source` and its shader gives every
  // pixel of `dest`. Shaders have one pass, so `pass` is not read.
  static void Blit(Texture* source, RenderTexture* dest, Material* mat, int pass = -1);

  // Draws `texture` into `screenRect` (drawing coordinates of the GL projection) of the active
  // render texture. The rectangle's y edge holds the texture's top row, so under a projection
  // with the origin at the upper left the picture stands upright. Without a material the texture
  // is blended over the target by its alpha; with one, its "_MainTex" becomes `texture` and its
  // shader gives every covered pixel.
  static void DrawTexture(const Rect& screenRect, Texture* texture, Material* mat = nullptr, int pass = -1);
};

}  // namespace engine
