/*
 * Turns region and mesh attachments into skeleton-space vertices and page texture coordinates.
 * UpdateOffset and UpdateUVs do the work that depends only on placement and region, and store the
 * result; ComputeWorldVertices then applies the bones' current matrices on each call, so the bones
 * must be posed before it. Linked meshes own no geometry and read their parent's through
 * geometry(), while keeping their own region, colour and UVs.
 */
#include "engine/skeleton/attachment.h"

#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace engine {

namespace {
constexpr float kDegRad = 3.14159265358979f / 180.0f;
}  // namespace

// ---- Region ----------------------------------------------------------------------------------

std::shared_ptr<Attachment> RegionAttachment::Copy() const {
  auto copy = std::make_shared<RegionAttachment>(Name());
  copy->path = path;
  copy->x = x;
  copy->y = y;
  copy->rotation = rotation;
  copy->scaleX = scaleX;
  copy->scaleY = scaleY;
  copy->width = width;
  copy->height = height;
  copy->color = color;
  copy->region = region;
  // The corners and UVs are not copied but derived again from the fields above, so this comes
  // last. The atlas region itself stays shared with the source.
  copy->UpdateOffset();
  return copy;
}

void RegionAttachment::UpdateOffset() {
  // The rectangle is the untrimmed picture scaled to width x height; a trimmed region covers the
  // part of it at its offset.
  const float origW = region && region->originalWidth > 0 ? static_cast<float>(region->originalWidth) : 1.0f;
  const float origH = region && region->originalHeight > 0 ? static_cast<float>(region->originalHeight) : 1.0f;
  const float regionW = region && region->originalWidth > 0 ? static_cast<float>(region->width) : 1.0f;
  const float regionH = region && region->originalHeight > 0 ? static_cast<float>(region->height) : 1.0f;
  const float offX = region && region->originalWidth > 0 ? region->offsetX : 0.0f;
  const float offY = region && region->originalHeight > 0 ? region->offsetY : 0.0f;
  const float regionScaleX = width / origW * scaleX, regionScaleY = height / origH * scaleY;
  const float localX = -width / 2 * scaleX + offX * regionScaleX;
  const float localY = -height / 2 * scaleY + offY * regionScaleY;
  const float localX2 = localX + regionW * regionScaleX, localY2 = localY + regionH * regionScaleY;
  const float cos = std::cos(rotation * kDegRad), sin = std::sin(rotation * kDegRad);
  // Scale is already in the local corners; they turn about the attachment's own centre and only
  // then move by (x, y), so rotation does not swing the placement around the bone.
  auto corner = [&](int i, float lx, float ly) {
    offset_[i * 2] = lx * cos - ly * sin + x;
    offset_[i * 2 + 1] = lx * sin + ly * cos + y;
  };
  corner(0, localX, localY);
  corner(1, localX, localY2);
  corner(2, localX2, localY2);
  corner(3, localX2, localY);
  const float u = region ? region->u : 0, v = region ? region->v : 1;
  const float u2 = region ? region->u2 : 1, v2 = region ? region->v2 : 0;
  // Follows the corner order above: the bottom-left corner takes (u, v2) because v2 is the
  // region's bottom edge.
  const float uv[8] = {u, v2, u, v, u2, v, u2, v2};
  for (int i = 0; i < 8; ++i) uvs_[i] = uv[i];
}

// The last corner is written at out + 3 * stride, so `out` needs room for 3 * stride + 2 floats. A
// stride above 2 leaves the floats between corners untouched, which suits interleaved vertices.
void RegionAttachment::ComputeWorldVertices(const Bone& bone, float* out, int stride) const {
  for (int i = 0; i < 4; ++i, out += stride) {
    const float ox = offset_[i * 2], oy = offset_[i * 2 + 1];
    out[0] = ox * bone.a + oy * bone.b + bone.worldX;
    out[1] = ox * bone.c + oy * bone.d + bone.worldY;
  }
}

// ---- Mesh ------------------------------------------------------------------------------------

std::shared_ptr<Attachment> MeshAttachment::Copy() const {
  // A linked mesh has empty geometry vectors of its own, so its copy is another link to the same
  // parent. NewLinkedMesh leaves inheritDeform at its default, hence the assignment.
  if (parentMesh) {
    auto linked = NewLinkedMesh();
    linked->inheritDeform = inheritDeform;
    return linked;
  }
  auto copy = std::make_shared<MeshAttachment>(Name());
  copy->path = path;
  copy->color = color;
  copy->region = region;
  copy->bones = bones;
  copy->vertices = vertices;
  copy->worldVerticesLength = worldVerticesLength;
  copy->regionUVs = regionUVs;
  copy->triangles = triangles;
  copy->hullLength = hullLength;
  copy->width = width;
  copy->height = height;
  copy->inheritDeform = inheritDeform;
  copy->UpdateUVs();
  return copy;
}

// shared_from_this needs this mesh to be owned by a shared_ptr already. The link shares ownership,
// so the geometry outlives its source mesh's other holders.
std::shared_ptr<MeshAttachment> MeshAttachment::NewLinkedMesh() const {
  auto linked = std::make_shared<MeshAttachment>(Name());
  // Link to the geometry's owner, so a linked mesh of a linked mesh still reads one geometry.
  linked->parentMesh =
      parentMesh ? parentMesh : std::static_pointer_cast<const MeshAttachment>(shared_from_this());
  linked->path = path;
  linked->color = color;
  linked->region = region;
  linked->width = width;
  linked->height = height;
  // Must follow the parentMesh assignment: UpdateUVs reads the source coordinates through
  // geometry(), which would otherwise be this mesh's own empty list.
  linked->UpdateUVs();
  return linked;
}

void MeshAttachment::UpdateUVs() {
  const std::vector<float>& source = geometry().regionUVs;
  uvs_.resize(source.size());
  // Without a usable region the picture fills the whole texture, and y is flipped because
  // regionUVs run downwards while texture v runs up.
  if (!region || region->width <= 0 || region->height <= 0) {
    for (size_t i = 0; i + 1 < source.size(); i += 2) {
      uvs_[i] = source[i];
      uvs_[i + 1] = 1.0f - source[i + 1];
    }
    return;
  }
  const AtlasRegion& r = *region;
  const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
  const float origW = r.originalWidth > 0 ? static_cast<float>(r.originalWidth) : w;
  const float origH = r.originalHeight > 0 ? static_cast<float>(r.originalHeight) : h;
  // The region's top edge lies this many pixels below the untrimmed picture's top edge.
  const float top = origH - r.offsetY - h;
  for (size_t i = 0; i + 1 < source.size(); i += 2) {
    // From untrimmed picture to region pixels. With origH 100, offsetY 10 and h 60, top is 30, so
    // a source y of 0.3 gives py 0 and lands exactly on r.v. Points in the trimmed margin fall
    // outside the region's UVs; nothing clamps them.
    const float px = source[i] * origW - r.offsetX;
    const float py = source[i + 1] * origH - top;
    uvs_[i] = r.u + px / w * (r.u2 - r.u);
    uvs_[i + 1] = r.v + py / h * (r.v2 - r.v);
  }
}

void MeshAttachment::ComputeWorldVertices(const Slot& slot, float* out, int stride) const {
  const MeshAttachment& g = geometry();
  const std::vector<float>& deform = slot.deform;
  const size_t length = static_cast<size_t>(g.worldVerticesLength);
  if (g.bones.empty()) {
    const Bone& bone = slot.bone();
    // Offsets of any other length are ignored and the mesh keeps its undeformed shape, so a deform
    // of another size is never read out of step.
    const bool deformed = deform.size() == length;
    for (size_t i = 0; i + 1 < length; i += 2, out += stride) {
      float vx = g.vertices[i], vy = g.vertices[i + 1];
      if (deformed) {
        vx += deform[i];
        vy += deform[i + 1];
      }
      out[0] = vx * bone.a + vy * bone.b + bone.worldX;
      out[1] = vx * bone.c + vy * bone.d + bone.worldY;
    }
    return;
  }
  const auto& skeletonBones = slot.skeleton().bones();
  // Each influence has three floats in `vertices` (x, y, weight) but two in the deform. Two
  // vertices with two influences each give 12 and 8: 8 * 3 == 12 * 2.
  const bool deformed = deform.size() * 3 == g.vertices.size() * 2;
  // Three cursors run across all vertices without resetting: `b` over counts and bone indices, `v`
  // over the triples, `f` over the deform pairs.
  size_t b = 0, v = 0, f = 0;
  for (size_t w = 0; w + 1 < length; w += 2, out += stride) {
    float wx = 0, wy = 0;
    const int n = g.bones[b++];
    for (int k = 0; k < n; ++k, ++b, v += 3, f += 2) {
      const Bone& bone = *skeletonBones[static_cast<size_t>(g.bones[b])];
      float vx = g.vertices[v], vy = g.vertices[v + 1];
      const float weight = g.vertices[v + 2];
      if (deformed) {
        vx += deform[f];
        vy += deform[f + 1];
      }
      // Each influence holds the vertex in its own bone's space, so it is transformed first and
      // weighted after. The sum is not normalised: weights adding up to less than 1 pull the
      // vertex towards the skeleton's origin.
      wx += (vx * bone.a + vy * bone.b + bone.worldX) * weight;
      wy += (vx * bone.c + vy * bone.d + bone.worldY) * weight;
    }
    out[0] = wx;
    out[1] = wy;
  }
}

}  // namespace engine
