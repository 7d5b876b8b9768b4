#pragma once
// GLOB_VAR.PSE as the setup program reads and writes it: the 23 settings at
// the start of the first line, and every byte after them kept as it was.
#include <string>
#include <vector>

namespace stk::setup {

struct OutfitFile {
  // Unreadable: there, but no read right, a directory, a FIFO ...: never
  // replaced, since what it holds is not known.
  enum class Found { Whole, Missing, Unreadable, Empty, Short };
  std::string record;  // exactly 23 bytes
  std::string tail;    // the bytes of the file after the record
  Found found = Found::Whole;
};

// Never fails: a missing or empty file gives the standard outfit, a short
// first line keeps the values it has and takes the rest from the standard.
OutfitFile ReadOutfitFile(const std::string& path);

// The bytes of the file: the record and the tail exactly as read. A file
// set up anew (missing or empty before) gets a line end after the record.
std::string OutfitBytes(const OutfitFile& file);

// Through the temporary-file-and-rename writer: ProgramError err::WriteFailed
// when it cannot be written (or was unreadable), and the old file stays whole.
void WriteOutfitFile(const std::string& path, const OutfitFile& file);

// The one-line note for a file that was not whole, empty for a whole one (UTF-8).
std::string FoundNote(OutfitFile::Found found);

}  // namespace stk::setup
