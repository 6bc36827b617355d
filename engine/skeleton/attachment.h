#pragma once
// What a slot shows: a region (a picture on a rectangle placed on the slot's bone) or a mesh (a
// picture on triangles whose vertices follow one bone, or several bones by weight). Attachments are
// engine objects, so a Ref to one reads as none once its skin and every clone holder let it go.
//
// Lengths are in skeleton units (the document's pixels times the data's scale).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/skeleton/atlas.h"

namespace engine {

class Bone;
class Slot;

enum class AttachmentType { Region, Mesh };

// Always made with std::make_shared: skins, slots and linked meshes share them.
class Attachment : public Object, public std::enable_shared_from_this<Attachment> {
 public:
  // Read for every drawn slot every frame, so kept as a field rather than asked of the subclass.
  AttachmentType type() const { return type_; }
  // A copy with the same region and geometry (a mesh copy shares nothing with its source).
  virtual std::shared_ptr<Attachment> Copy() const = 0;

 protected:
  Attachment(std::string_view name, AttachmentType type) : type_(type) { SetName(name); }

 private:
  AttachmentType type_;
};

class RegionAttachment final : public Attachment {
 public:
  explicit RegionAttachment(std::string_view name) : Attachment(name, AttachmentType::Region) {}
  std::shared_ptr<Attachment> Copy() const override;

  std::string path;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  Color color = Color::White();
  std::shared_ptr<AtlasRegion> region;

  // Recomputes the corners from the placement and the region (a trimmed region lands where its
  // untrimmed picture would). Call after changing either.
  void UpdateOffset();
  // The four corners in skeleton space: bottom-left, top-left, top-right, bottom-right; each
  // corner's x, y at `out`, then `stride` floats further on.
  void ComputeWorldVertices(const Bone& bone, float* out, int stride = 2) const;
  // Texture coordinates of the four corners, in the same order.
  const float* uvs() const { return uvs_; }
  const float* offsets() const { return offset_; }

 private:
  float offset_[8] = {};
  float uvs_[8] = {};
};

class MeshAttachment final : public Attachment {
 public:
  explicit MeshAttachment(std::string_view name) : Attachment(name, AttachmentType::Mesh) {}
  // An independent copy (a linked mesh's copy is linked to the same parent).
  std::shared_ptr<Attachment> Copy() const override;
  // A mesh sharing this one's geometry (or its parent's) with its own region and colour.
  std::shared_ptr<MeshAttachment> NewLinkedMesh() const;

  std::string path;
  Color color = Color::White();
  std::shared_ptr<AtlasRegion> region;
  // Unweighted: x, y per vertex in the slot's bone space, and `bones` empty. Weighted: per vertex
  // a count n then n times (bone index, x, y, weight) in `bones` (counts and indices) and
  // `vertices` (x, y, weight triples), as the document stores them.
  std::vector<int> bones;
  std::vector<float> vertices;
  int worldVerticesLength = 0;  // 2 per vertex
  // Texture coordinates over the untrimmed picture, (0, 0) its top-left corner, y down.
  std::vector<float> regionUVs;
  std::vector<int> triangles;
  int hullLength = 0;
  float width = 0, height = 0;  // the picture's size in document pixels
  // The mesh whose geometry a linked mesh uses; none for a mesh of its own.
  std::shared_ptr<const MeshAttachment> parentMesh;
  // Deform keys of the parent also move this linked mesh.
  bool inheritDeform = true;

  // The geometry in use: the parent's for a linked mesh.
  const MeshAttachment& geometry() const { return parentMesh ? *parentMesh : *this; }
  int VertexCount() const { return geometry().worldVerticesLength / 2; }
  // Texture coordinates on the page from `regionUVs` and the region (trimmed regions shift them
  // so the picture stays where the untrimmed one would). Call after changing the region.
  void UpdateUVs();
  const std::vector<float>& uvs() const { return uvs_; }
  // True when deform keys made for `source` apply to this mesh.
  bool ApplyDeform(const MeshAttachment* source) const {
    return this == source || (inheritDeform && parentMesh.get() == source);
  }
  // Vertices in skeleton space, after the slot's deform (when its length matches): each vertex's
  // x, y at `out`, then `stride` floats further on.
  void ComputeWorldVertices(const Slot& slot, float* out, int stride = 2) const;

 private:
  std::vector<float> uvs_;
};

}  // namespace engine
