#pragma once

namespace zeph {

// Called once at the start of every program: removes the temporary copies that a save killed
// half way left in the program folder, and has SIGINT, SIGTERM and SIGHUP remove the copies
// being written before the program ends.
void TidyTemporaryFiles();

} // namespace zeph
