#pragma once
// Runs the whole program on the headless backend: a private copy of the
// built program directory (so a test may change or remove files), a working
// directory of its own, a fixed date, and a scripted input.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dos/host.h"
#include "frame/workbench.h"
#include "tests/support/key_script.h"
#include "tests/support/run_outcome.h"
#include "tests/support/temp_dir.h"
#include "textui/headless.h"
#include "textui/ui.h"

namespace stk::test {

class ProgramRun {
 public:
  // Copies the shipped files of build/STOFFKIT/ into a private program directory.
  ProgramRun();
  ~ProgramRun();

  textui::HeadlessBackend& input() { return backend_; }
  textui::Ui& ui() { return ui_; }
  App& app() { return *app_; }
  Workbench& workbench() { return *workbench_; }
  TableState& table() { return workbench_->table; }
  SubstanceData& substances() { return workbench_->substances; }
  dos::Host& host() { return host_; }
  const TempDir& programDir() const { return programDir_; }
  const TempDir& workDir() const { return workDir_; }

  // Runs the program until it ends or the script is used up.
  Outcome Run();
  // Runs any step of the program (a screen, a dialog) with the same rules.
  Outcome RunStep(const std::function<void(App&)>& step);

  // Screen read-back of the visible page.
  std::string Row(int row) const;                  // 80 characters, CP437
  std::string Text(int row, int col, int n) const;  // CP437
  std::string RowUtf8(int row) const;
  std::uint8_t Attr(int row, int col) const;
  std::string ScreenUtf8() const;  // 25 lines

 private:
  TempDir programDir_;
  TempDir workDir_;
  textui::HeadlessBackend backend_;
  textui::Ui ui_;
  dos::Host host_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Workbench> workbench_;
};

}  // namespace stk::test
