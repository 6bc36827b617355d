/*
 * Gives a copied attachment another atlas region, and makes a full-page region out of a material.
 * The region from ToAtlasRegion can go straight into GetRemappedClone; the source attachment is
 * left unchanged.
 */
#include "engine/skeleton/attachment_tools.h"

namespace engine::AttachmentTools {

std::shared_ptr<Attachment> GetRemappedClone(const Attachment* source, std::shared_ptr<AtlasRegion> region,
                                             bool cloneMeshAsLinked, bool useOriginalRegionSize, float scale) {
  if (!source || !region) return nullptr;
  const float w = static_cast<float>(useOriginalRegionSize ? region->originalWidth : region->width);
  const float h = static_cast<float>(useOriginalRegionSize ? region->originalHeight : region->height);
  if (source->type() == AttachmentType::Region) {
    const auto& original = static_cast<const RegionAttachment&>(*source);
    auto clone = std::static_pointer_cast<RegionAttachment>(original.Copy());
    clone->region = std::move(region);
    // `scale` turns pixels into skeleton units: 200 pixels at 0.01 become 2. The size must be set
    // before UpdateOffset, which builds the corners from it.
    clone->width = w * scale;
    clone->height = h * scale;
    clone->UpdateOffset();
    return clone;
  }
  const auto& original = static_cast<const MeshAttachment&>(*source);
  std::shared_ptr<MeshAttachment> clone =
      cloneMeshAsLinked ? original.NewLinkedMesh() : std::static_pointer_cast<MeshAttachment>(original.Copy());
  clone->region = std::move(region);
  // Only records the picture's size in pixels: mesh vertices do not depend on it, so `scale` has
  // no part here and the shape stays the source's.
  clone->width = w;
  clone->height = h;
  clone->UpdateUVs();
  return clone;
}

// A null material gives an unnamed region of size 0. The UVs are set directly rather than from
// pixels, so they cover the page even then.
std::shared_ptr<AtlasRegion> ToAtlasRegion(Material* material) {
  auto region = std::make_shared<AtlasRegion>();
  region->page = AtlasPage::FromMaterial(material);
  region->name = material ? material->Name() : std::string();
  region->width = region->originalWidth = region->page->width;
  region->height = region->originalHeight = region->page->height;
  region->u = 0;
  region->v = 1;
  region->u2 = 1;
  region->v2 = 0;
  return region;
}

}  // namespace engine::AttachmentTools
