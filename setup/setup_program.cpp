#include "setup/setup_program.h"

#include "companion/companion_frame.h"
#include "core/cp437.h"
#include "core/program_error.h"
#include "app/save_files.h"
#include "app/settings_format.h"
#include "dos/files.h"
#include "dos/rename_aside.h"
#include "help/help_schemes.h"
#include "help/help_viewer.h"
#include "setup/outfit_file.h"
#include "setup/outfits.h"
#include "setup/pickers.h"
#include "setup/preview.h"
#include "setup/setting_list.h"
#include "setup/setting_table.h"
#include "textui/key_wait.h"
#include "textui/key_row.h"
#include "textui/keys.h"
#include "textui/list_model.h"
#include "textui/menu.h"
#include "textui/screen_scope.h"

namespace stk::setup {

using namespace textui;

namespace {

constexpr int kListClickScan = 0xF2;  // a click into the list of settings
constexpr std::uint8_t kMessageColour = 0x70;

class SetupScreen {
 public:
  SetupScreen(Ui& ui, const dos::Host& host)
      : ui_(ui),
        host_(host),
        path_(dos::ResolvePath(host.programDirectory, kSettingsFileName)),
        file_(ReadOutfitFile(path_)),
        saved_(file_.found == OutfitFile::Found::Whole ? file_.record : std::string()),
        message_(FoundNote(file_.found)) {}

  [[noreturn]] void Run() {
    ui_.HideCursor();
    {
      const ScreenScope zones(ui_);
      KeyRow keys(ui_, KeyFields(), {});
      ui_.AddMouseZone(list::kFirstRow, list::kLeft + 1, list::kRows, list::kWidth - 2, 0,
                       kListClickScan);
      DrawAll(keys);
      for (;;) {
        if (!Handle(WaitForKey(ui_, zones.added()), keys)) break;
        DrawAll(keys);
      }
    }
    companion::HandBackToStoffkit(ui_, host_);
  }

 private:
  static std::vector<KeyField> KeyFields() {
    return {{"^F1^-Hilfe", 0, key::F1},          {"^F2^-Sichern", 0, key::F2},
            {"^F3^-Standard", 0, key::F3},       {"^F4^-Outfits", 0, key::F4},
            {"^F5^-Original", 0, key::F5},
            {Cp437("^<┘^-Auswahl"), key::Enter, 0x1C}, {"^Esc^-Ende", key::Esc, 1}};
  }

  bool Changed() const { return file_.record != saved_; }
  int Value(int position) const { return static_cast<std::uint8_t>(file_.record[position - 1]); }
  void SetValue(int position, int value) {
    file_.record[position - 1] = static_cast<char>(value);
  }

  void DrawAll(KeyRow& keys) {
    companion::DrawTitleRow(ui_, kProgramName, Cp437("Outfit ändern"), {});
    list_.Draw(ui_, file_.record, current_);
    DrawPreview(ui_, file_.record);
    std::string note = Cp437(message_);
    note.resize(80, ' ');
    ui_.WriteAt(kMessageRow, 1, " " + note.substr(0, 79), kMessageColour);
    keys.Draw();
  }

  // Acts on one key; false when the program is to end.
  bool Handle(int k, KeyRow& keys) {
    const SettingKind kind = Setting(current_).kind;
    // The list draws its own page, with the headings between the settings.
    const ListView view{kSettingCount, list::kRows, 0, current_ - 1, 0};
    if (auto next = ListStep(view, {ui_.LastKeyWord(), 0}, kSettingListHabits)) {
      current_ = next->cursor + 1;
      return true;
    }
    switch (k) {
      case key::Left:
      case '-':
        SetValue(current_, StepValue(kind, Value(current_), -1));
        break;
      case key::Right:
      case '+':
        SetValue(current_, StepValue(kind, Value(current_), 1));
        break;
      case key::Enter:
        Pick(keys);
        break;
      case kListClickScan:
        if (int p = list_.PositionAt(ui_.MouseRow())) current_ = p;
        break;
      case key::F1:
        Help();
        break;
      case key::F2:
        Save();
        break;
      case key::F3:
        file_.record = StandardRecord();
        message_ = "Das Standard-Outfit ist eingestellt.";
        break;
      case key::F4:
        ChooseOutfit();
        break;
      case key::F5:
        RestoreOriginalData();
        break;
      case key::Esc:
        return !Leave();
      default:
        break;
    }
    return true;
  }

  void Pick(KeyRow& keys) {
    const int position = current_;
    const auto charColour = static_cast<std::uint8_t>(Value(pos::BackdropColour));
    auto chosen = PickValue(ui_, Setting(position).kind, Value(position), charColour, [&](int v) {
      SetValue(position, v);
      DrawPreview(ui_, file_.record);
      keys.Draw();
    });
    (void)chosen;  // the picker has left the chosen or the old value in place
  }

  void Help() {
    // The program's own help in the scheme being chosen.
    help::ShowHelp(ui_, help::HelpLookFor(Value(pos::HelpScheme)), host_.currentDirectory, "SIM_HELP.BCT",
                   "Setup", 1);
  }

  bool Save() {
    try {
      WriteOutfitFile(path_, file_);
    } catch (const ProgramError&) {
      ui_.Beep();
      message_ = file_.found == OutfitFile::Found::Unreadable
                     ? "GLOB_VAR.PSE ist nicht lesbar und wird nicht ersetzt."
                     : "GLOB_VAR.PSE konnte nicht geschrieben werden; die alte Datei bleibt.";
      return false;
    }
    saved_ = file_.record;
    file_.tail = OutfitBytes(file_).substr(file_.record.size());
    file_.found = OutfitFile::Found::Whole;
    message_ = "GLOB_VAR.PSE ist gesichert.";
    return true;
  }

  void ChooseOutfit() {
    std::string items;
    static const char kHotKeys[] = "SKWOABCDEFGH";
    const auto& outfits = NamedOutfits();
    for (std::size_t i = 0; i < outfits.size(); ++i)
      items += std::string("<") + kHotKeys[i] + " >" + Cp437(outfits[i].name);
    OpenMenu(ui_, 6, 10, " Outfits ", items);
    const int choice = MenuChoice(ui_);
    CloseMenu(ui_);
    if (ui_.LastKey() == key::Esc) return;
    const auto& chosen = outfits[static_cast<std::size_t>(choice - 1)];
    file_.record = chosen.record;
    message_ = "Outfit \"" + chosen.name + "\" ist eingestellt.";
  }

  // "Originaldaten wiederherstellen": the card edits saved in the current
  // directory are put aside (renamed, not deleted), so that STOFFKIT shows
  // the shipped values again from its next start on.
  void RestoreOriginalData() {
    std::vector<std::string> present;
    for (const char* name : kSaveFileNames)
      if (auto path = dos::FindFile(host_.currentDirectory, name)) present.push_back(path->substr(path->rfind('/') + 1));
    if (present.empty()) {
      message_ = "Es gibt keine geänderten Kartenwerte (Kurzinfo.dat, Security.dat).";
      return;
    }
    if (!companion::AskYesNo(ui_, Cp437("Originaldaten wiederherstellen (J/N)?"), {})) return;
    std::string done, failed;
    for (const auto& name : present) {
      if (auto aside = dos::RenameAside(host_.currentDirectory, name))
        done += (done.empty() ? "" : ", ") + *aside;
      else
        failed += (failed.empty() ? "" : ", ") + name;
    }
    if (!failed.empty()) {
      ui_.Beep();
      message_ = failed + " konnte nicht umbenannt werden.";
    } else {
      message_ = "Originaldaten wiederhergestellt, beiseite: " + done;
    }
  }

  // True when the program may end: nothing to save, or saved, or not wanted.
  bool Leave() {
    if (!Changed()) return true;
    if (!companion::AskSaveChanges(ui_, {})) return true;
    return Save();  // a file that cannot be written keeps the program open
  }

  Ui& ui_;
  const dos::Host& host_;
  std::string path_;
  OutfitFile file_;
  std::string saved_;  // the record as the file holds it; empty when there is none
  std::string message_;  // UTF-8
  SettingList list_;
  int current_ = 1;
};

}  // namespace

void RunSetup(Ui& ui, const dos::Host& host) {
  SetupScreen screen(ui, host);
  screen.Run();
}

}  // namespace stk::setup
