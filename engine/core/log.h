#pragma once
// The engine log: three levels, one global switch and sinks (a capture sink for tests).
// A line is written exactly as the caller gives it; the log adds no tag. Where a text carries a tag
// ("[Addressable]无效数据"), the tag and its spacing are part of the text.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

// The "[tag] text" form of the class loggers ("[{0}] {1}"), for callers that want it.
std::string Tagged(std::string_view tag, std::string_view text);

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Message(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  // The class loggers' "[tag] text" form: the same as the line Tagged(tag, text).
  static void Message(std::string_view tag, std::string_view text);
  static void Warning(std::string_view tag, std::string_view text);
  static void Error(std::string_view tag, std::string_view text);
  static void Write(LogLevel level, std::string_view line);

  // The global switch: while off, nothing reaches any sink.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Standard error is the sink until the first other sink is added or it is silenced.
  static void SetConsole(bool on);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every line written while it lives; for tests.
class LogCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string line;
  };

  explicit LogCapture(bool silenceConsole = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Entry> Entries() const;
  // True when some line contains the text.
  bool Contains(std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  int sinkId_;
  bool restoreConsole_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace engine

// Guard clause: log the error (a whole line, or a tag and a text) and return, with a value when
// given.
#define ENGINE_FAIL_COND_MSG(cond, ...)  \
  do {                                   \
    if (cond) {                          \
      ::engine::Log::Error(__VA_ARGS__); \
      return;                            \
    }                                    \
  } while (false)

#define ENGINE_FAIL_COND_V_MSG(cond, retval, ...) \
  do {                                            \
    if (cond) {                                   \
      ::engine::Log::Error(__VA_ARGS__);          \
      return retval;                              \
    }                                             \
  } while (false)
