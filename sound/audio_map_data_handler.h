#pragma once
// Feeds the music visualiser's material: every `sampleOffset` frames it moves its smoothed levels
// toward the generator's latest spectrum and waveform (up fast, down slowly) and publishes them as
// the float arrays "_Spectrum" and "_Waves".

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

class AudioMapDataHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::MeshRenderer> meshRenderer;
  float bigLerpValue = 0.5f;
  float smallLerpValue = 0.02f;
  // Frames between updates; must be positive.
  int sampleOffset = 10;
  std::vector<float> preDBs;
  std::vector<float> preWaves;
  // Set by the owner while the visualiser should run.
  bool BeginPlay = false;

  void Awake() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("meshRenderer", meshRenderer);
    v("bigLerpValue", bigLerpValue);
    v("smallLerpValue", smallLerpValue);
    v("sampleOffset", sampleOffset);
  }
};
