#pragma once
// Recorded input replayed frame by frame: a text file of timed pointer presses, moves and
// releases, key presses, waits for a page and the quit. One event a line; "#" starts a comment.
//
//   screen 1280 720          the size the positions were recorded at (default 1280 x 720)
//   seed 7                   seeds the game's shared random generator at the start, so that what
//                            it draws (the parental gate's digits, say) repeats
//   page P101                waits until that page is shown ("page P101|P102": either of them)
//   on P101 1 press 320 240  an event replayed only while that page is shown, skipped otherwise
//   0.5 press 640 360        half a second after the line before: the pointer goes down there
//   0.1 move 700 360         ... moves (positions in pixels from the upper left corner)
//   0.1 release 700 360      ... comes up
//   1 key Escape             a key pressed and released (Escape, Return, Space, Backspace, Tab,
//                            arrows as Up/Down/Left/Right, Menu, F1)
//   2 shot                   writes the screenshot of the page on show again, now (with
//                            --screenshot-dir), once the page's entrance has played
//   1 shot settings          ... into its own file "settings.png" instead (letters, digits, "_"
//                            and "-"), so that two moments of one page are both kept
//   0 answer Y               the next message box of the host is answered yes (N: no), when
//                            no window shows it
//   2 quit                   asks the application to quit
//
// Delays count from the moment the line before happened; a press, move or release is fed before
// the frame that first sees it, so it shows in that frame's input.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vector2.h"

class InputScript {
 public:
  enum class Action { Page, Press, Move, Release, Key, Shot, Answer, Quit };
  struct Event {
    int line = 0;
    Action action = Action::Quit;
    double delay = 0.0;     // seconds after the event before it
    engine::Vector2 point;  // recorded position, upper-left origin
    int key = 0;            // engine::KeyCode value
    std::vector<std::string> pages;  // Page: the pages waited for
    std::string onPage;              // replayed only while this page is shown, when set
    std::string answer;              // Answer: "Y" or "N"
    std::string shotName;            // Shot: its own file's name, when set
  };

  // The script, or none with `error` naming the line at fault.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);

  // Feeds what is due by `now` (seconds on the run's clock), given the page on show, into the
  // engine's input for the next frame; a released key is let go one frame after its press.
  void Feed(double now, const std::string& shownPage, int screenWidth, int screenHeight);

  // The seed of the shared random generator the script asks for, if any.
  std::optional<uint64_t> Seed() const { return seed_; }
  bool QuitAsked() const { return quitAsked_; }
  // Whether a shot is due since the last call; the ask is taken.
  bool TakeShot() { return std::exchange(shotAsked_, false); }
  // The own file's name of the shot last taken ("" for the page's file).
  const std::string& ShotName() const { return shotName_; }
  // The box answers that came due since the last call, in order; they are taken.
  std::vector<std::string> TakeAnswers() { return std::exchange(answers_, {}); }
  bool Finished() const { return next_ >= events_.size(); }
  // The line the script is waiting at, for the run's summary when it ends early.
  std::string Waiting() const;
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;
  engine::Vector2 recordedSize_{1280, 720};
  std::optional<uint64_t> seed_;
  size_t next_ = 0;
  double lastTime_ = 0.0;
  bool started_ = false;
  int heldKey_ = 0;
  bool quitAsked_ = false;
  bool shotAsked_ = false;
  std::string shotName_;
  std::vector<std::string> answers_;
};
