// Builds the whole content of the game from its source tree into a data folder:
//   build_content <source folder> <output folder>
// On a terminal the progress is one line that keeps being rewritten; otherwise every step is a
// line of the log. Errors always go to standard error.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "tools/content_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <output folder>\n", argv[0]);
    return 2;
  }
  const bool terminal = ::isatty(STDOUT_FILENO) != 0;
  bool lineOpen = false;
  if (terminal) {
    engine::Log::SetConsole(false);
    engine::Log::AddSink([&lineOpen](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Message) return;
      if (lineOpen) std::printf("\n");
      lineOpen = false;
      std::fflush(stdout);
      std::fprintf(stderr, "%s\n", line.c_str());
    });
  }
  const bool built = ContentBuilder::Build(
      argv[1], argv[2], [terminal, &lineOpen](size_t done, size_t total, std::string_view step) {
        if (!terminal) return;
        std::printf("\r\033[Kbuilding content %zu/%zu %.*s", done, total, static_cast<int>(step.size()),
                    step.data());
        lineOpen = done < total;
        if (!lineOpen) std::printf("\n");
        std::fflush(stdout);
      });
  if (lineOpen) std::printf("\n");
  return built ? 0 : 1;
}
