/*
 * Forwards library messages to the engine log behind one switch that starts off. While it is off,
 * messages are dropped, not queued, and the tagged text is not even built.
 */
#include "sound/sound_log.h"

#include <atomic>
#include <string>

#include "engine/core/log.h"

namespace QVLibraryUnitySound {
namespace {

// Atomic, so one thread may flip the switch while others are logging.
std::atomic<bool> g_enabled{false};

std::string Tag(LogTag tag) { return "QVSound/" + std::string(EnumName(tag)); }

}  // namespace

void SoundLog::Log(std::string_view message, LogTag tag, const TreeElement*) {
  if (g_enabled) engine::Log::Message(engine::Tagged(Tag(tag), message));
}

void SoundLog::LogWarning(std::string_view text, LogTag tag) {
  if (g_enabled) engine::Log::Warning(engine::Tagged(Tag(tag), text));
}

void SoundLog::LogError(std::string_view text, LogTag tag) {
  if (g_enabled) engine::Log::Error(engine::Tagged(Tag(tag), text));
}

void SoundLog::SetEnabled(bool enabled) { g_enabled = enabled; }
bool SoundLog::Enabled() { return g_enabled; }

}  // namespace QVLibraryUnitySound
