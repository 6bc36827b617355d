/*
 * Collects what a run did while it goes on and writes it out as text on request. The recording
 * methods append to lists or update counters in memory; output happens in Print and PrintOutcome,
 * which change nothing and so can be repeated. Failure reasons come from PrintOutcome alone, so a
 * caller wanting the summary too must call both.
 */
#include "app/run_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace {

std::string Seconds(double seconds) {
  char text[32];
  // snprintf cuts text that would not fit, so a huge value cannot overrun the buffer.
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

}  // namespace

void RunReport::FrameDone(double workMs) {
  ++frames_;
  // Strictly greater: 16.6 ms is within the budget, 16.7 ms is over it.
  if (workMs > kFrameBudgetMs) ++overBudget_;
  slowestMs_ = std::max(slowestMs_, workMs);
}

void RunReport::PageShown(const std::string& page, double seconds, long frame) {
  pages_.push_back({page, seconds, frame});
}

void RunReport::ScreenshotWritten(const std::string& path) {
  // A page drawn again once it has settled writes over its first picture: listed once.
  if (std::find(screenshots_.begin(), screenshots_.end(), path) == screenshots_.end()) screenshots_.push_back(path);
}

void RunReport::FileNotWritten(const std::string& path, const std::string& reason) {
  filesNotWritten_.push_back(path + " (" + reason + ")");
}

void RunReport::Failed(const std::string& reason) { failures_.push_back(reason); }

void RunReport::PrintOutcome(std::ostream& out) const {
  for (const std::string& reason : failures_) out << "[Launcher] failed: " << reason << "\n";
}

void RunReport::Print(std::ostream& out) const {
  out << "[Launcher] summary\n";
  // Finds the earliest visit, so coming back to the page later does not change the reported time.
  auto welcome = std::find_if(pages_.begin(), pages_.end(), [](const PageVisit& v) { return v.page == kWelcomePage; });
  if (welcome != pages_.end())
    out << "[Launcher]   start to the welcome page: " << Seconds(welcome->seconds) << " (frame " << welcome->frame
        << ")\n";
  else
    out << "[Launcher]   the welcome page was not reached\n";
  std::string flow;
  for (const PageVisit& visit : pages_) {
    out << "[Launcher]   page " << visit.page << " at " << Seconds(visit.seconds) << " (frame " << visit.frame
        << ")\n";
    // The separator goes before each page but the first; a repeated page stays, as in "P100 ->
    // P200 -> P100".
    flow += (flow.empty() ? "" : " -> ") + visit.page;
  }
  out << "[Launcher]   page flow: " << (flow.empty() ? "(none)" : flow) << "\n";
  char slowest[32];
  std::snprintf(slowest, sizeof slowest, "%.1f ms", slowestMs_);
  // The 16.7 is kFrameBudgetMs rounded by hand; change both together.
  out << "[Launcher]   frames over the 16.7 ms budget: "
      << overBudget_ << " of " << frames_ << " (slowest " << slowest
      << (drawsEveryFrame_ ? ")\n" : "; drawn only for the screenshots)\n");
  if (!screenshots_.empty()) {
    out << "[Launcher]   screenshots:\n";
    for (const std::string& path : screenshots_) out << "[Launcher]     " << path << "\n";
  }
  if (!filesNotWritten_.empty()) {
    out << "[Launcher]   files not written:\n";
    for (const std::string& file : filesNotWritten_) out << "[Launcher]     " << file << "\n";
  }
}
