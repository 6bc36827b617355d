// The run-wide keyed store: a key keeps its first value unless the caller asks to replace it.

#include "painting/doodling/dooding_global.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

TEST(DoodingGlobalTest, AKeyKeepsItsValueUnlessCoveredAndCanBeRemoved) {
  engine::LogCapture log;
  DoodingGlobal::recording.clear();
  EXPECT_FALSE(DoodingGlobal::GetRecording("suit"));
  DoodingGlobal::AddRecording("suit", 7, false);
  DoodingGlobal::AddRecording("suit", 8, false);
  EXPECT_TRUE(log.Contains("suit:DoodingGlobal Record False!"));
  ASSERT_TRUE(DoodingGlobal::GetRecording("suit"));
  EXPECT_EQ(std::any_cast<int>(*DoodingGlobal::GetRecording("suit")), 7);
  DoodingGlobal::AddRecording("suit", std::string("covered"), true);
  EXPECT_EQ(std::any_cast<std::string>(*DoodingGlobal::GetRecording("suit")), "covered");
  DoodingGlobal::RemoveRecording("suit");
  DoodingGlobal::RemoveRecording("never there");
  EXPECT_FALSE(DoodingGlobal::GetRecording("suit"));
}

}  // namespace
