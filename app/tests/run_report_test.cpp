/*
 * Checks the two texts a RunReport prints, each caught in a string stream: a summary that lists
 * unwritten files, and an outcome that gives the reasons for failure.
 */
#include "app/run_report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string Summary(const RunReport& report) {
  std::ostringstream out;
  report.Print(out);
  return out.str();
}

std::string Outcome(const RunReport& report) {
  std::ostringstream out;
  report.PrintOutcome(out);
  return out.str();
}

}  // namespace

TEST(RunReportTest, TheSummaryListsTheFilesThatWereNotWritten) {
  RunReport report;
  EXPECT_EQ(Summary(report).find("files not written"), std::string::npos) << "nothing to list";
  report.FileNotWritten("/data/ObjectSerializeDatas_P102.bytes", "the disk is full");
  report.FileNotWritten("/data/ObjectSerializeDatas_P103.bytes", "cannot be written");
  // One search for the whole block fixes the heading, the indents, the order of the files and that
  // nothing comes between them, while the rest of the summary may change freely.
  EXPECT_NE(Summary(report).find("[Launcher]   files not written:\n"
                                 "[Launcher]     /data/ObjectSerializeDatas_P102.bytes (the disk is full)\n"
                                 "[Launcher]     /data/ObjectSerializeDatas_P103.bytes (cannot be written)\n"),
            std::string::npos)
      << Summary(report);
  EXPECT_FALSE(report.failed()) << "a file not written is listed, not a failed run";
}

TEST(RunReportTest, TheReasonsARunFailedArePrintedInTheOrderGiven) {
  RunReport report;
  EXPECT_EQ(Outcome(report), "");
  report.Failed("the script stopped at line 8 (page P100)");
  report.Failed("the start-up stopped on an error: FileLost: The app file is damaged");
  EXPECT_TRUE(report.failed());
  // The whole text is compared here, so an extra line fails too; each reason gets its own prefix
  // and newline, and colons inside a reason stay as given.
  EXPECT_EQ(Outcome(report),
            "[Launcher] failed: the script stopped at line 8 (page P100)\n"
            "[Launcher] failed: the start-up stopped on an error: FileLost: The app file is damaged\n");
}
