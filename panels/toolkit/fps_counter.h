#pragma once
// A label of the frame rate, the memory in use and the current download speed, rewritten every
// `m_TimeInterval` seconds of real time (every frame at 0).

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace DebugTools {

class FPSCounter : public engine::Behaviour {
 public:
  static constexpr double perMB = 1048576.0;

  float m_TimeInterval = 0.0f;
  double m_Time = 0.0;
  int m_FrameCount = 0;
  engine::Ref<engine::Text> m_Text;

  // The label's text for a frame rate; the download speed is asset delivery's.
  static std::string Describe(double framesPerSecond);

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("m_TimeInterval", m_TimeInterval);
  }
};

}  // namespace DebugTools
