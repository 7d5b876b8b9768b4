// The help files the build puts into the program directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "core/cp437.h"
#include "core/fields.h"
#include "dos/text_file.h"
#include "help/help_file.h"
#include "help/topic_layout.h"

namespace stk::help {
namespace {

std::string ProgramFile(const std::string& name) { return std::string(STK_TEST_PROGRAM_DIR) + name; }

// Every topic is whole and every link names an entry of the file.
void ExpectSound(const std::string& name) {
  SCOPED_TRACE(name);
  auto file = OpenHelpFile(ProgramFile(name));
  ASSERT_TRUE(file.has_value());
  ASSERT_GE(file->EntryCount(), 2);
  int links = 0;
  for (int e = 0; e < file->EntryCount(); ++e) {
    auto topic = file->LoadTopic(e);
    ASSERT_EQ(static_cast<int>(topic.lines.size()), file->Entry(e).lineCount) << file->Entry(e).name;
    for (const auto& line : topic.lines)
      for (const auto& link : LayoutLine(line, 255).links) {
        ++links;
        EXPECT_LT(link.target, file->EntryCount()) << file->Entry(e).name;
      }
  }
  EXPECT_GT(links, 0);
}

TEST(HelpFiles, EveryLinkOfTheBuiltFilesResolves) {
  ExpectSound("PSE_HELP.BCT");
  ExpectSound("SIM_HELP.BCT");
  if (std::filesystem::exists(ProgramFile("PSE_LEXI.BCT"))) ExpectSound("PSE_LEXI.BCT");
}

// A link brings a blank cell on each side; a blank written beside it shows as
// a gap of two. Tables, which align their columns with runs of blanks, and
// an indented first link are exempt.
std::vector<std::string> DoubledBlanksBesideLinks(const std::string& name) {
  std::vector<std::string> found;
  auto file = OpenHelpFile(ProgramFile(name));
  if (!file) return {name + " missing"};
  std::set<std::uint32_t> seen;
  for (int e = 0; e < file->EntryCount(); ++e) {
    if (!seen.insert(file->Entry(e).offset).second) continue;
    for (const auto& line : file->LoadTopic(e).lines) {
      std::string shown;  // the line with each link as one 'L'
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != 0) {
          shown += line[i];
          continue;
        }
        shown += '\0';
        if (i + 1 < line.size()) i += 3 + static_cast<unsigned char>(line[i + 1]);
      }
      const std::size_t body = std::min(shown.find_first_not_of(' '), shown.size());
      if (shown.find("  ", body) != std::string::npos) continue;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\0') continue;
        bool before = i >= 2 && shown[i - 1] == ' ' && shown[i - 2] != ' ';
        bool after = i + 2 < shown.size() && shown[i + 1] == ' ' && shown[i + 2] != ' ';
        if (before || after) found.push_back(Utf8FromCp437(file->Entry(e).name + ": " + line));
      }
    }
  }
  return found;
}

TEST(HelpFiles, NoDoubledBlankBesideALink) {
  for (const char* name : {"PSE_HELP.BCT", "SIM_HELP.BCT", "PSE_LEXI.BCT"}) {
    if (!std::filesystem::exists(ProgramFile(name))) continue;
    EXPECT_EQ(DoubledBlanksBesideLinks(name), std::vector<std::string>{}) << name;
  }
}

TEST(HelpFiles, ProgramHelpHasTheTopicsTheProgramOpens) {
  auto file = OpenHelpFile(ProgramFile("PSE_HELP.BCT"));
  ASSERT_TRUE(file.has_value());
  for (const char* topic :
       {"Features", "Kurzinfo", "Stoffliste", "Sicherheit", "Einheiten", "Molmasse", "Periodensystem",
        "SicherheitsRatschl\x84ge", "Lexikon", "Chemisches Rechnen", "Einheiten umrechnen", "PSE ausdrucken",
        "Outfit \x84ndern", "Inventarisieren", "Shell", "Denk-Pause", "Programm beenden"})
    EXPECT_TRUE(file->FindTopic(topic).has_value()) << topic;
}

// The converter's help gives the factors the converter shows.
TEST(HelpFiles, ConverterHelpGivesTheAtmosphereInTorr) {
  auto file = OpenHelpFile(ProgramFile("PSE_HELP.BCT"));
  ASSERT_TRUE(file.has_value());
  auto e = file->FindTopic("Einheiten");
  ASSERT_TRUE(e.has_value());
  std::string text;
  for (const auto& line : file->LoadTopic(*e).lines) text += line + "\n";
  EXPECT_NE(text.find("101 325 Pa = 760 Torr"), std::string::npos) << text;
}

std::string TopicText(const HelpFile& file, const std::string& name) {
  std::string text;
  if (auto e = file.FindTopic(Cp437(name)))
    for (const auto& line : file.LoadTopic(*e).lines) text += line + "\n";
  return text;
}

// The element card's help explains how its values are written, the
// substance help the search and keys of today's classification, and the
// menu's help says what the programs it starts really do.
TEST(HelpFiles, ProgramHelpExplainsTheCardsNotationsAndTheHandOver) {
  auto file = OpenHelpFile(ProgramFile("PSE_HELP.BCT"));
  ASSERT_TRUE(file.has_value());
  const struct {
    const char* topic;
    const char* text;
  } cases[] = {
      {"Kurzinfo", "[226]"},
      {"Kurzinfo", "Massenzahl seines"},
      {"Kurzinfo", "8E-7 heißt 8·10^-7"},
      {"Kurzinfo", "(u. Druck)"},
      {"Kurzinfo", "(sublim.)"},
      {"Kurzinfo", "kein gemessener Wert"},
      {"Inventarisieren", "von selbst wieder"},
      {"Molmasse", "Amtliche Namen waren sie nie."},
      {"Hilfe benutzen", "Kein Stichwort gefunden!"},
      {"Stoffliste", "Gef.Bez."},
      {"Stoffliste", "CAS-Nummer"},
      {"Stoffliste", "H-Satz~(z. B. H350)"},
      {"Sicherheit", "die ganze heutige Einstufung mit dem vollen"},
      {"Sicherheit", "die Regeln für Schülerinnen und Schüler (RiSU)"},
  };
  for (const auto& c : cases)
    EXPECT_NE(TopicText(*file, c.topic).find(Cp437(c.text)), std::string::npos) << c.topic << ": " << c.text;
  EXPECT_EQ(TopicText(*file, "Inventarisieren").find("nicht von selbst"), std::string::npos);
}

TEST(HelpFiles, EveryElementHasItsLexiconArticle) {
  if (!std::filesystem::exists(ProgramFile("PSE_LEXI.BCT")) || !std::filesystem::exists(ProgramFile("PSEINFOS.PSE")))
    GTEST_SKIP() << "PSE_LEXI.BCT or PSEINFOS.PSE not built yet";
  auto lexicon = OpenHelpFile(ProgramFile("PSE_LEXI.BCT"));
  ASSERT_TRUE(lexicon.has_value());
  // The main menu opens the table of contents, the substance card "Sicherheit".
  EXPECT_TRUE(lexicon->FindTopic("Inhaltsverzeichnis").has_value());
  EXPECT_TRUE(lexicon->FindTopic("Sicherheit").has_value());
  for (std::string line : dos::ReadLines(ProgramFile("PSEINFOS.PSE"), 118)) {  // all elements
    std::string name = TrimRight(ExtractField(line, 1));
    EXPECT_TRUE(lexicon->FindTopic(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace stk::help
