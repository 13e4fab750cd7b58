/*
 * Sets up signal-time removal of the copies being written, then sweeps the program folder for
 * copies left earlier.
 */
#include "TemporaryFiles.h"

#include "FileIo.h"
#include "ProgramFolder.h"

namespace zeph {

void TidyTemporaryFiles() {
    RemoveTemporaryFilesOnSignal();
    SweepTemporaryFiles(ProgramFolder());
}

} // namespace zeph
