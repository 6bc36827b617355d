#pragma once
// What a run of the game did, for the lines it ends with: the pages in the order they were
// shown with the time each was reached, the time from the start to the welcome page, and the
// frames whose work took longer than a 60 Hz frame, the screenshots written, the files that could
// not be written, and why the run failed, if it did.

#include <iosfwd>
#include <string>
#include <vector>

class RunReport {
 public:
  static constexpr double kFrameBudgetMs = 1000.0 / 60.0;
  static constexpr const char* kWelcomePage = "P100";

  struct PageVisit {
    std::string page;
    double seconds = 0.0;  // real time since the start of the run
    long frame = 0;
  };

  // One frame's work (input, step and drawing) in milliseconds.
  void FrameDone(double workMs);
  void PageShown(const std::string& page, double seconds, long frame);
  // Each path is listed once, however often it is written.
  void ScreenshotWritten(const std::string& path);
  // Without a window only the frames kept as pictures are drawn, so a frame's work is its input
  // and step alone; the summary says so.
  void SetDrawsEveryFrame(bool draws) { drawsEveryFrame_ = draws; }

  const std::vector<PageVisit>& pages() const { return pages_; }
  long frames() const { return frames_; }
  long framesOverBudget() const { return overBudget_; }
  const std::vector<std::string>& screenshots() const { return screenshots_; }
  // A file the game could not write, with why.
  void FileNotWritten(const std::string& path, const std::string& reason);
  // A reason the run failed (its exit status is then not zero).
  void Failed(const std::string& reason);
  bool failed() const { return !failures_.empty(); }

  // The summary lines, each starting with "[Launcher] ".
  void Print(std::ostream& out) const;
  // Why the run failed, a line each ("[Launcher] failed: ..."), to be the run's last lines.
  void PrintOutcome(std::ostream& out) const;

 private:
  std::vector<PageVisit> pages_;
  std::vector<std::string> screenshots_;
  std::vector<std::string> filesNotWritten_;
  std::vector<std::string> failures_;
  bool drawsEveryFrame_ = true;
  long frames_ = 0;
  long overBudget_ = 0;
  double slowestMs_ = 0.0;
};
