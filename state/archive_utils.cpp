/*
 * Tags the archive's log lines and cuts text at a separator.
 */
#include "state/archive_utils.h"

#include "engine/core/log.h"

void Utils::Log(std::string_view message) { engine::Log::Message(engine::Tagged(TAG, message)); }

void Utils::LogError(std::string_view message) { engine::Log::Error(engine::Tagged(TAG, message)); }

// "a,,b" cut at "," gives "a", "" and "b"; an empty text gives one empty piece. The pieces are
// views into the text, which must outlive them.
std::vector<std::string_view> Utils::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}
