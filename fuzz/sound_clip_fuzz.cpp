// A sound clip file (WAV, OGG Vorbis or another form the sound file library reads), as a bundle or
// the disk holds it: decoded whole, then read back a block at a time as a source plays it.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(sound_clip) {
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Decode(input, "fuzz");
  if (!clip) return;
  (void)clip->length();
  constexpr int kBlock = 256;
  std::vector<float> block(static_cast<size_t>(clip->channels()) * kBlock);
  for (int at = 0; at < clip->samples(); at += kBlock) {
    const int frames = std::min(kBlock, clip->samples() - at);
    (void)clip->GetData(std::span<float>(block.data(), static_cast<size_t>(frames * clip->channels())), at);
  }
}
