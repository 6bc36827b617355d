/*
 * Counts frames and, each time the interval has passed, writes their average rate with memory and
 * download figures into the text on the same object.
 */
#include "panels/toolkit/fps_counter.h"

#include <cmath>
#include <cstdio>

#include "assets/addressable_helper.h"
#include "engine/core/memory_stats.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace DebugTools {

namespace {
// One decimal: 59.94 becomes "59.9".
std::string F1(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}
}  // namespace

std::string FPSCounter::Describe(double framesPerSecond) {
  // Rounded down to whole megabytes, so its decimal is always 0.
  const double used = std::floor(static_cast<double>(engine::MemoryStats::TotalReservedMemory()) / perMB);
  // Native code has no managed heap to report.
  const double managed = 0.0;
  return "FPS: " + F1(framesPerSecond) + "\r\n" + "Used Memory: " + F1(used) + " MB\r\n" +
         "Managed Memory: " + F1(managed) + " MB\r\n" + "System Memory: " +
         F1(static_cast<double>(engine::MemoryStats::SystemMemorySizeMb())) + " MB\r\n" + "Download Speed:" +
         OSTREL::Addressable::AddressableHelper::GetDownloadSpeed();
}

// Starts the first interval now; from 0 it would cover the whole time since launch.
void FPSCounter::Start() {
  m_Text = GetComponent<engine::Text>();
  m_Time = engine::Time::RealtimeSinceStartup();
}

void FPSCounter::Update() {
  ++m_FrameCount;
  const double now = engine::Time::RealtimeSinceStartup();
  const double elapsed = now - m_Time;
  // 30 frames in 0.5 seconds give 60. At an interval of 0 an elapsed time of 0 passes this test
  // too, hence the guard on the division.
  if (elapsed < m_TimeInterval) return;
  if (engine::Text* text = m_Text.Get())
    text->text = Describe(elapsed > 0 ? m_FrameCount / elapsed : 0.0);
  m_FrameCount = 0;
  m_Time = now;
}

}  // namespace DebugTools
