#pragma once

namespace platform {

// A desktop program may be started with its standard streams closed, or with
// its error output a pipe whose reader has gone (a launcher's log). A closed
// descriptor 0, 1 or 2 would be reused by the next file opened (the display
// connection), which the libraries' messages would then be written into; a
// write to a dead pipe would end the program. This puts /dev/null on each
// closed one and makes such a write fail instead. Call it first thing in
// main, before anything opens a file.
void secureStandardStreams();

} // namespace platform
