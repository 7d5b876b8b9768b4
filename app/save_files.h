#pragma once
// The save files of confirmed card edits, written in the current directory
// and read back at the next start; the setup program can put them aside.
namespace stk {

inline constexpr const char* kElementSaveFileName = "Kurzinfo.dat";
inline constexpr const char* kSubstanceSaveFileName = "Security.dat";
inline constexpr const char* kSaveFileNames[] = {kElementSaveFileName, kSubstanceSaveFileName};

}  // namespace stk
