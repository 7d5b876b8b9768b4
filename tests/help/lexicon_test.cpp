// The lexicon PSE_LEXI.BCT as the build ships it: the topics the program and
// the substance data rely on, the size of the articles, and one look at it
// through the viewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "core/cp437.h"
#include "core/fields.h"
#include "dos/text_file.h"
#include "help/help_file.h"
#include "help/topic_layout.h"
#include "help_test_support.h"

namespace stk::help {
namespace {

std::string ProgramFile(const std::string& name) { return std::string(STK_TEST_PROGRAM_DIR) + name; }

class Lexicon : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(ProgramFile("PSE_LEXI.BCT"))) GTEST_SKIP() << "PSE_LEXI.BCT not built";
    auto file = OpenHelpFile(ProgramFile("PSE_LEXI.BCT"));
    ASSERT_TRUE(file.has_value());
    lexicon_ = std::move(*file);
  }
  bool Has(const std::string& utf8Name) const { return lexicon_->FindTopic(Cp437(utf8Name)).has_value(); }
  HelpTopic Topic(const std::string& utf8Name) const {
    auto e = lexicon_->FindTopic(Cp437(utf8Name));
    return e ? lexicon_->LoadTopic(*e) : HelpTopic{};
  }
  std::vector<LaidLink> Links(const HelpTopic& topic) const {
    std::vector<LaidLink> links;
    for (const auto& line : topic.lines)
      for (const auto& link : LayoutLine(line, 255).links) links.push_back(link);
    return links;
  }
  std::optional<HelpFile> lexicon_;
};

TEST_F(Lexicon, IndexFirstThenTheTableOfContents) {
  EXPECT_EQ(lexicon_->width(), 64);
  ASSERT_GE(lexicon_->EntryCount(), 2);
  EXPECT_EQ(lexicon_->Entry(0).name, "INDEX");
  EXPECT_EQ(lexicon_->Entry(1).name, "INHALTSVERZEICHNIS");
  for (const char* topic : {"Sicherheit", "Gefahrensymbole", "R-Sätze", "R-Kombinationen", "S-Sätze",
                            "S-Kombinationen", "MAK-Werte", "Krebserzeugend", "GHS", "Sicherheitsdatenblatt",
                            "Glossar", "Elemente", "E", "O", "F+", "F", "T+", "T", "Xn", "Xi", "C", "N"})
    EXPECT_TRUE(Has(topic)) << topic;
}

TEST_F(Lexicon, EveryRiskAndSafetyPhraseHasItsTopic) {
  for (int n = 1; n <= 68; ++n) {
    auto t = Topic("R " + std::to_string(n));
    EXPECT_FALSE(t.lines.empty()) << "R " << n;
  }
  for (int n = 1; n <= 64; ++n) {
    auto t = Topic("S " + std::to_string(n));
    EXPECT_FALSE(t.lines.empty()) << "S " << n;
  }
  for (const char* combination : {"R 14/15", "R 20/21/22", "R 23/24/25", "R 26/27/28", "R 36/37/38",
                                  "R 39/23/24/25", "R 39/26/27/28", "R 42/43", "R 48/20/22", "R 48/23/24/25",
                                  "R 50/53", "R 68/20/21/22", "S 1/2", "S 3/9/14/49", "S 24/25", "S 36/37/39",
                                  "S 37/39", "S 47/49"})
    EXPECT_TRUE(Has(combination)) << combination;
}

// A user who reads "R 11-20/21/22-36" on a substance card finds each part.
TEST_F(Lexicon, EveryPhraseOfTheShippedSubstancesHasItsTopic) {
  if (!std::filesystem::exists(ProgramFile("SECURITY.PSE"))) GTEST_SKIP() << "SECURITY.PSE not built";
  int phrases = 0;
  for (std::string record : dos::ReadLines(ProgramFile("SECURITY.PSE"), 239)) {
    for (int field : {5, 6}) {
      std::string text = TrimRight(ExtractField(record, field));
      if (text.size() < 3 || (text[0] != 'R' && text[0] != 'S') || text[1] != ' ') continue;
      std::istringstream parts(text.substr(2));
      for (std::string part; std::getline(parts, part, '-');) {
        std::string name = text.substr(0, 2) + part;
        EXPECT_TRUE(lexicon_->FindTopic(name).has_value()) << name << " in " << record;
        ++phrases;
      }
    }
  }
  EXPECT_GT(phrases, 239);
}

// Each keyword of the substances' field "Schutzmaßnahmen" is explained.
TEST_F(Lexicon, EveryProtectiveKeywordOfTheShippedSubstancesIsExplained) {
  if (!std::filesystem::exists(ProgramFile("SECURITY.PSE"))) GTEST_SKIP() << "SECURITY.PSE not built";
  std::string text;
  for (const auto& line : Topic("Schutzmaßnahmen").lines) text += line + "\n";
  ASSERT_FALSE(text.empty());
  std::set<std::string> keywords;
  for (std::string record : dos::ReadLines(ProgramFile("SECURITY.PSE"), 239)) {
    std::istringstream parts(ExtractField(record, 7));
    for (std::string part; std::getline(parts, part, ',');) {
      auto b = part.find_first_not_of(' ');
      if (b != std::string::npos) keywords.insert(TrimRight(part.substr(b)));
    }
  }
  EXPECT_GT(keywords.size(), 3u);
  for (const auto& keyword : keywords)
    EXPECT_NE(text.find("~" + keyword), std::string::npos) << Utf8FromCp437(keyword);
}

TEST_F(Lexicon, ElementArticlesAreWholeAndCrossLinked) {
  if (!std::filesystem::exists(ProgramFile("PSEINFOS.PSE"))) GTEST_SKIP() << "PSEINFOS.PSE not built";
  for (std::string line : dos::ReadLines(ProgramFile("PSEINFOS.PSE"), testing::kElements)) {
    std::string name = TrimRight(ExtractField(line, 1));
    auto e = lexicon_->FindTopic(name);
    ASSERT_TRUE(e.has_value()) << name;
    auto topic = lexicon_->LoadTopic(*e);
    EXPECT_GE(topic.lines.size(), 8u) << name;
    EXPECT_GE(Links(topic).size(), 5u) << name;
    EXPECT_NE(topic.title.find(name), std::string::npos) << topic.title;
  }
}

TEST_F(Lexicon, GlossaryHasAtLeastFortyTermsThatAllExist) {
  auto links = Links(Topic("Glossar"));
  std::set<int> terms;
  for (const auto& link : links) terms.insert(link.target);
  EXPECT_GE(terms.size(), 40u);
  for (int target : terms) EXPECT_GE(lexicon_->LoadTopic(target).lines.size(), 3u) << lexicon_->Entry(target).name;
  for (const char* term :
       {"Atom", "Ion", "Isotop", "Molare Masse", "Stoffmenge", "Avogadro-Konstante", "Elektronegativität",
        "Ionisierungsenergie", "Dichte", "Aggregatzustand", "Metall", "Halbmetall", "Nichtmetall", "Edelgase",
        "Halogene", "Alkalimetalle", "Erdalkalimetalle", "Lanthanoide", "Actinoide", "Übergangsmetalle", "Säure",
        "Base", "pH-Wert", "Salz", "Oxidation", "Reduktion", "Redoxreaktion", "Molekül", "Element", "Verbindung",
        "Periodensystem", "Periode", "Gruppe", "Elektron", "Proton", "Neutron", "Ordnungszahl", "Atommasse",
        "Radioaktivität", "Halbwertszeit", "Katalysator", "Schmelztemperatur", "Siedetemperatur"})
    EXPECT_TRUE(Has(term)) << term;
}

bool IsFormerLabel(const std::string& entryName) {
  static const std::set<std::string> symbols = {"E", "O", "F+", "F", "T+", "T", "XN", "XI", "C", "N"};
  if (symbols.contains(entryName)) return true;
  return entryName.size() > 2 && (entryName[0] == 'R' || entryName[0] == 'S') && entryName[1] == ' ' &&
         entryName[2] >= '0' && entryName[2] <= '9';
}

// A pupil who lands on an element article reads old labels as old: every
// link to a hazard symbol, R- or S-phrase stands in the hazard section that
// is headed as the former EU labelling.
TEST_F(Lexicon, OldLabelsInElementArticlesAreMarkedAsFormer) {
  if (!std::filesystem::exists(ProgramFile("PSEINFOS.PSE"))) GTEST_SKIP() << "PSEINFOS.PSE not built";
  const std::string marked = Cp437("~Gefahren (frühere EU-Kennzeichnung):~");
  int withOldLabels = 0;
  int number = 0;
  for (std::string info : dos::ReadLines(ProgramFile("PSEINFOS.PSE"), testing::kElements)) {
    ++number;
    std::string name = TrimRight(ExtractField(info, 1));
    HelpTopic topic = Topic(Utf8FromCp437(name));
    ASSERT_FALSE(topic.lines.empty()) << name;
    bool inMarkedSection = false, seenOldLabel = false;
    int hazardHeadings = 0;
    for (const auto& line : topic.lines) {
      if (line.empty()) inMarkedSection = false;
      if (line.starts_with("~Gefahren")) {
        ++hazardHeadings;
        inMarkedSection = line.starts_with(marked);
      }
      for (const auto& link : LayoutLine(line, 255).links) {
        if (!IsFormerLabel(lexicon_->Entry(link.target).name)) continue;
        seenOldLabel = true;
        EXPECT_TRUE(inMarkedSection) << name << ": " << Utf8FromCp437(line);
      }
      // A phrase number written out would escape the check above.
      for (std::size_t at = line.find("R "); at != std::string::npos; at = line.find("R ", at + 1)) {
        bool number = at + 2 < line.size() && line[at + 2] >= '0' && line[at + 2] <= '9';
        bool wordStart = at == 0 || line[at - 1] == ' ' || line[at - 1] == '(';
        if (number && wordStart) {
          EXPECT_TRUE(inMarkedSection) << name << ": " << Utf8FromCp437(line);
        }
      }
    }
    // 109-118: only single atoms were ever made; their articles have none.
    EXPECT_EQ(hazardHeadings, number <= 108 ? 1 : 0) << name;
    if (seenOldLabel) ++withOldLabels;
  }
  EXPECT_GE(withOldLabels, 30);
}

// The phrase and symbol topics say in their title that they are history and
// lead on to the labelling of today.
TEST_F(Lexicon, FormerLabelTopicsAreTitledAsFormerAndLinkToGhs) {
  const int ghs = *lexicon_->FindTopic("GHS");
  int checked = 0;
  for (int e = 0; e < lexicon_->EntryCount(); ++e) {
    if (!IsFormerLabel(lexicon_->Entry(e).name)) continue;
    ++checked;
    HelpTopic topic = lexicon_->LoadTopic(e);
    EXPECT_NE(topic.title.find(Cp437("rüher")), std::string::npos) << topic.title;
    ASSERT_FALSE(topic.lines.empty());
    EXPECT_NE(topic.lines[0].find(Cp437("Frühere EU-Kennzeichnung")), std::string::npos) << topic.title;
    bool linksGhs = false;
    for (const auto& link : Links(topic)) linksGhs = linksGhs || link.target == ghs;
    EXPECT_TRUE(linksGhs) << topic.title;
  }
  EXPECT_GT(checked, 200);
}

// The nine pictograms a pupil sees on a bottle today, each reached from GHS
// and each naming its hazard statements.
TEST_F(Lexicon, GhsPictogramTopicsExistAndAreLinkedFromGhs) {
  std::set<int> fromGhs;
  for (const auto& link : Links(Topic("GHS"))) fromGhs.insert(link.target);
  for (int n = 1; n <= 9; ++n) {
    std::string name = "GHS0" + std::to_string(n);
    auto e = lexicon_->FindTopic(name);
    ASSERT_TRUE(e.has_value()) << name;
    EXPECT_TRUE(fromGhs.contains(*e)) << name;
    int statements = 0;
    for (const auto& link : Links(lexicon_->LoadTopic(*e)))
      if (lexicon_->Entry(link.target).name.starts_with("H")) ++statements;
    EXPECT_GE(statements, 2) << name;
  }
  for (const char* topic : {"H-Sätze", "P-Sätze", "Signalwörter", "Gefahr", "Achtung", "P280", "Totenkopf"})
    EXPECT_TRUE(Has(topic)) << topic;
}

// Where the element has a harmonised classification its article gives the
// current labelling, before the former one.
TEST_F(Lexicon, ElementArticlesGiveTheirCurrentLabelling) {
  const struct {
    const char* element;
    std::vector<std::string> links;
  } cases[] = {
      {"Wasserstoff", {"GHS02", "SIGNALW\x99RTER", "H220"}},
      {"Natrium", {"GHS02", "GHS05", "H260", "H314", "EUH014"}},
      {"Chlor", {"GHS03", "GHS06", "GHS09", "H270", "H331", "H400"}},
      {"Iod", {"GHS07", "GHS08", "GHS09", "H312", "H332", "H372", "H400"}},
      {"Quecksilber", {"GHS06", "GHS08", "GHS09", "H360D", "H330", "H372", "H410"}},
      {"Blei", {"GHS08", "H360FD", "H362"}},
      {"Nickel", {"GHS07", "GHS08", "H317", "H351", "H372"}},
      {"Zink", {"GHS02", "GHS09", "H250", "H260", "H410"}},
      {"Schwefel", {"GHS07", "H315"}},
  };
  const std::string heading = Cp437("~Kennzeichnung heute (GHS):~");
  for (const auto& c : cases) {
    HelpTopic topic = Topic(c.element);
    std::size_t current = topic.lines.size(), former = topic.lines.size();
    for (std::size_t i = 0; i < topic.lines.size(); ++i) {
      if (topic.lines[i].starts_with(heading)) current = i;
      if (topic.lines[i].starts_with(Cp437("~Gefahren (frühere"))) former = i;
    }
    ASSERT_LT(current, former) << c.element;
    std::set<std::string> named;
    for (std::size_t i = current; i < former; ++i)
      for (const auto& link : LayoutLine(topic.lines[i], 255).links) named.insert(lexicon_->Entry(link.target).name);
    for (const auto& expected : c.links) EXPECT_TRUE(named.contains(expected)) << c.element << ": " << expected;
  }
}

// The pictograms an element article names for today follow the precedence
// of CLP Art. 26: the exclamation mark stands beside the health hazard for a
// skin allergy, but never beside the skull, nor beside corrosion for mere
// irritation.
TEST_F(Lexicon, ElementLabelsFollowThePictogramPrecedence) {
  if (!std::filesystem::exists(ProgramFile("PSEINFOS.PSE"))) GTEST_SKIP() << "PSEINFOS.PSE not built";
  const std::string heading = Cp437("~Kennzeichnung heute (GHS):~");
  int labelled = 0;
  for (std::string info : dos::ReadLines(ProgramFile("PSEINFOS.PSE"), testing::kElements)) {
    const std::string name = TrimRight(ExtractField(info, 1));
    std::set<std::string> codes;
    bool inSection = false;
    for (const auto& line : Topic(Utf8FromCp437(name)).lines) {
      if (line.empty()) inSection = false;
      if (line.starts_with(heading)) inSection = true;
      if (inSection)
        for (const auto& link : LayoutLine(line, 255).links) codes.insert(lexicon_->Entry(link.target).name);
    }
    if (codes.empty()) continue;
    ++labelled;
    const bool skull = codes.contains("GHS06"), corrosion = codes.contains("GHS05"), respiratory = codes.contains("H334");
    std::set<std::string> wanting;  // statements that call for the exclamation mark here
    for (const char* h : {"H302", "H312", "H332", "H315", "H317", "H319", "H335", "H336"}) {
      const std::string code = h;
      const bool irritation = code == "H315" || code == "H319";
      if (!codes.contains(code) || skull || (corrosion && irritation) || (respiratory && (irritation || code == "H317")))
        continue;
      wanting.insert(code);
    }
    if (!wanting.empty()) {
      EXPECT_TRUE(codes.contains("GHS07")) << name << ": wanted by " << *wanting.begin();
    }
    EXPECT_FALSE(skull && codes.contains("GHS07")) << name;
  }
  EXPECT_GT(labelled, 30);
}

// The terms pupils look up are found by the viewer's search by full name
// (Space), also under their other spellings, and never land on the contents.
TEST_F(Lexicon, TermsPupilsLookUpAreFoundBySearch) {
  std::string bytes;
  {
    std::ifstream in(ProgramFile("PSE_LEXI.BCT"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (const char* term :
       {"Molares Volumen", "Normbedingungen", "Summenformel", "Index und Koeffizient", "Koeffizient", "Hydrat",
        "Teilchenzahl", "Konzentration", "Massenzahl", "Orbital", "Elektronenkonfiguration", "Oxidationszahl",
        "Flammpunkt", "Elektronvolt", "Joule", "Pascal", "Hauptgruppe", "Nebengruppe", "Kation", "Anion",
        "Indikator", "Neutralisation", "Anteil", "Kohlenmonoxid", "Kohlenstoffmonoxid", "Kohlenstoffmonooxid"}) {
    SCOPED_TRACE(term);
    testing::ViewerRun run;
    run.backend.Key(textui::key::wSpace).Type(Cp437(term)).Key(textui::key::wEnter);
    run.Open(bytes, "Inhaltsverzeichnis");
    EXPECT_NE(run.Title(), "Lexikon: Inhaltsverzeichnis");
    auto e = lexicon_->FindTopic(Cp437(term));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(run.Title(), lexicon_->LoadTopic(*e).title);
  }
}

// Each term a pupil looks up is reached from the glossary, from the A-Z index
// and from at least one text where the term is used; the A-Z index holds
// every glossary term.
TEST_F(Lexicon, TermsPupilsLookUpAreLinkedWhereTheyAreUsed) {
  std::map<int, std::set<int>> linkedFrom;  // topic -> topics that link to it
  std::set<std::uint32_t> seen;
  for (int e = 0; e < lexicon_->EntryCount(); ++e) {
    if (!seen.insert(lexicon_->Entry(e).offset).second) continue;  // a search name
    for (const auto& link : Links(lexicon_->LoadTopic(e))) linkedFrom[link.target].insert(e);
  }
  const int glossary = *lexicon_->FindTopic("Glossar"), index = 0;
  std::set<int> terms;
  for (const char* term : {"Molares Volumen", "Normbedingungen", "Summenformel", "Index und Koeffizient", "Hydrat",
                           "Teilchenzahl", "Konzentration", "Massenzahl", "Elektronenkonfiguration", "Oxidationszahl",
                           "Flammpunkt", "Elektronvolt", "Joule", "Pascal", "Hauptgruppe", "Kation", "Indikator",
                           "Neutralisation", "Anteil"}) {
    auto e = lexicon_->FindTopic(Cp437(term));
    ASSERT_TRUE(e.has_value()) << term;
    terms.insert(*e);
  }
  for (int term : terms) {
    const std::string name = Utf8FromCp437(lexicon_->Entry(term).name);
    EXPECT_TRUE(linkedFrom[term].contains(glossary)) << name;
    EXPECT_TRUE(linkedFrom[term].contains(index)) << name;
    int uses = 0;
    for (int from : linkedFrom[term]) uses += from != glossary && from != index && !terms.contains(from);
    EXPECT_GE(uses, 1) << name << " is linked from no text that uses it";
  }
  for (const auto& link : Links(Topic("Glossar")))
    EXPECT_TRUE(linkedFrom[link.target].contains(index)) << Utf8FromCp437(lexicon_->Entry(link.target).name);
}

// What a pupil types finds the topic that explains it, under its own name
// or as a search name; "Standardbedingungen" are other conditions than
// Normbedingungen and must not lead there.
TEST_F(Lexicon, SearchNamesPupilsTypeFindTheirTopics) {
  std::string bytes;
  {
    std::ifstream in(ProgramFile("PSE_LEXI.BCT"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const struct {
    const char* typed;
    const char* topic;
  } cases[] = {
      {"Edelgaskonfiguration", "Oktettregel"}, {"Oktettregel", "Oktettregel"},
      {"Lauge", "Base"},                       {"Elektronenpaarbindung", "Atombindung"},
      {"kovalente Bindung", "Atombindung"},    {"exotherm", "Exotherm und endotherm"},
      {"endotherm", "Exotherm und endotherm"}, {"Reaktionsgleichung", "Reaktionsgleichung"},
      {"Aktivierungsenergie", "Aktivierungsenergie"}, {"Ionengitter", "Ionenbindung"},
      {"Oxonium-Ion", "Säure"},                {"Kernladungszahl", "Ordnungszahl"},
      {"RiSU", "RiSU"},                        {"CMR", "CMR-Stoffe"},
      {"AGW", "MAK-Werte"},                    {"Arbeitsplatzgrenzwert", "MAK-Werte"},
      {"Betriebsanweisung", "Betriebsanweisung"}, {"Gefährdungsbeurteilung", "Gefährdungsbeurteilung"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing::ViewerRun run;
    run.backend.Key(textui::key::wSpace).Type(Cp437(c.typed)).Key(textui::key::wEnter);
    run.Open(bytes, "Inhaltsverzeichnis");
    EXPECT_FALSE(run.backend.EverShowed("Kein Stichwort gefunden!"));
    EXPECT_EQ(run.Title(), Topic(c.topic).title);
  }
  EXPECT_FALSE(Has("Standardbedingungen"));
  std::string norm;
  for (const auto& line : Topic("Normbedingungen").lines) norm += line + "\n";
  EXPECT_NE(norm.find("25 \xF8" "C"), std::string::npos) << "the difference is told";
}

// The text of a topic as the viewer shows it, lines joined by blanks and
// runs of blanks made one: for phrases that a line break may split.
std::string ShownText(const HelpTopic& topic) {
  std::string all;
  for (const auto& line : topic.lines) {
    LaidLine laid = LayoutLine(line, 255);
    for (const auto& cell : laid.cells) all += static_cast<char>(cell.ch);
    all += ' ';
  }
  std::string out;
  for (char ch : all)
    if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
  return out;
}

bool IsStatement(const std::string& entryName) {
  return entryName.starts_with("EUH") ||
         (entryName.size() > 1 && entryName[0] == 'H' && entryName[1] >= '0' && entryName[1] <= '9');
}

// Every R page says what it becomes under CLP Annex VII, and whether a
// direct translation exists at all.
TEST_F(Lexicon, EveryRiskPhraseGivesItsAnnexSevenConversion) {
  const std::string heading = Cp437("Heute etwa (Umschlüsselung nach CLP-Anhang VII, keine Neueinstufung):");
  int pages = 0;
  for (int e = 0; e < lexicon_->EntryCount(); ++e) {
    const std::string& name = lexicon_->Entry(e).name;
    if (!(name.starts_with("R ") && name.size() > 2 && name[2] >= '0' && name[2] <= '9')) continue;
    ++pages;
    EXPECT_NE(ShownText(lexicon_->LoadTopic(e)).find(heading), std::string::npos) << name;
  }
  EXPECT_EQ(pages, 132);
  const std::string noDirect = Cp437("keine direkte Übertragung");
  for (const char* phrase : {"R 2", "R 3", "R 8", "R 10", "R 11", "R 12", "R 15"})
    EXPECT_NE(ShownText(Topic(phrase)).find(noDirect), std::string::npos) << phrase;
  // Vapours: the limits of today put R 23 into category 2.
  const std::string r23 = ShownText(Topic("R 23"));
  EXPECT_NE(r23.find(Cp437("Dämpfe: Acute Tox. 2, H330")), std::string::npos) << Utf8FromCp437(r23);
  EXPECT_NE(ShownText(Topic("R 12")).find("H221"), std::string::npos);
}

// The R pages say what each phrase becomes today, the H pages which phrase
// each statement came from; the two must tell the same story. A
// combination may rely on its parts (R 20/21 gives H332 because R 20 does)
// or on a sibling of its family (R 48/21 like R 48/20).
TEST_F(Lexicon, RiskPhraseAndHazardStatementPagesAgree) {
  std::map<int, std::set<int>> today;   // R entry -> statements on its page
  std::map<int, std::set<int>> former;  // statement entry -> R phrases on its page
  std::map<std::string, int> rEntries;
  std::set<std::uint32_t> seen;
  for (int e = 0; e < lexicon_->EntryCount(); ++e) {
    if (!seen.insert(lexicon_->Entry(e).offset).second) continue;
    const std::string& name = lexicon_->Entry(e).name;
    const bool isR = name.starts_with("R ") && name.size() > 2 && name[2] >= '0' && name[2] <= '9';
    if (!isR && !IsStatement(name)) continue;
    if (isR) rEntries[name] = e;
    bool inSection = false;
    for (const auto& line : lexicon_->LoadTopic(e).lines) {
      if (line.empty()) inSection = false;
      if (isR && line.starts_with("~Heute")) inSection = true;
      if (!isR) inSection = line.starts_with(Cp437("~Früher etwa:~"));
      if (!inSection) continue;
      for (const auto& link : LayoutLine(line, 255).links) {
        const std::string& target = lexicon_->Entry(link.target).name;
        if (isR && IsStatement(target)) today[e].insert(link.target);
        if (!isR && IsFormerLabel(target)) former[e].insert(link.target);
      }
    }
  }
  ASSERT_GT(today.size(), 100u);
  ASSERT_GT(former.size(), 60u);
  auto parts = [&](const std::string& name) {
    std::vector<int> found;
    std::istringstream numbers(name.substr(2));
    for (std::string n; std::getline(numbers, n, '/');)
      if (auto it = rEntries.find("R " + n); it != rEntries.end()) found.push_back(it->second);
    return found;
  };
  auto family = [](const std::string& name) { return name.substr(0, name.find('/')); };
  for (const auto& [r, statements] : today) {
    const std::string& rName = lexicon_->Entry(r).name;
    for (int h : statements) {
      const auto& back = former[h];
      bool agrees = back.contains(r);
      if (rName.find('/') != std::string::npos) {
        for (int p : parts(rName)) agrees = agrees || (today[p].contains(h) && back.contains(p));
        for (int b : back) {
          const std::string& other = lexicon_->Entry(b).name;
          agrees = agrees || (other.find('/') != std::string::npos && family(other) == family(rName));
        }
      }
      EXPECT_TRUE(agrees) << rName << " gives " << lexicon_->Entry(h).name << ", which does not name it";
    }
  }
  for (const auto& [h, phrases] : former)
    for (int r : phrases)
      EXPECT_TRUE(today[r].contains(h)) << lexicon_->Entry(h).name << " names " << lexicon_->Entry(r).name
                                        << ", whose page does not give it";
}

// The R pages and the translation table the data test types in from the
// regulation say the same: every statement of a direct row is on the
// phrase's page (both phrases' pages for a pair such as "R 60-61"), and a
// row without direct translation is said to be one.
TEST_F(Lexicon, RiskPhrasePagesFollowTheTranslationTable) {
  const std::string table = std::string(STK_SOURCE_DIR) + "tests/data/clp_annex7.txt";
  if (!std::filesystem::exists(table)) GTEST_SKIP() << "no translation table";
  std::ifstream in(table);
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::istringstream split(line);
    for (std::string col; std::getline(split, col, '|');) cols.push_back(Trim(col));
    ASSERT_EQ(cols.size(), 5u) << line;
    ++rows;
    std::vector<std::string> phrases;  // "R 60-61" is on the pages of R 60 and R 61
    std::istringstream pair(cols[0].substr(2));
    for (std::string n; std::getline(pair, n, '-');) phrases.push_back("R " + n);
    for (const auto& phrase : phrases) {
      HelpTopic page = Topic(phrase);
      ASSERT_FALSE(page.lines.empty()) << phrase;
      const std::string shown = ShownText(page);
      if (cols[4] != "direkt") {
        EXPECT_NE(shown.find(Cp437("keine direkte Übertragung")), std::string::npos) << line;
        continue;
      }
      std::set<std::string> given;
      for (const auto& link : Links(page)) given.insert(Utf8FromCp437(lexicon_->Entry(link.target).name));
      std::istringstream codes(cols[3]);
      for (std::string code; codes >> code;) {
        std::string capitals = code;
        for (auto& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(given.contains(capitals)) << phrase << " does not give " << code << " (" << line << ")";
      }
    }
  }
  EXPECT_GT(rows, 60);
}

// Statements a teacher misses or reads in the wrong words.
TEST_F(Lexicon, HazardStatementsAreCompleteAndWordedAsTheRegulation) {
  for (const char* code : {"H205", "H221", "H360", "H360F", "H360D", "H360FD", "H360Fd", "H360Df", "H361", "EUH208",
                           "EUH210", "H300+H310", "H300+H330", "H310+H330", "H300+H310+H330", "H301+H311",
                           "H301+H331", "H311+H331", "H301+H311+H331", "H302+H312", "H302+H332", "H312+H332",
                           "H302+H312+H332"})
    EXPECT_TRUE(Has(code)) << code;
  const struct {
    const char* topic;
    const char* text;
  } wordings[] = {
      {"H281", "Enthält tiefgekühltes Gas; kann Kälteverbrennungen oder -verletzungen verursachen."},
      {"H229", "Behälter steht unter Druck: Kann bei Erwärmung bersten."},
      {"H-Sätze", "physikalische Gefahren"},
      {"H300+H310+H330", "Lebensgefahr bei Verschlucken, Hautkontakt oder Einatmen."},
      {"H360Df", "Kann das Kind im Mutterleib schädigen. Kann vermutlich die Fruchtbarkeit beeinträchtigen."},
      {"H360Fd", "Kann die Fruchtbarkeit beeinträchtigen. Kann vermutlich das Kind im Mutterleib schädigen."},
      {"EUH210", "Sicherheitsdatenblatt auf Anfrage erhältlich."},
  };
  for (const auto& w : wordings)
    EXPECT_NE(ShownText(Topic(w.topic)).find(Cp437(w.text)), std::string::npos) << w.topic;
}

// The pupils' rules: every statement the rules name is linked, and every
// rule a teacher looks for is there.
TEST_F(Lexicon, TheSchoolRulesAreCompleteAndNameTheirSource) {
  HelpTopic risu = Topic("RiSU");
  ASSERT_FALSE(risu.lines.empty());
  std::set<std::string> linked;
  for (const auto& link : Links(risu)) linked.insert(lexicon_->Entry(link.target).name);
  for (const char* code : {"H300", "H310", "H330", "H200", "H205", "H340", "H350", "H350I", "H360", "H360F", "H360D",
                           "H360FD", "H360DF", "H224", "H361", "H362"})
    EXPECT_TRUE(linked.contains(code)) << code;
  const std::string text = ShownText(risu);
  for (const char* rule : {"Jahrgangsstufe 4", "ab Jahrgangsstufe 10", "Quecksilber", "im Abzug",
                           "Atemschutz ist in der Schule keine Schutzmaßnahme", "Geschmacksproben sind verboten",
                           "Zufächeln", "Schwangere und Stillende", "KMK", "GefStoffV"})
    EXPECT_NE(text.find(Cp437(rule)), std::string::npos) << rule;
  // The substance card and the other safety pages lead here.
  for (const char* from : {"Sicherheit", "Verhalten im Labor", "Krebserzeugend", "Schutzmaßnahmen", "CMR-Stoffe"}) {
    bool leads = false;
    for (const auto& link : Links(Topic(from))) leads = leads || lexicon_->Entry(link.target).name == "RISU";
    EXPECT_TRUE(leads) << from;
  }
  EXPECT_EQ(ShownText(Topic("Verhalten im Labor")).find("Geruchsproben sind verboten"), std::string::npos);
}

// Slips a teacher found, each with the words that mend it.
TEST_F(Lexicon, ArticlesSayWhatATeacherWouldSign) {
  const struct {
    const char* topic;
    const char* present;
  } cases[] = {
      {"Strontium", "intensiv rot (scharlachrot)"},
      {"Lithium", "Ölfilm"},
      {"Lithium", "Argon"},
      {"Schwefel", "119,6 °C"},
      {"Schwefel", "H315"},
      {"Platin", "platina, \"kleines Silber\""},
      {"Rutherfordium", "nie ein amtlicher Name"},
      {"Dubnium", "nie amtliche Namen"},
      {"Indikator", "Carc. 1B"},
      {"Indikator", "Thymolphthalein"},
      {"Kohlenstoffmonooxid", "Signalwort Gefahr"},
      {"Kohlenstoffmonooxid", "H360D"},
      {"Base", "GHS05 , H314 ; früher C"},
      {"Säure", "GHS05 , H314 ; früher C"},
      {"Zink", "pyrophor"},
      {"Zink", "stabilisiert"},
      {"Nickel", "GHS08 und GHS07"},
  };
  for (const auto& c : cases)
    EXPECT_NE(ShownText(Topic(c.topic)).find(Cp437(c.present)), std::string::npos) << c.topic << ": " << c.present;
  // One spelling throughout.
  for (int e = 0; e < lexicon_->EntryCount(); ++e)
    EXPECT_EQ(ShownText(lexicon_->LoadTopic(e)).find("Kernspintomograph"), std::string::npos) << lexicon_->Entry(e).name;
}

// An overview line names its phrase by a link and says what it means; two
// lines that read alike would hide which phrase is which. Numbers never
// assigned read alike by right.
TEST_F(Lexicon, PhraseOverviewLinesAreDistinct) {
  for (const char* overview : {"R-Sätze", "R-Kombinationen", "S-Sätze", "S-Kombinationen"}) {
    std::map<std::string, std::string> meaning;  // text after the phrase -> its line
    for (const auto& line : Topic(overview).lines) {
      if (line.empty() || static_cast<unsigned char>(line[0]) != 0) continue;
      LaidLine laid = LayoutLine(line, 255);
      if (!IsFormerLabel(lexicon_->Entry(laid.links[0].target).name)) continue;
      std::string text;
      for (int c = laid.links[0].col + laid.links[0].length + 1; c < 255; ++c) text += static_cast<char>(laid.cells[c].ch);
      text.erase(text.find_last_not_of(' ') + 1);
      if (text == "(nicht belegt)") continue;
      auto [it, fresh] = meaning.try_emplace(text, line);
      EXPECT_TRUE(fresh) << overview << ": " << Utf8FromCp437(line) << " reads like " << Utf8FromCp437(it->second);
    }
    EXPECT_GT(meaning.size(), 15u) << overview;
  }
}

// The compiler only warns about lines wider than the text; here none may be.
TEST_F(Lexicon, EveryLineFitsTheTextWidth) {
  for (int e = 0; e < lexicon_->EntryCount(); ++e) {
    auto topic = lexicon_->LoadTopic(e);
    for (const auto& line : topic.lines) {
      auto laid = LayoutLine(line, 255);
      int used = 0;
      for (int c = 0; c < 255; ++c)
        if (laid.cells[c].ch != ' ' || laid.cells[c].kind == CellKind::Link) used = c + 1;
      EXPECT_LE(used, 64) << lexicon_->Entry(e).name << ": " << Utf8FromCp437(line);
    }
  }
}

// F2 on the card of iron: the viewer opens the article; an unknown name shows
// the table of contents.
TEST_F(Lexicon, TheViewerShowsTheArticleAndFallsBackToTheContents) {
  std::string bytes;
  {
    std::ifstream in(ProgramFile("PSE_LEXI.BCT"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  testing::ViewerRun iron;
  iron.Open(bytes, "Eisen");
  EXPECT_EQ(iron.Title(), "Eisen (Fe), Ordnungszahl 26");
  EXPECT_EQ(iron.Line(0).rfind("Symbol Fe, ", 0), 0u) << iron.Line(0);

  testing::ViewerRun unknown;
  unknown.Open(bytes, "Phlogiston");
  EXPECT_EQ(unknown.Title(), "Lexikon: Inhaltsverzeichnis");
}

}  // namespace
}  // namespace stk::help
