// The committed sweets factory is what the drawing program makes.

#include "tools/content_sweets.h"

#include <gtest/gtest.h>

#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentSweetsTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentSweets::Files());
}

}  // namespace
