/*
 * Turns blits and rectangle draws into textured quads on the GPU. Blit covers a whole target with
 * one quad, while DrawRects takes rectangles through the GL projection to target pixels. Both end
 * in DrawQuads, which maps pixels to clip space, sets the GL state and issues one draw call.
 * Device has to succeed before DrawQuads runs, since that takes the GPU resources without a check.
 * The active render texture is shared state: blits change it, rectangle draws read it, and
 * ExecuteCommandBuffer puts it back.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/command_buffer.h"
#include "engine/render/draw_batcher.h"
#include "engine/render/gl.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/material.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Graphics";
constexpr std::string_view kCopyShader = "Unlit/Texture";
constexpr std::string_view kBlendShader = "Sprites/Default";

// Drawing needs a context; tools and tests that never opened a window get an offscreen one.
GpuResources* Device() {
  if (!RenderDevice::IsStarted() && !RenderDevice::StartHeadless()) return nullptr;
  return RenderDevice::Resources();
}

const ShaderLibrary::Program* ProgramFor(GpuResources& gpu, const Material* mat, std::string_view fallback,
                                         int pass = 0) {
  // The fallback stands in only when there is no material or it has no shader. A named shader
  // without a program gives null after logging, so callers must test the result before drawing.
  if (!mat || !mat->GetShader()) return gpu.Shaders().Find(fallback);
  const ShaderLibrary::Program* program = gpu.Shaders().Find(mat->GetShader()->Name(), pass);
  if (!program)
    Log::Error(kTag, "no GLSL program stands for the shader '" + mat->GetShader()->Name() + "' (pass " +
                         std::to_string(std::max(pass, 0)) + "); nothing is drawn");
  return program;
}

enum class Blending { None, Alpha, Material };

void ApplyBlending(Blending blending, const Material* mat) {
  if (blending == Blending::None) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  static const int src = Shader::PropertyToID("_BlendSrc");
  static const int dst = Shader::PropertyToID("_BlendDst");
  static const int srcAlpha = Shader::PropertyToID("_BlendSrcAlpha");
  if (blending == Blending::Alpha || !mat) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return;
  }
  static const int opAlpha = Shader::PropertyToID("_BlendOpAlpha");
  const bool maxAlpha = mat->HasProperty(opAlpha) && mat->GetInt(opAlpha) == Graphics::kBlendOpMax;
  // GL_MAX ignores the blend factors. With the default factors, a source alpha of 0.25 over 0.75
  // stays 0.75 here, where adding would give 0.25 + 0.75 x 0.75 = 0.8125.
  glBlendEquationSeparate(GL_FUNC_ADD, maxAlpha ? GL_MAX : GL_FUNC_ADD);
  // The one target factor serves colour and alpha alike; only the source side has a separate alpha
  // factor.
  GLenum d = mat->HasProperty(dst) ? BlendState::Factor(mat->GetInt(dst), GL_ONE) : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(mat->HasProperty(src) ? BlendState::Factor(mat->GetInt(src), GL_ONE) : GL_SRC_ALPHA, d,
                      mat->HasProperty(srcAlpha) ? BlendState::Factor(mat->GetInt(srcAlpha), GL_ONE) : GL_ONE, d);
}

// Draws the quads (corners in target pixels, texture coordinates per corner) into `target`.
void DrawQuads(RenderTexture* target, const ShaderLibrary::Program& program, const Material* mat,
               const Texture* mainTexture, Blending blending, std::span<const DrawVertex> corners) {
  GpuResources& gpu = *RenderDevice::Resources();
  int width = 0, height = 0;
  // The stencil test is off for these draws, so no stencil buffer is asked for. The size that
  // comes back is what the pixel coordinates below are divided by.
  gpu.BindTarget(target, width, height, false);
  glViewport(0, 0, width, height);
  // Kept across draws: a stroke draws many small batches.
  static std::vector<DrawVertex> vertices;
  static std::vector<uint32_t> indices;
  vertices.assign(corners.begin(), corners.end());
  indices.clear();
  // Target pixels become clip coordinates from -1 to 1: in a target 200 wide, x = 50 gives 50 /
  // 200 x 2 - 1 = -0.5. The division is why the vertices are a copy and the caller's corners stay
  // in pixels.
  for (DrawVertex& v : vertices) {
    v.x = v.x / static_cast<float>(width) * 2.0f - 1.0f;
    v.y = v.y / static_cast<float>(height) * 2.0f - 1.0f;
  }
  // Four corners make two triangles sharing the diagonal from corner 0 to corner 2, so corners
  // must run around the quad's edge. The second quad (base 4) gives 4, 5, 6 and 4, 6, 7.
  for (uint32_t base = 0; base + 4 <= vertices.size(); base += 4)
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  glUseProgram(program.id);
  // The vertices are in clip space by now, so the program's matrix must leave them as they are.
  Matrix4x4 identity = Matrix4x4::Identity();
  glUniformMatrix4fv(program.matrixLocation, 1, GL_FALSE, &identity.m00);
  DrawState state;
  state.program = &program;
  state.material = mat;
  state.mainTexture = mainTexture;
  DrawBatcher::BindProperties(gpu, program, state);
  DrawBatcher::StreamGeometry(gpu, vertices, indices);
  ApplyBlending(blending, mat);
  // Tests left on by other drawing would cut pieces out of the quads. Culling is off because a
  // rectangle of negative width or height winds the other way and must still show.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The null pointer is an offset of zero into the bound index buffer, so the geometry has to be
  // streamed before this call.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  // The rest of the renderer blends by adding; a max of alphas stays with this draw.
  glBlendEquation(GL_FUNC_ADD);
  glBindVertexArray(0);
  gpu.MarkDrawn(target);
}

// Corners run around the edge in the order DrawQuads expects, with v = 0 at pixel row 0, so a blit
// keeps the source's row order.
void FullQuad(RenderTexture* dest, DrawVertex (&q)[4]) {
  float w = static_cast<float>(dest->Width()), h = static_cast<float>(dest->Height());
  Color32 white(255, 255, 255, 255);
  q[0] = {0, 0, 0, 0, 0, white};
  q[1] = {w, 0, 0, 1, 0, white};
  q[2] = {w, h, 0, 1, 1, white};
  q[3] = {0, h, 0, 0, 1, white};
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* dest) { Blit(source, dest, nullptr); }

void Graphics::Blit(Texture* source, RenderTexture* dest, Material* mat, int pass) {
  ENGINE_FAIL_COND_MSG(!dest, Tagged(kTag, "Blit: the screen is not drawn here; pass a render texture"));
  ENGINE_FAIL_COND_MSG(!source && !mat, Tagged(kTag, "Blit: nothing to copy"));
  GpuResources* gpu = Device();
  ENGINE_FAIL_COND_MSG(!gpu, Tagged(kTag, "Blit: no render device"));
  // A framebuffer cannot be sampled while it is drawn into: read a copy of it instead.
  RenderTexture* copy = nullptr;
  if (source == dest) {
    copy = RenderTexture::GetTemporary(dest->Width(), dest->Height(), 0, dest->Format());
    // Source and target differ in this inner call, so the recursion ends after one step.
    Blit(dest, copy);
    // The program must sample the copy just as it would have sampled the original, so the copy
    // takes over its filter and wrap modes.
    copy->SetFilterMode(dest->GetFilterMode());
    copy->SetWrapMode(dest->GetWrapMode());
    source = copy;
  }
  // A plain copy between render textures of one size and format is a copy of memory: on a
  // software renderer drawing it would start a pass of its own, and wake every rasteriser thread.
  auto* drawn = dynamic_cast<RenderTexture*>(source);
  // Only a blit without a material may take this path, since a material's program has to run for
  // each pixel. A source that is not a render texture, or one that differs in size or format,
  // falls through to the draw.
  if (!mat && drawn && gpu->CopyTarget(*drawn, *dest)) {
    RenderTexture::SetActive(dest);
    return;
  }
  if (mat) mat->SetMainTexture(source);
  if (const ShaderLibrary::Program* program = ProgramFor(*gpu, mat, kCopyShader, pass)) {
    DrawVertex quad[4];
    FullQuad(dest, quad);
    DrawQuads(dest, *program, mat, source, Blending::None, quad);
  }
  // The material must not go on pointing at the temporary once it is released, so its main texture
  // becomes the picture the caller passed.
  if (mat && copy) mat->SetMainTexture(dest);
  RenderTexture::ReleaseTemporary(copy);
  RenderTexture::SetActive(dest);
}

void Graphics::Blit(Texture* source, RenderTexture* dest, Vector2 scale, Vector2 offset) {
  ENGINE_FAIL_COND_MSG(!dest, Tagged(kTag, "Blit: the screen is not drawn here; pass a render texture"));
  // No temporary copy is made in this overload, so a source that is also the target is refused.
  ENGINE_FAIL_COND_MSG(!source || source == dest, Tagged(kTag, "Blit: nothing to copy"));
  GpuResources* gpu = Device();
  ENGINE_FAIL_COND_MSG(!gpu, Tagged(kTag, "Blit: no render device"));
  if (const ShaderLibrary::Program* program = ProgramFor(*gpu, nullptr, kCopyShader)) {
    DrawVertex quad[4];
    FullQuad(dest, quad);
    // A scale of 0.5 with an offset of 0.25 turns the corners' 0 and 1 into 0.25 and 0.75, which
    // shows the middle half of the source across the whole target.
    for (DrawVertex& v : quad) {
      v.u = v.u * scale.x + offset.x;
      v.v = v.v * scale.y + offset.y;
    }
    DrawQuads(dest, *program, nullptr, source, Blending::None, quad);
  }
  RenderTexture::SetActive(dest);
}

void Graphics::DrawTexture(const Rect& screenRect, Texture* texture, Material* mat, int pass) {
  (void)pass;
  DrawTextures(std::span<const Rect>(&screenRect, 1), texture, mat);
}

void Graphics::DrawTextures(std::span<const Rect> screenRects, Texture* texture, Material* mat) {
  DrawRects(screenRects, texture, mat, true);
}

void Graphics::DrawQuadBatch(std::span<const Rect> rects, Texture* texture, Material* mat) {
  DrawRects(rects, texture, mat, false);
}

void Graphics::DrawRects(std::span<const Rect> screenRects, Texture* texture, Material* mat, bool topRowAtY) {
  RenderTexture* target = RenderTexture::Active();
  ENGINE_FAIL_COND_MSG(
      !target, Tagged(kTag, "DrawTexture: the screen is not drawn here; make a render texture active"));
  ENGINE_FAIL_COND_MSG(!texture && !mat, Tagged(kTag, "DrawTexture: nothing to draw"));
  GpuResources* gpu = Device();
  ENGINE_FAIL_COND_MSG(!gpu, Tagged(kTag, "DrawTexture: no render device"));
  std::vector<DrawVertex> corners;
  corners.reserve(screenRects.size() * 4);
  Color32 white(255, 255, 255, 255);
  for (const Rect& r : screenRects) {
    if (r.width == 0 || r.height == 0) continue;
    // The rectangle's y edge is the picture's top row (v = 1).
    Vector2 a = GL::ToTargetPixels({r.x, r.y}, *target);
    // Only two opposite corners go through the projection; the other two are put together from
    // their coordinates, so the quad's sides stay parallel to the target's.
    Vector2 b = GL::ToTargetPixels({r.x + r.width, r.y + r.height}, *target);
    // With topRowAtY the rectangle's y edge gets v = 1 and the opposite edge 0; a quad batch gets
    // the reverse.
    const float va = topRowAtY ? 1.0f : 0.0f, vb = 1.0f - va;
    corners.push_back({a.x, a.y, 0, 0, va, white});
    corners.push_back({b.x, a.y, 0, 1, va, white});
    corners.push_back({b.x, b.y, 0, 1, vb, white});
    corners.push_back({a.x, b.y, 0, 0, vb, white});
  }
  // With no rectangle of any area left, the draw ends before the material's main texture is
  // touched.
  if (corners.empty()) return;
  if (mat) mat->SetMainTexture(texture);
  const ShaderLibrary::Program* program = ProgramFor(*gpu, mat, kBlendShader);
  if (program) DrawQuads(target, *program, mat, texture, mat ? Blending::Material : Blending::Alpha, corners);
}

}  // namespace engine

namespace engine {

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  // Target commands and blits both change the active render texture, so it is remembered here and
  // restored after the last command.
  RenderTexture* const previous = RenderTexture::Active();
  for (const CommandBuffer::Command& c : buffer.Commands()) {
    switch (c.kind) {
      case CommandBuffer::Kind::SetRenderTarget:
        RenderTexture::SetActive(c.target.Get());
        break;
      case CommandBuffer::Kind::ClearRenderTarget:
        // A clear acts on whatever is active at that point, which after a blit command is that
        // blit's target; with nothing active it is skipped.
        if (RenderTexture::Active()) GL::Clear(c.clearDepth, c.clearColor, c.color);
        break;
      case CommandBuffer::Kind::Blit:
        if (c.target) Blit(c.source.Get(), c.target.Get(), c.material.Get(), c.pass);
        break;
    }
  }
  RenderTexture::SetActive(previous);
}

}  // namespace engine
