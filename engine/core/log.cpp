/*
 * Passes each log line to standard error and to the registered sinks, all held in one shared
 * state. The level and tag forms end in Write, which copies the settings under the mutex and calls
 * the sinks after releasing it. LogCapture registers itself as a sink and keeps its lines under a
 * mutex of its own.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool console = true;
  // Atomic, so Write can test it without taking the mutex.
  std::atomic<bool> enabled{true};
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string Tagged(std::string_view tag, std::string_view text) {
  std::string line;
  // The 3 covers the brackets and the space: "UI" and "ok" make "[UI] ok", 2 + 2 + 3 = 7
  // characters.
  line.reserve(tag.size() + text.size() + 3);
  line.append("[").append(tag).append("] ").append(text);
  return line;
}

void Log::Message(std::string_view line) { Write(LogLevel::Message, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::Message(std::string_view tag, std::string_view text) { Message(Tagged(tag, text)); }
void Log::Warning(std::string_view tag, std::string_view text) { Warning(Tagged(tag, text)); }
void Log::Error(std::string_view tag, std::string_view text) { Error(Tagged(tag, text)); }

void Log::Write(LogLevel level, std::string_view line) {
  LogState& state = State();
  if (!state.enabled.load()) return;
  std::string text(line);
  std::map<int, Sink> sinks;
  bool console;
  {
    // The lock covers the copying alone. A sink may then log, or add and remove sinks, without
    // locking this non-recursive mutex twice; such changes apply from the next line on.
    std::lock_guard lock(state.mutex);
    sinks = state.sinks;
    console = state.console;
  }
  if (console) {
    const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "  ";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
  }
  // The map is ordered by id, so sinks run in the order they were added.
  for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled.load(); }

void Log::SetConsole(bool on) {
  std::lock_guard lock(State().mutex);
  State().console = on;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int id = State().nextId++;
  State().sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  State().sinks.erase(id);
}

LogCapture::LogCapture(bool silenceConsole) {
  {
    // This block must end before AddSink, which takes the same mutex.
    std::lock_guard lock(State().mutex);
    restoreConsole_ = State().console;
    if (silenceConsole) State().console = false;
  }
  sinkId_ = Log::AddSink([this](LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, line});
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  // Puts back the setting found at construction, so nested captures must end in reverse order.
  Log::SetConsole(restoreConsole_);
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const Entry& e : entries_)
    if (e.line.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Entry& e : entries_) n += e.level == level;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
