#pragma once
// Drawing into render textures on the GPU: whole-picture copies (plain or through a material's
// program) and textured rectangles under the GL projection, as brushes stamp into a canvas. The
// target's pixels stay on the GPU; they are read back only when code asks for them.

#include <span>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class CommandBuffer;
class Material;
class RenderTexture;
class Texture;

class Graphics {
 public:
  // The "_BlendOpAlpha" that keeps the larger alpha of source and target.
  static constexpr int kBlendOpMax = 4;

  // Copies `source` over the whole of `dest`, scaled to its size through the source's filter and
  // wrap modes, without blending. `dest` becomes the active render texture. A missing `dest` (the
  // screen) is logged and ignored.
  static void Blit(Texture* source, RenderTexture* dest);
  // The same through the material: its "_MainTex" becomes `source` and the program of its shader
  // gives every pixel of `dest` (pixels it discards keep what `dest` held). A source that is the
  // target is copied first, so the program reads the old pixels. `pass` picks the program of that
  // pass of a shader of several passes (pass 0 when negative).
  static void Blit(Texture* source, RenderTexture* dest, Material* mat, int pass = -1);
  // A plain copy that reads the source at texture coordinates uv x scale + offset, uv running
  // (0, 0) to (1, 1) over `dest`; the source's wrap mode decides what lies past its edges.
  static void Blit(Texture* source, RenderTexture* dest, Vector2 scale, Vector2 offset);

  // Draws `texture` into `screenRect` (drawing coordinates of the GL projection) of the active
  // render texture. The rectangle's y edge holds the texture's top row, so under a projection
  // with the origin at the upper left the picture stands upright. Without a material the texture
  // is blended over the target by its alpha; with one, its "_MainTex" becomes `texture`, its
  // program gives the colour and the material's "_BlendSrc" and "_BlendDst" (engine blend factor
  // numbers; source alpha and one minus source alpha when unset) blend it over the target. The
  // alpha channel blends with "_BlendSrcAlpha" (one when unset) and "_BlendDst", or, when the
  // material's "_BlendOpAlpha" is kBlendOpMax, keeps the larger of the two alphas.
  static void DrawTexture(const Rect& screenRect, Texture* texture, Material* mat = nullptr, int pass = -1);
  // Every rectangle in one draw call, in order, as DrawTexture draws one.
  static void DrawTextures(std::span<const Rect> screenRects, Texture* texture, Material* mat);
  // A batch of quads under the GL projection (a pixel matrix, or LoadOrtho's unit square) in one
  // draw call: each rectangle shows the whole texture with texture coordinates (0, 0) at its
  // (x, y) corner and (1, 1) at the opposite one, blended as DrawTexture blends.
  static void DrawQuadBatch(std::span<const Rect> rects, Texture* texture, Material* mat);

  // Runs a command list's recorded clears, targets and blits now, in order; the active render
  // texture is what it was before.
  static void ExecuteCommandBuffer(const CommandBuffer& buffer);

 private:
  static void DrawRects(std::span<const Rect> rects, Texture* texture, Material* mat, bool topRowAtY);
};

}  // namespace engine
