#include "cards/record_editor.h"

#include <algorithm>

#include "cards/card_frame.h"
#include "cards/card_notice.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "core/program_error.h"
#include "dos/file_kind.h"
#include "dos/files.h"
#include "dos/save_file.h"
#include "textui/form_editor.h"
#include "textui/key_wait.h"
#include "textui/screen_scope.h"

namespace stk {
namespace {

constexpr int kFieldCount = 10;

const std::string& EditStatusText(const App& app) {
  static const std::string fallback = Cp437(" ^Ändern:^ Cursortasten <┘ │ ^Verlassen:^ Escape  F6  │");
  const auto& texts = app.texts.statusText;
  return texts.size() > 2 && !texts[2].empty() ? texts[2] : fallback;
}

// A link in the save file's place could send the text anywhere: the writer
// refuses it, and the user is told while the edit stays in memory.
void SaveUnlessRefused(App& app, const std::string& saveFile, const std::vector<std::string>& table) {
  const std::string& dir = app.host.currentDirectory;
  try {
    dos::WriteSaveFile(dir + saveFile, table);
  } catch (const ProgramError&) {
    const auto kind = dos::KindOf(dos::ResolvePath(dir, saveFile));
    if (kind != dos::FileKind::Link && kind != dos::FileKind::Other) throw;
    ShowCardNotice(app, {Cp437(saveFile + (kind == dos::FileKind::Link ? " ist ein Verweis (Link)" : " ist keine Datei") +
                               " und wird nicht überschrieben."),
                         Cp437("Die Änderung gilt bis zum Programmende.")});
  }
}

}  // namespace

bool SaveChangesDialog(App& app) {
  auto& ui = app.ui;
  static const std::string question = Cp437("Änderungen sichern (J/N)?");
  textui::ScreenScope dialog(ui, {7, 25, 7, 31, 0x57, 8, 2});
  ui.WindowCentre(1, question);
  ui.DrawButton(10, 37, "Esc", "Nein", 27, 0);
  ui.DrawButton(10, 47, "Ret", " Ja ", 13, 0);
  return WaitForYesNo(ui, dialog.added());
}

void RecordEditor(App& app, std::vector<std::string>& lines, int index, int left,
                  const std::string& saveFile, int count, int valuesTop, const std::string* shipped) {
  auto& ui = app.ui;
  static const std::string title = Cp437("  Kurzinfos ändern  ");
  textui::ScreenScope editing(ui);
  editing.Keep(25, 1, 1, 80);
  // The edit title goes over the card's own title row.
  const textui::TextWindow* card = ui.TopWindow();
  const int titleRow = card ? card->top + 1 : 4, titleLeft = card ? card->left + 1 : 23;
  const int titleWidth = card ? card->width - 2 : 30;
  editing.Keep(titleRow, titleLeft, 1, titleWidth);
  ui.WriteStatusLine(25, EditStatusText(app), 0, 0);
  ui.WindowCentre(1, title);

  std::string& line = lines[index];
  std::vector<textui::FormField> form;
  for (int i = 1; i <= kFieldCount; ++i) {
    std::string text = ExtractField(line, i);
    form.push_back({valuesTop + 2 + i, left + 19, std::string(text.size(), 'l'), text});
  }
  int current = 1;
  // A "#" would become a field separator in the stored line.
  textui::EditForm(ui, form, current, 0x1F, {{textui::key::wF(6)}, "#"});

  if (SaveChangesDialog(app)) {
    std::string changed;
    for (const auto& f : form) changed += f.text + "#";
    // Every text kept the width of its field, so this replaces exactly
    // fields 1..10 with their "#"s and keeps the rest of the line.
    line.replace(0, changed.size(), changed);
    const int last = std::clamp(count, 0, static_cast<int>(lines.size()) - 1);
    std::vector<std::string> table(lines.begin() + 1, lines.begin() + 1 + last);
    SaveUnlessRefused(app, saveFile, table);
  }
  // The card shows what is in memory now, in its own colours.
  CardValues(app, line, valuesTop, left, shipped);
}

}  // namespace stk
