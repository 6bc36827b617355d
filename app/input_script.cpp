/*
 * Turns a text script into a list of events and replays them against a clock. Parse stops at the
 * first bad line and returns no script. Feed is called once a frame and continues from the event
 * where the last call stopped, with the time of the last event kept between calls. Pointer and key
 * events go straight into the engine's input, while shots, answers and the quit are kept until the
 * caller asks for them.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/ui/input.h"

namespace {

struct KeyName {
  const char* name;
  engine::KeyCode code;
};
// Names match exactly, capitals included. Parse uses code 0 for a name that was not found, so a
// key with code 0 could not be listed here.
constexpr KeyName kKeys[] = {
    {"Escape", engine::KeyCode::Escape}, {"Return", engine::KeyCode::Return},
    {"Space", engine::KeyCode::Space},   {"Backspace", engine::KeyCode::Backspace},
    {"Tab", engine::KeyCode::Tab},       {"Up", engine::KeyCode::UpArrow},
    {"Down", engine::KeyCode::DownArrow}, {"Left", engine::KeyCode::LeftArrow},
    {"Right", engine::KeyCode::RightArrow}, {"Menu", engine::KeyCode::Menu},
    {"F1", engine::KeyCode::F1},
};

// The whole word must be a finite number: "1.5x", "+1" and "inf" are refused. The out value may be
// changed even when the answer is false.
bool ParseNumber(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Splits at any whitespace, so a carriage return at the end of a line is dropped too.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines count as well, so the number in an error matches the text file.
    ++lineNumber;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    };
    // Applies to the whole script wherever it stands, and a later one replaces an earlier one.
    // Sizes below 1 are refused because Feed divides by them.
    if (words[0] == "screen") {
      double w = 0, h = 0;
      if (words.size() != 3 || !ParseNumber(words[1], w) || !ParseNumber(words[2], h) || w < 1 || h < 1)
        return fail("screen takes a width and a height in pixels");
      script.recordedSize_ = {static_cast<float>(w), static_cast<float>(h)};
      continue;
    }
    if (words[0] == "seed") {
      double seed = 0;
      if (words.size() != 2 || !ParseNumber(words[1], seed) || seed < 0 || seed != std::floor(seed))
        return fail("seed takes a whole number");
      script.seed_ = static_cast<uint64_t>(seed);
      continue;
    }
    Event event;
    event.line = lineNumber;
    if (words[0] == "page") {
      if (words.size() != 2) return fail("page takes a page name, such as P101, or names joined by |");
      event.action = Action::Page;
      std::string_view names = words[1];
      // For "P101|P102" the loop adds P101 and cuts it off with its bar; the P102 that remains is
      // added after the loop.
      for (size_t bar; (bar = names.find('|')) != std::string_view::npos; names.remove_prefix(bar + 1))
        event.pages.emplace_back(names.substr(0, bar));
      event.pages.emplace_back(names);
      // An empty name, as in "P101|", would match the empty page name that Feed may be given while
      // no page is shown.
      for (const std::string& page : event.pages)
        if (page.empty()) return fail("page names an empty page");
      script.events_.push_back(event);
      continue;
    }
    if (words[0] == "on") {
      if (words.size() < 3) return fail("on takes a page name and an event");
      event.onPage = words[1];
      // "on P101 1 press 320 240" goes on as "1 press 320 240", so the checks below see the same
      // word positions with or without a page.
      words.erase(words.begin(), words.begin() + 2);
    }
    if (!ParseNumber(words[0], event.delay) || event.delay < 0)
      return fail("an event starts with its delay in seconds");
    if (words.size() < 2) return fail("the delay is followed by an action");
    const std::string& action = words[1];
    if (action == "press" || action == "move" || action == "release") {
      double x = 0, y = 0;
      if (words.size() != 4 || !ParseNumber(words[2], x) || !ParseNumber(words[3], y))
        return fail(action + " takes a position: x y");
      event.action = action == "press" ? Action::Press : action == "move" ? Action::Move : Action::Release;
      event.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (action == "key") {
      if (words.size() != 3) return fail("key takes a key name");
      event.action = Action::Key;
      for (const KeyName& key : kKeys)
        if (words[2] == key.name) event.key = static_cast<int>(key.code);
      if (event.key == 0) return fail("unknown key " + words[2]);
    } else if (action == "shot") {
      const bool plainName = words.size() == 3 && std::all_of(words[2].begin(), words[2].end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
      });
      if (words.size() > 3 || (words.size() == 3 && !plainName))
        return fail("shot takes at most a file name of letters, digits, '_' and '-'");
      event.action = Action::Shot;
      if (words.size() == 3) event.shotName = words[2];
    } else if (action == "answer") {
      if (words.size() != 3 || (words[2] != "Y" && words[2] != "N")) return fail("answer takes Y or N");
      event.action = Action::Answer;
      event.answer = words[2];
    } else if (action == "quit") {
      if (words.size() != 2) return fail("quit takes nothing more");
      event.action = Action::Quit;
    } else {
      return fail("unknown action " + action);
    }
    script.events_.push_back(event);
  }
  return script;
}

void InputScript::Feed(double now, const std::string& shownPage, int screenWidth, int screenHeight) {
  // The first delay counts from the first call, whatever the clock reads then.
  if (!started_) {
    started_ = true;
    lastTime_ = now;
  }
  // The press was made in an earlier call, so the engine had a frame in which to see the key down.
  if (heldKey_ != 0) {
    engine::Input::SetKey(static_cast<engine::KeyCode>(heldKey_), false);
    heldKey_ = 0;
  }
  // The recorded upper-left position on this run's screen, whose origin is the lower left.
  auto toScreen = [&](engine::Vector2 p) {
    // A point recorded at (320, 240) on 1280 x 720 becomes x 160 and y 120 on a 640 x 360 screen,
    // and then 360 - 120 = 240 from the bottom.
    float x = p.x * static_cast<float>(screenWidth) / recordedSize_.x;
    float y = p.y * static_cast<float>(screenHeight) / recordedSize_.y;
    return engine::Vector2(x, static_cast<float>(screenHeight) - y);
  };
  while (next_ < events_.size() && heldKey_ == 0) {
    const Event& event = events_[next_];
    if (event.action == Action::Page) {
      if (std::find(event.pages.begin(), event.pages.end(), shownPage) == event.pages.end()) return;
      // The next delay starts when the page is seen, however long the wait was.
      lastTime_ = now;
      ++next_;
      continue;
    }
    // Checked on every call until the event is due, so a page change during its delay skips it
    // too. A skipped event leaves lastTime_ alone, and its delay is not added to the next one.
    if (!event.onPage.empty() && event.onPage != shownPage) {
      ++next_;
      continue;
    }
    // A small tolerance: delays that add up to a frame boundary land on that frame.
    if (now + 1e-6 < lastTime_ + event.delay) return;
    // Adds the delay instead of taking now, so that lateness does not pile up: an event due at
    // 10.1 and fed at 10.11 leaves 10.1 as the start of the next delay.
    lastTime_ += event.delay;
    ++next_;
    switch (event.action) {
      case Action::Press:
        engine::Input::TouchDown(0, toScreen(event.point));
        break;
      case Action::Move:
        engine::Input::TouchMove(0, toScreen(event.point));
        break;
      case Action::Release:
        engine::Input::TouchUp(0, toScreen(event.point));
        break;
      case Action::Key:
        engine::Input::SetKey(static_cast<engine::KeyCode>(event.key), true);
        heldKey_ = event.key;
        break;
      case Action::Shot:
        shotAsked_ = true;
        shotName_ = event.shotName;
        return;
      case Action::Answer:
        answers_.push_back(event.answer);
        // Goes on with the while loop, so an answer does not use up the frame's one pointer
        // change.
        continue;
      case Action::Quit:
        quitAsked_ = true;
        return;
      case Action::Page:
        break;
    }
    // One pointer change a frame: a press and its first move are never seen as one.
    if (event.action != Action::Key) return;
  }
}

// Empty once every event is done; otherwise it names the next event's line and, for a page wait,
// its pages joined by bars again.
std::string InputScript::Waiting() const {
  if (Finished()) return {};
  const Event& event = events_[next_];
  std::string pages;
  for (const std::string& page : event.pages) pages += (pages.empty() ? "" : "|") + page;
  return "line " + std::to_string(event.line) + (pages.empty() ? "" : " (page " + pages + ")");
}
