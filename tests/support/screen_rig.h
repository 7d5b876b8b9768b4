#pragma once
// One screen of the program on the headless backend, without the program's
// files: the program-wide state, keys typed as a person types them, and a
// run that ends when the screen returns or the script is used up.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "app/app.h"
#include "dos/host.h"
#include "tests/support/run_outcome.h"
#include "textui/headless.h"
#include "textui/keys.h"
#include "textui/ui.h"

namespace stk::test {

// Rig is the test's own rig deriving from this one (so that its steps chain).
template <class Rig, class Backend = textui::HeadlessBackend>
struct ScreenRig {
  Backend backend;
  textui::Ui ui{backend};
  dos::Host host;
  App app{ui, host};

  // A current directory that does not exist: nothing a screen saves lands
  // anywhere by accident.
  explicit ScreenRig(const std::string& missingDir = "stk-screen-none") {
    host.currentDirectory = (std::filesystem::temp_directory_path() / missingDir).string() + "/";
  }

  // The keyboard queue holds only 15 keys, so each one is let through
  // before the next.
  Rig& Key(textui::KeyWord w) {
    backend.Key(w).Wait(0.01);
    return self();
  }
  Rig& Keys(std::initializer_list<textui::KeyWord> ws) {
    for (auto w : ws) Key(w);
    return self();
  }
  Rig& Type(const std::string& cp437) {
    for (char c : cp437) Key(textui::key::wChar(static_cast<unsigned char>(c)));
    return self();
  }

  // Runs a screen until it returns (true) or the script is used up (false);
  // a screen has no business ending the program.
  bool RunScreen(const std::function<void(App&)>& screen) {
    const Outcome out = RunToOutcome([&] { screen(app); });
    if (out.ended) ADD_FAILURE() << "the screen ended the program";
    return !out.scriptUsedUp && !out.ended;
  }

 private:
  Rig& self() { return static_cast<Rig&>(*this); }
};

}  // namespace stk::test
