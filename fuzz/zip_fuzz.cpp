// Any zip archive the game reads in memory: the cloud progress archive, the manifest archive.
#include "foundation/zip_helper.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(zip) { (void)ZipHelper::UnzipStream(input); }
