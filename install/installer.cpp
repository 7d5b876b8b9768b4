#include "install/installer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/cp437.h"
#include "core/fields.h"
#include "dos/files.h"
#include "textui/input_field.h"
#include "textui/keys.h"

namespace stk::install {

using namespace textui;

const char* const DirectoryNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_^$~!#%&-{(})";

bool IsValidDirectoryName(const std::string& name) {
  std::string allowed = DirectoryNameCharacters;
  return std::all_of(name.begin(), name.end(), [&](char c) { return c != '\0' && allowed.find(c) != std::string::npos; });
}

namespace {

struct Aborted {};

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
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
  [[noreturn]] void AbortInstallation() {
    Text(22, 3, "Installation abgebrochen!");
    ui_.HideCursor();
    ui_.Flush();
    throw Aborted{};
  }
  bool DriveReady(const std::string& drive) {
    auto dir = host_.drives.DirectoryOf(drive);
    return dir && DirectoryReadable(*dir);
  }
  std::string AskDrive(int row, const char* defaultLetter, int messageRow);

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

InstallResult Installer::Run() {
  InstallResult result;
  // 1. start screen
  ui_.WriteStatusLine(1, " ^STOFFKIT^- Installationsprogramm", 0x07, 0x0F);
  ui_.OpenWindow(2, 1, 23, 80, 0x70, 2, 0);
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
  std::string source = Upper(AskDrive(3, "A", 5));
  // 5. target drive
  Blank(4);
  Text(5, 3, "Auf welches Laufwerk soll STOFFKIT installiert werden?");
  ui_.ReplaceAttr(5, 63, 1, 1, 0x30, 0x1E);
  Text(6, 3, "(Vorgabe C bestätigen oder ändern!)");
  std::string target = AskDrive(5, "C", 7);
  Blank(6);
  // 6. free space, asked once
  std::string targetDir = *host_.drives.DirectoryOf(target);
  if (host_.freeBytes(targetDir) < RequiredFreeBytes) {
    Centre(12, "Zuwenig Speicherplatz auf der Diskette!");
    AbortInstallation();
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
    path = Upper(target + "\\" + name);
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
  std::error_code ec;
  if (!std::filesystem::create_directory(hostPath, ec)) {
    Text(6, 3, "Das Verzeichnis konnte nicht angelegt werden!");
    AbortInstallation();
  }
  ui_.Sleep(0.5);
  auto screen = ui_.SaveRect(1, 1, 25, 80);
  ui_.ClearScreen();
  std::string archive = dos::ResolvePath(*host_.drives.DirectoryOf(source), "STKT_.LZH");
  bool unpacked = host_.unpack && host_.unpack(archive, hostPath);
  ui_.RestoreRect(1, 1, screen);
  result.directory = hostPath;
  if (!unpacked) {
    Text(6, 3, "Entpacken fehlgeschlagen! - Installation nicht vollständig -");
    Text(8, 3, "Weiter mit einer Taste..");
    WaitKey();
    result.end = InstallResult::End::Failed;
    result.message = "Entpacken fehlgeschlagen! - Installation nicht vollständig -\n";
    ui_.ClearScreen();
    return result;
  }
  // 10. end
  Text(6, 3, "Alle Dateien entpackt und kopiert! - Installation beendet! -");
  Text(8, 3, "Mit ESC ins neu angelegte Verzeichnis");
  int k = WaitKey();
  ui_.ClearScreen();
  result.end = k == key::Esc ? InstallResult::End::EnterDirectory : InstallResult::End::Finished;
  return result;
}

}  // namespace

InstallResult RunInstaller(Ui& ui, InstallerHost& host) {
  try {
    return Installer(ui, host).Run();
  } catch (const Aborted&) {
    InstallResult r;
    r.end = InstallResult::End::Aborted;
    r.message = "Installation abgebrochen!\n";
    return r;
  }
}

}  // namespace stk::install
