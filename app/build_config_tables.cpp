// Builds the config table files of the game from their JSON sources:
//   build_config_tables <source folder> <output folder>

#include <cstdio>

#include "tools/config_table_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <output folder>\n", argv[0]);
    return 2;
  }
  return ConfigTableBuilder::BuildFolder(argv[1], argv[2]) ? 0 : 1;
}
