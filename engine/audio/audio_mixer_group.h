#pragma once
// A named bus of the mixer ("Master", "BGM", "SFX", "VO" and any added ones) with its own volume;
// what a source sends to a group is scaled by the volumes of the group and of all its parents.

#include <atomic>
#include <memory>
#include <string>

namespace engine {

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
      : name_(std::move(name)), parent_(std::move(parent)) {}

  const std::string& name() const { return name_; }
  const AudioMixerGroup* parent() const { return parent_.get(); }

  // Linear gain, limited to 0..1.
  float volume() const { return volume_.load(); }
  void SetVolume(float volume);

  // The product of this group's volume and its parents' volumes.
  float EffectiveVolume() const;

 private:
  std::string name_;
  std::shared_ptr<const AudioMixerGroup> parent_;
  std::atomic<float> volume_{1.0f};
};

}  // namespace engine
