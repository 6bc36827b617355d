#pragma once
// Remapping attachments onto other atlas regions: the step that puts a picture loaded at run time
// into a skeleton slot.

#include <memory>

#include "engine/skeleton/attachment.h"

namespace engine {

namespace AttachmentTools {

// A copy of `source` drawing `region`. A region attachment keeps its placement and takes the size
// of the region (its original size with `useOriginalRegionSize`) times `scale`; a trimmed region
// lands where the untrimmed picture would. A mesh becomes a linked mesh of the source with
// `cloneMeshAsLinked` (else an independent copy), its UVs laid over the region; its size becomes
// the region's (original) size. Nullptr for no source or no region.
std::shared_ptr<Attachment> GetRemappedClone(const Attachment* source, std::shared_ptr<AtlasRegion> region,
                                             bool cloneMeshAsLinked = true, bool useOriginalRegionSize = false,
                                             float scale = 0.01f);

// A region covering all of `texture` on a page drawn with `material`: u 0 to 1, v 1 (top) to 0
// (bottom), no trim.
std::shared_ptr<AtlasRegion> ToAtlasRegion(Material* material);

}  // namespace AttachmentTools

}  // namespace engine
