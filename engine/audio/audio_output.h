#pragma once
// Where a mixer's frames go: rendered on demand by a headless output, or pulled by a sound device.

namespace engine {

class AudioMixer;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts rendering `mixer`, which must outlive the open output; false (and a log line) when the
  // output cannot start. Opening an open output first closes it.
  virtual bool Open(AudioMixer& mixer) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

}  // namespace engine
