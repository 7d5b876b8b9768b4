#include "install/installer.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "core/cp437.h"
#include "core/fields.h"
#include "dos/files.h"
#include "install/archiver_screen.h"
#include "install/checksums.h"
#include "install/stop_signals.h"
#include "install/unpacked_files.h"
#include "textui/input_field.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk::install {

using namespace textui;

const char* const DirectoryNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_^$~!#%&-{(})";

bool IsValidDirectoryName(const std::string& name) {
  std::string allowed = DirectoryNameCharacters;
  return std::all_of(name.begin(), name.end(), [&](char c) { return c != '\0' && allowed.find(c) != std::string::npos; });
}

namespace {

struct Aborted {
  InstallResult result;
};

// A new directory beside target, named after it, only ours; empty when it
// cannot be made.
std::string MakeWorkDirectory(const std::string& target) {
  std::filesystem::path t(target);
  while (!t.empty() && t.filename().empty()) t = t.parent_path();
  std::string pattern = (t.parent_path() / ("." + t.filename().string() + ".entpacken-XXXXXX")).string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

class Installer {
 public:
  Installer(Ui& ui, InstallerHost& host) : ui_(ui), host_(host) {}

  InstallResult Run();

 private:
  int WaitKey() {
    ui_.WaitKey();
    return ui_.LastKey();
  }
  void Text(int row, int col, const std::string& utf8) { ui_.WriteCharsAt(row, col, Cp437(utf8)); }
  void Centre(int row, const std::string& utf8) {
    std::string text = Cp437(utf8);
    int col = (1 + 80 - static_cast<int>(text.size())) / 2 + 1;
    ui_.WriteCharsAt(row, col, text);
  }
  void Blank(int row) { ui_.WriteCharsAt(row, 3, std::string(60, ' ')); }
  // The screen stays as it is; reason holds the lines shown before, for the
  // terminal afterwards.
  [[noreturn]] void AbortInstallation(const std::string& reason = {},
                                      InstallResult::End end = InstallResult::End::Aborted) {
    Text(22, 3, "Installation abgebrochen!");
    ui_.HideCursor();
    ui_.Flush();
    InstallResult r;
    r.end = end;
    r.message = reason + "Installation abgebrochen!\n";
    throw Aborted{r};
  }
  bool DriveReady(const std::string& drive) {
    auto dir = host_.drives.DirectoryOf(drive);
    return dir && DirectoryReadable(*dir);
  }
  std::string AskDrive(int row, const char* defaultLetter, int messageRow);
  // What keeps the unpacked directory from being a complete installation.
  std::string UnpackProblem(const ArchiverRun& run, const std::string& directory,
                            const std::vector<ArchiveEntry>& entries);
  [[noreturn]] void ReportIncomplete(const std::string& path, const std::string& hostPath,
                                     const std::string& problem, const std::string& archiverWords);

  Ui& ui_;
  InstallerHost& host_;
};

std::string Installer::AskDrive(int row, const char* defaultLetter, int messageRow) {
  for (;;) {
    Blank(messageRow);
    std::string drive = EditDefaultText(ui_, row, 63, defaultLetter);
    if (ui_.LastKey() == key::Esc) AbortInstallation();
    drive += ":";
    if (DriveReady(drive)) return drive;
    Text(messageRow, 3, "Angegebenes Laufwerk existiert nicht oder ist nicht bereit");
    ui_.Sleep(2);
  }
}

std::string Installer::UnpackProblem(const ArchiverRun& run, const std::string& directory,
                                     const std::vector<ArchiveEntry>& entries) {
  if (!run.started) return "Das Entpackprogramm konnte nicht gestartet werden.";
  // The files themselves decide: jlha ends with status 0 also when the disk
  // was full or the archive cut short.
  if (std::string missing = CompleteUnpackedFiles(directory, entries); !missing.empty()) return missing;
  if (run.exitStatus < 0) return "Das Entpackprogramm wurde abgebrochen.";
  if (run.exitStatus != 0)
    return "Das Entpackprogramm meldet einen Fehler (Status " + std::to_string(run.exitStatus) + ").";
  return {};
}

void Installer::ReportIncomplete(const std::string& path, const std::string& hostPath, const std::string& problem,
                                 const std::string& archiverWords) {
  // Only the directory made above goes: a second try must not find it.
  std::error_code ec;
  std::filesystem::remove_all(hostPath, ec);
  std::string removed = Utf8FromCp437(path) +
                        (ec ? " konnte nicht wieder entfernt werden." : " wurde wieder entfernt.");
  std::string reason;
  auto say = [&](int row, const std::string& utf8) {
    ui_.WriteCharsAt(row, 3, Cp437(utf8).substr(0, 76));
    reason += utf8 + "\n";
  };
  say(6, "Entpacken fehlgeschlagen! - Installation nicht vollständig -");
  say(8, problem);
  int row = 10;
  if (!archiverWords.empty()) {
    say(row++, "Meldung des Entpackprogramms:");
    std::size_t start = 0, end;
    while ((end = archiverWords.find('\n', start)) != std::string::npos && row < 14) {
      say(row++, "  " + archiverWords.substr(start, end - start));
      start = end + 1;
    }
  }
  say(row + 1, "Das Verzeichnis " + removed);
  AbortInstallation(reason, InstallResult::End::Failed);
}

InstallResult Installer::Run() {
  InstallResult result;
  // 1. start screen
  ui_.WriteStatusLine(1, " ^STOFFKIT^- Installationsprogramm", 0x07, 0x0F);
  // The frame stands for the whole run, to the last message.
  textui::ScreenScope(ui_, {2, 1, 23, 80, 0x70, 2, 0}).Release();
  ui_.WriteStatusLine(25, " ^Esc^- Abbruch", 0x07, 0x0F);
  Text(4, 3, "Installation starten - Eine Taste drücken..");
  if (WaitKey() == key::Esc) AbortInstallation();
  ui_.ClearWindow();
  // 2. a colour terminal is needed
  if (!ui_.HasColours()) {
    Centre(4, "Keine VGA-Karte gefunden! - Installation abgebrochen -");
    WaitKey();
    ui_.ClearScreen();
    result.end = InstallResult::End::NoColours;
    result.message = "Keine VGA-Karte gefunden! - Installation abgebrochen -\n";
    return result;
  }
  Centre(4, "Das Installationsprogramm hat eine VGA-Karte festgestellt.");
  Centre(5, "Bitte mit RETURN bestätigen oder abbrechen mit ESCAPE.");
  for (;;) {
    int k = WaitKey();
    if (k == key::Enter) break;
    if (k == key::Esc) AbortInstallation();
  }
  // 3. dialog screen
  ui_.WriteStatusLine(1, " ^STOFFKIT^- Installationsprogramm", 0x13, 0x1E);
  ui_.ClearWindow();
  ui_.SetWindowColour(0x30);
  ui_.ColourRect(2, 1, 23, 80, 0x30);
  ui_.WriteStatusLine(25, " ^Esc^- Abbruch", 0x13, 0x1E);
  // 4. source drive
  Text(3, 3, "Von welchem Laufwerk aus wollen Sie STOFFKIT installieren?");
  ui_.ReplaceAttr(3, 63, 1, 1, 0x30, 0x1E);
  Text(4, 3, "(Vorgabe A bestätigen oder ändern!)");
  std::string source = UpperAscii(AskDrive(3, "A", 5));
  // 5. target drive
  Blank(4);
  Text(5, 3, "Auf welches Laufwerk soll STOFFKIT installiert werden?");
  ui_.ReplaceAttr(5, 63, 1, 1, 0x30, 0x1E);
  Text(6, 3, "(Vorgabe C bestätigen oder ändern!)");
  std::string target = AskDrive(5, "C", 7);
  Blank(6);
  // 6. free space, asked once: the archive's own files and a margin
  std::string targetDir = *host_.drives.DirectoryOf(target);
  std::string archive = dos::ResolvePath(*host_.drives.DirectoryOf(source), "STKT_.LZH");
  ArchiveListing listing = host_.list ? host_.list(archive) : ArchiveListing{{}, "Kein Entpackprogramm gefunden!"};
  // The program goes last into the archive: one cut anywhere, even between
  // two files, leaves it out of the listing.
  bool withProgram = std::any_of(listing.entries.begin(), listing.entries.end(),
                                 [](const ArchiveEntry& e) { return UpperAscii(e.name) == "STOFFKIT"; });
  if (listing.problem.empty() && !withProgram) listing.problem = "Das Archiv STKT_.LZH ist unvollständig!";
  const ChecksumList sums = ReadChecksumList(dos::ResolvePath(*host_.drives.DirectoryOf(source), kChecksumFileName));
  if (listing.problem.empty()) listing.problem = sums.problem;
  if (!listing.problem.empty()) {
    Centre(12, listing.problem);
    AbortInstallation(listing.problem + "\n");
  }
  std::uint64_t needed = SpaceNeeded(listing.entries), free = host_.freeBytes(targetDir);
  if (free < needed) {
    std::string figures = "(benötigt " + std::to_string(needed) + " Bytes, frei " + std::to_string(free) + " Bytes)";
    Centre(12, "Zuwenig Speicherplatz auf der Diskette!");
    Centre(13, figures);
    AbortInstallation("Zuwenig Speicherplatz auf der Diskette!\n" + figures + "\n");
  }
  // 7. directory name
  Text(7, 3, "In welches Verzeichnis sollen die Dateien kopiert werden?");
  ui_.ReplaceAttr(7, 63, 1, 11, 0x30, 0x1E);
  Text(8, 3, "(Vorgabe bestätigen oder ändern!)");
  std::string path;
  for (;;) {
    Blank(9);
    ui_.WriteCharsAt(7, 64, target + "\\");
    std::string name = EditDefaultText(ui_, 7, 67, "STOFFKIT");
    if (ui_.LastKey() == key::Esc) AbortInstallation();
    name = TrimRight(name);
    // An empty name would mean the drive's root: asked again like any invalid name.
    if (name.empty() || !IsValidDirectoryName(name)) continue;
    if (dos::FileExists(targetDir, name)) {
      Text(9, 3, "Das angegebene Verzeichnis existiert bereits. Pfad ändern!");
      ui_.Sleep(2);
      continue;
    }
    path = UpperAscii(target + "\\" + name);
    break;
  }
  // 8. confirmation: any key but Esc goes on
  Blank(8);
  Text(9, 3, "Installationspfad:");
  ui_.WriteAt(9, 22, source + " ---> " + path, 0x1E);
  Text(11, 3, "Bitte mit RETURN bestätigen oder abbrechen mit ESCAPE.");
  if (WaitKey() == key::Esc) AbortInstallation();
  // 9. create and unpack
  ui_.ClearWindow();
  Text(4, 3, "Ich erstelle Verzeichnis");
  ui_.WriteCharsAt(4, 31, path);
  std::string hostPath = *host_.drives.HostPath(path);
  // Unpacked beside the target and put in its place only once verified: a
  // cut or killed run leaves no half-made directory that blocks the next.
  StopSignals stops;
  const std::string work = MakeWorkDirectory(hostPath);
  if (work.empty()) {
    Text(6, 3, "Das Verzeichnis konnte nicht angelegt werden!");
    AbortInstallation("Das Verzeichnis konnte nicht angelegt werden!\n");
  }
  ui_.Sleep(0.5);
  textui::ScreenScope unpacking(ui_);
  unpacking.Keep(1, 1, 25, 80);
  ui_.ClearScreen();
  Text(1, 1, "Programm extrahiert Archiv!");
  ArchiverScreen console(ui_, 2);
  ArchiverRun run;
  if (host_.unpack) run = host_.unpack(archive, work, [&](std::string_view s) { console.Write(s); });
  unpacking.Close();
  std::string problem = UnpackProblem(run, work, listing.entries);
  if (problem.empty()) problem = VerifyChecksums(work, sums);
  if (problem.empty() && !StopSignals::Caught() && ::renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, hostPath.c_str(), RENAME_NOREPLACE) != 0)
    problem = "Das Verzeichnis kann nicht an seinen Platz gebracht werden.";
  if (StopSignals::Caught()) problem = "Das Entpacken wurde durch ein Signal beendet.";
  if (!problem.empty()) ReportIncomplete(path, work, problem, console.LastWords(2));
  result.directory = hostPath;
  // 10. end
  Text(6, 3, "Alle Dateien entpackt und kopiert! - Installation beendet! -");
  Text(8, 3, "Mit ESC ins neu angelegte Verzeichnis");
  int k = WaitKey();
  ui_.ClearScreen();
  result.end = k == key::Esc ? InstallResult::End::EnterDirectory : InstallResult::End::Finished;
  result.message = "Alle Dateien entpackt und kopiert! - Installation beendet! -\n";
  return result;
}

}  // namespace

InstallResult RunInstaller(Ui& ui, InstallerHost& host) {
  try {
    return Installer(ui, host).Run();
  } catch (const Aborted& a) {
    return a.result;
  }
}

}  // namespace stk::install
