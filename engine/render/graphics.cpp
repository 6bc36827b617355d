#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Graphics";

Color AlphaBlend(const Color& src, const Color& dst) {
  float a = src.a;
  return {src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a),
          a + dst.a * (1 - a)};
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* dest) { Blit(source, dest, nullptr); }

void Graphics::Blit(Texture* source, RenderTexture* dest, Material* mat, int pass) {
  (void)pass;
  ENGINE_FAIL_COND_MSG(!dest, Tagged(kTag, "Blit: the screen is not drawn here; pass a render texture"));
  ENGINE_FAIL_COND_MSG(!source && !mat, Tagged(kTag, "Blit: nothing to copy"));
  std::vector<Color32>& out = dest->MutablePixels();
  int w = dest->Width(), h = dest->Height();
  if (!mat && source->Width() == w && source->Height() == h && source != dest) {
    std::copy(source->RawPixels().begin(), source->RawPixels().end(), out.begin());
  } else if (!mat) {
    std::vector<Color32> copy(out.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        copy[static_cast<size_t>(y) * w + x] = Color32(source->Sample({(x + 0.5f) / w, (y + 0.5f) / h}));
    out = std::move(copy);
  } else {
    mat->SetMainTexture(source);
    // Reading the source while writing the target must see the old pixels when they are one.
    std::vector<Color32> result(out.size());
    FragmentInput in;
    in.material = mat;
    Shader* shader = mat->GetShader();
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        size_t i = static_cast<size_t>(y) * w + x;
        in.uv = {(x + 0.5f) / w, (y + 0.5f) / h};
        in.pixel = {x + 0.5f, y + 0.5f};
        in.destination = out[i].ToColor();
        result[i] = Color32(shader ? shader->Shade(in) : in.SampleMain());
      }
    }
    out = std::move(result);
  }
  RenderTexture::SetActive(dest);
}

void Graphics::DrawTexture(const Rect& screenRect, Texture* texture, Material* mat, int pass) {
  (void)pass;
  RenderTexture* target = RenderTexture::Active();
  ENGINE_FAIL_COND_MSG(
      !target, Tagged(kTag, "DrawTexture: the screen is not drawn here; make a render texture active"));
  ENGINE_FAIL_COND_MSG(!texture && !mat, Tagged(kTag, "DrawTexture: nothing to draw"));
  if (screenRect.width == 0 || screenRect.height == 0) return;
  Vector2 a = GL::ToTargetPixels({screenRect.x, screenRect.y}, *target);
  Vector2 b =
      GL::ToTargetPixels({screenRect.x + screenRect.width, screenRect.y + screenRect.height}, *target);
  // Pixels whose centres lie inside the rectangle.
  int x0 = std::max(0, static_cast<int>(std::ceil(std::min(a.x, b.x) - 0.5f)));
  int x1 = std::min(target->Width(), static_cast<int>(std::ceil(std::max(a.x, b.x) - 0.5f)));
  int y0 = std::max(0, static_cast<int>(std::ceil(std::min(a.y, b.y) - 0.5f)));
  int y1 = std::min(target->Height(), static_cast<int>(std::ceil(std::max(a.y, b.y) - 0.5f)));
  if (x0 >= x1 || y0 >= y1) return;

  if (mat) mat->SetMainTexture(texture);
  Shader* shader = mat ? mat->GetShader() : nullptr;
  std::vector<Color32>& out = target->MutablePixels();
  FragmentInput in;
  in.material = mat;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vector2 p = GL::FromTargetPixels({x + 0.5f, y + 0.5f}, *target);
      in.uv = {(p.x - screenRect.x) / screenRect.width, 1.0f - (p.y - screenRect.y) / screenRect.height};
      in.pixel = {x + 0.5f, y + 0.5f};
      size_t i = static_cast<size_t>(y) * target->Width() + x;
      in.destination = out[i].ToColor();
      Color c = mat ? (shader ? shader->Shade(in) : in.SampleMain())
                    : AlphaBlend(texture->Sample(in.uv), in.destination);
      out[i] = Color32(c);
    }
  }
}

}  // namespace engine
