// The calculator's help (F1) promises what the calculator shows: its molar
// volume, the numbers of its worked examples, the mass of a hydrate written
// as the help advises.
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/calculator.h"
#include "calc/formula_parser.h"
#include "core/cp437.h"
#include "core/number_text.h"
#include "help/help_file.h"

namespace stk {
namespace {

std::string ProgramFile(const std::string& name) { return std::string(STK_TEST_PROGRAM_DIR) + name; }

class CalculatorHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    auto file = help::OpenHelpFile(ProgramFile("PSE_HELP.BCT"));
    ASSERT_TRUE(file.has_value());
    help_ = std::move(*file);
  }
  // The topic's text, links as their text, with blanks for the link cells.
  std::string Text(const std::string& utf8Name) const {
    auto e = help_->FindTopic(Cp437(utf8Name));
    if (!e) return {};
    std::string text;
    for (const auto& line : help_->LoadTopic(*e).lines) {
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != 0) {
          text += line[i];
          continue;
        }
        if (i + 1 >= line.size()) break;
        std::size_t k = static_cast<unsigned char>(line[i + 1]);
        text += " " + line.substr(i + 2, k) + " ";
        i += 3 + k;
      }
      text += "\n";
    }
    return text;
  }
  static std::string Shown(float value) {
    std::string s = FormatNumber(value, 6);
    return s.substr(s.find_first_not_of(' '));
  }
  std::optional<help::HelpFile> help_;
};

TEST_F(CalculatorHelp, GivesTheMolarVolumeTheCalculatorUses) {
  ASSERT_FLOAT_EQ(kMolarVolume, 22.4f);
  // Litres are for gases only; the calculator cannot know the substance.
  const struct {
    const char* topic;
    const char* gasesOnly;
  } cases[] = {{"Molmasse", "nur für Gase"}, {"Molares Volumen", "Für Flüssigkeiten und Feststoffe gilt das nicht"}};
  for (const auto& c : cases) {
    std::string text = Text(c.topic);
    EXPECT_NE(text.find("22,4 l/mol"), std::string::npos) << c.topic;
    EXPECT_NE(text.find("24,1 l/mol"), std::string::npos) << c.topic;
    EXPECT_NE(text.find(Cp437(c.gasesOnly)), std::string::npos) << c.topic;
  }
}

TEST_F(CalculatorHelp, WorkedExamplesShowTheCalculatorsNumbers) {
  const FormulaTables tables = BuildFormulaTables();
  struct Case {
    const char* topic;
    std::string formula;
    float value;
    const char* unit;
    bool amountAndMass, particles;
  } cases[] = {{"Molmasse", "H2O", 9, "G", true, true},
               {"Molares Volumen", "CO2", 1, "L", true, false},
               {"Teilchenzahl", "H2O", 9, "G", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topic);
    std::string text = Text(c.topic), formula = c.formula;
    const float M = ComputeMolarMass(tables, formula);
    auto q = ConvertQuantity(M, c.value, c.unit);
    ASSERT_TRUE(q.has_value());
    if (c.particles) {
      EXPECT_NE(text.find(Shown(q->particles)), std::string::npos) << Shown(q->particles);
    }
    if (!c.amountAndMass) continue;
    EXPECT_NE(text.find(Shown(q->amount) + " mol"), std::string::npos) << Shown(q->amount);
    EXPECT_NE(text.find(Shown(q->mass) + " g"), std::string::npos) << Shown(q->mass);
  }
}

TEST_F(CalculatorHelp, HydrateAndCoefficientAsTheCalculatorReadsThem) {
  const FormulaTables tables = BuildFormulaTables();
  std::string text = Text("Index und Koeffizient");
  for (std::string formula : {"CuSO4(H2O)5", "CuSO4-5H2O", "CuSO4*5H2O", "2H2O"}) {
    const std::string shown = Shown(ComputeMolarMass(tables, formula));
    EXPECT_NE(text.find(shown), std::string::npos) << formula << " " << shown;
  }
}

}  // namespace
}  // namespace stk
