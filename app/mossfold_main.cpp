// The Mossfold launcher.
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  int frames = 60;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--frames") frames = std::atoi(argv[i + 1]);
  engine::Log::Message("Launcher", "ran " + std::to_string(frames) + " frames");
  return 0;
}
