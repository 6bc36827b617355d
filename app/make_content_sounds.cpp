// Synthesises the sounds of the game's own content into its source tree:
//   make_content_sounds <content folder>
// Run it after changing a sound in tools/content_sounds.cpp and commit the WAV files.

#include <cstdio>

#include "tools/content_sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <content folder>\n", argv[0]);
    return 2;
  }
  return ContentSounds::WriteAll(argv[1]) ? 0 : 1;
}
