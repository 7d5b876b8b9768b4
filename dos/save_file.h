#pragma once
// Writing a save file so that it cannot be redirected and never ends up half
// written: the text goes to a new temporary file beside it (created
// exclusively under a name nobody can guess, never through a link), is
// flushed to the disk, and then takes the save file's place in one rename.
#include <string>
#include <vector>

namespace stk::dos {

// Writes the lines, each ended by CR LF, to path. An existing file whose name
// differs only in case is the one replaced, and the new file keeps its access
// bits (a new file gets rw-r--r-- as the umask allows). A save file that is a
// link or anything but a plain file is refused before anything is written.
// Ending signals that arrive meanwhile wait until the temporary file is gone
// or in place; a write error (disk full, file size limit, EPIPE) is an error,
// not a death. Every failure leaves the old file whole and no temporary file
// behind: ProgramError err::WriteFailed.
void WriteSaveFile(const std::string& path, const std::vector<std::string>& lines);
// The same for bytes written exactly as they are.
void WriteSaveFileBytes(const std::string& path, const std::string& bytes);

// Removes the temporary files of saves in dir that a kill (which no signal
// hold can stop) left behind: those of the writer's name pattern, of this
// user, that no running save holds. Run at the start of each program.
void RemoveStaleSaveFiles(const std::string& dir);

}  // namespace stk::dos
