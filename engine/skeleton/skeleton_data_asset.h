#pragma once
// The data of one skeleton as content: our JSON skeleton document and its atlases (README.md),
// the scale from document pixels to world units, and the mixing times between animations.
//
// A document with only "animations" (names and lengths) reads as a skeleton without bones whose
// animations key nothing: it plays, queues and completes like any other.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"  // the JSON value field
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class SkeletonDataAsset : public ScriptableObject {
 public:
  struct Animation {
    std::string name;
    // Seconds of one run of the animation.
    float duration = 0.0f;

    template <class V>
    void VisitFields(V& v) {
      v("name", name);
      v("duration", duration);
    }
  };

  struct Mix {
    std::string from;
    std::string to;
    float duration = 0.0f;

    template <class V>
    void VisitFields(V& v) {
      v("from", from);
      v("to", to);
      v("duration", duration);
    }
  };

  // Animations that key nothing, by name and length (the animations-only form). Animations of the
  // skeleton document of the same name win.
  std::vector<Animation> animations;
  // The skeleton document; null for the animations-only form.
  Json skeletonJson;
  // Atlas documents whose regions the attachments name.
  std::vector<Json> atlases;
  // World units per document pixel.
  float scale = 0.01f;
  // Seconds of cross-fade from one animation to another on a track, unless `mixes` names the pair.
  float defaultMix = 0.0f;
  std::vector<Mix> mixes;

  // The entry of that name in `animations`, or none.
  const Animation* FindAnimation(std::string_view name) const;

  // The skeleton data, read on first use and kept until Clear; nullptr (logged) when the document
  // is broken.
  std::shared_ptr<const SkeletonData> GetSkeletonData(bool quiet = false);
  // The atlases, read with the skeleton data.
  const std::vector<std::shared_ptr<Atlas>>& GetAtlases();
  // Drops the data read, so the next GetSkeletonData reads the fields again.
  void Clear();
  // The cross-fade time from one animation to another.
  float GetMix(std::string_view from, std::string_view to) const;

  template <class V>
  void VisitFields(V& v) {
    v("animations", animations);
    v("skeletonJson", skeletonJson);
    v("atlases", atlases);
    v("scale", scale);
    v("defaultMix", defaultMix);
    v("mixes", mixes);
  }

 private:
  bool read_ = false;
  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<Atlas>> atlasesRead_;
};

}  // namespace engine
