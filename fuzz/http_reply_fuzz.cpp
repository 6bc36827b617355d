// A reply of a server: the head's fields the downloads read (length, modification time, the
// range of a resumed transfer) and the update services' JSON bodies. The input is the head's
// lines ("Name: value"), an empty line, then the body.
#include <string>
#include <string_view>

#include "assets/addressable_manager.h"
#include "engine/net/http_types.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(http_reply) {
  size_t split = input.find("\n\n");
  std::string_view head = input.substr(0, split);
  std::string_view body = split == std::string_view::npos ? std::string_view() : input.substr(split + 2);

  engine::HttpResponse response;
  response.status = 200;
  while (!head.empty()) {
    size_t end = head.find('\n');
    std::string_view line = head.substr(0, end);
    head = end == std::string_view::npos ? std::string_view() : head.substr(end + 1);
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  (void)response.ContentLength();
  (void)response.LastModified();
  (void)response.ContentRangeStart();
  (void)response.StatusText();
  if (std::optional<std::string> date = response.Header("Date")) (void)engine::ParseHttpDate(*date);

  OSTREL::Addressable::AddressableManager::ResourceAnswerData answer;
  (void)OSTREL::Addressable::AddressableManager::ReadResourceAnswer(body, answer);
  bool optionalUpdate = false, forceUpdate = false;
  (void)OSTREL::Addressable::AddressableManager::ReadUpdateAnswer(body, optionalUpdate, forceUpdate);
}
