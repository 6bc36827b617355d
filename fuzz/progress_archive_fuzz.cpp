// A progress archive from the cloud, unpacked into a fresh game root: the preference files and the
// scene save files go to their stores and models.
#include "fuzz/fuzz_target.h"
#include "state/tests/game_root_fixture.h"
#include "state/zip_parser.h"

MOSSFOLD_FUZZ_TARGET(progress_archive) {
  engine::testing::TestHost host("fuzz_progress_archive");
  GameRootTest::Reset();
  Mossfold::Interface();
  MossfoldDHE::Interface();
  if (ZipParser::HandleZipBytes(input)) (void)ZipParser::CompactZip();
  GameRootTest::Reset();
}
