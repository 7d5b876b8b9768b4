#include "inventory/register.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "inventory/concentration_rule.h"
#include "inventory/field_text.h"
#include "inventory/register_list.h"
#include "inventory/substance_link.h"

namespace stk::inventory {

companion::FrameColours Register::Colours() const {
  companion::FrameColours c;
  if (app.settings.statusColour || app.settings.statusHighlightColour) {
    c.normal = app.settings.statusColour;
    c.high = app.settings.statusHighlightColour;
  }
  return c;
}

long long Register::CurrentId() const {
  if (cursor < 0 || cursor >= static_cast<int>(containers.size())) return 0;
  return containers[static_cast<std::size_t>(cursor)].id;
}

void Register::PlaceBar(int index) { SetPage(textui::PlaceBar(Page(), index, kRegisterListHabits)); }

textui::ListView Register::Page() const {
  return {static_cast<int>(containers.size()), kListRows, top, cursor, 0};
}

void Register::SetPage(const textui::ListView& view) {
  top = view.top;
  cursor = view.cursor;
}

void Register::Reload(long long keepId) {
  containers = repo.ListAll(withPast);
  if (filter.Active()) std::erase_if(containers, [this](const Container& c) { return !Passes(c); });
  SortContainers(containers, order, [this](const Container& c) {
    return order == SortOrder::Hazard ? HazardRank(c, CarcinogenicMark(c), Storage(c).hazards) : 0;
  });
  auto it = std::find_if(containers.begin(), containers.end(), [&](const Container& c) { return c.id == keepId; });
  PlaceBar(it != containers.end() ? static_cast<int>(it - containers.begin()) : cursor);
}

void Register::Put(const Container& c) {
  auto it = std::find_if(containers.begin(), containers.end(), [&](const Container& x) { return x.id == c.id; });
  if (it != containers.end()) *it = c;
  else containers.push_back(c);
  Resort(c.id);
}

void Register::Drop(long long id) {
  std::erase_if(containers, [&](const Container& x) { return x.id == id; });
  PlaceBar(cursor);
}

void Register::Resort() { Resort(CurrentId()); }

void Register::Resort(long long id) {
  SortContainers(containers, order, [this](const Container& c) {
    return order == SortOrder::Hazard ? HazardRank(c, CarcinogenicMark(c), Storage(c).hazards) : 0;
  });
  auto it = std::find_if(containers.begin(), containers.end(), [&](const Container& c) { return c.id == id; });
  PlaceBar(it != containers.end() ? static_cast<int>(it - containers.begin()) : 0);
}

namespace {

const safety::GhsRecord* GhsOf(const SubstanceData& substances, const Container& c) {
  if (!c.stoffNr || *c.stoffNr < 1 || *c.stoffNr > 100000) return nullptr;
  return substances.ghs.Record(static_cast<int>(*c.stoffNr));
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

}  // namespace

std::string Register::CarcinogenicMark(const Container& c) const {
  // Today's CMR category where the GHS data have one, else the old K mark.
  if (const auto* record = GhsOf(substances, c)) {
    const safety::CmrMarks m = substances.ghs.Cmr(record->number);
    if (!m.carcinogenic.empty()) return "C" + m.carcinogenic;
    if (!m.mutagenic.empty()) return "M" + m.mutagenic;
    if (!m.reproductive.empty()) return "R" + m.reproductive;
    if (substances.ghs.Restriction(record->number).PupilBan()) return "SV";
    return {};
  }
  return CarcinogenicCategory(substances, c.stoffNr);
}

RowFacts Register::Facts(const Container& c) const {
  RowFacts f = Classification(c);
  f.mark = CarcinogenicMark(c);
  return f;
}

RowFacts Register::Classification(const Container& c) const {
  RowFacts f;
  f.lagerklasse = c.lagerklasse;
  if (const auto* record = GhsOf(substances, c)) {
    const auto classified = ClassifyAtConcentration(*record, c.konzentration);
    f.regel = classified.rule;
    f.einstufung = Joined(classified.hazards);
    if (!classified.pictograms.empty())
      f.einstufung += (f.einstufung.empty() ? "" : " ") + Joined(classified.pictograms);
    if (f.lagerklasse.empty()) f.lagerklasse = record->storageClass;
  } else if (!c.einstufungHand.empty()) {
    f.einstufung = c.einstufungHand + Cp437(" (von Hand, lt. SDB)");
  } else {
    f.einstufung = c.gefahr;
  }
  return f;
}

bool Register::LinkedClassified(const Container& c) const {
  if (!c.stoffNr) return false;
  return GhsOf(substances, c) != nullptr || !c.gefahr.empty() || RecordNamed(substances, c.stoff).has_value();
}

bool Register::Restricted(const Container& c) const {
  if (const auto* record = GhsOf(substances, c)) {
    const auto& ghs = substances.ghs;
    return ghs.Cmr(record->number).Category1() || ghs.Restriction(record->number).PupilBan();
  }
  return !CarcinogenicCategory(substances, c.stoffNr).empty();
}

StorageFacts Register::Storage(const Container& c) const {
  StorageFacts f;
  f.lagerklasse = c.lagerklasse;
  if (const auto* record = GhsOf(substances, c)) {
    f.hazards = ClassifyAtConcentration(*record, c.konzentration).hazards;
    if (f.lagerklasse.empty() && record->storageClass != "unbestimmt") f.lagerklasse = record->storageClass;
  } else {
    for (const auto& word : HazardSymbols(c.einstufungHand)) f.hazards.push_back(UpperCp437(word));
  }
  return f;
}

bool Register::Passes(const Container& c) const {
  if (!filter.room.empty() && UpperCp437(c.raum) != filter.room) return false;
  if (filter.overdue && !Overdue(c, IsoDate(app.host.today))) return false;
  if (filter.restricted && !Restricted(c)) return false;
  return true;
}

std::string Register::SchoolName() { return repo.Setting(kSchoolSetting).value_or(""); }

std::vector<std::string> Register::StoreRooms() {
  std::vector<std::string> rooms;
  const std::string text = repo.Setting(kStoreRoomsSetting).value_or("");
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(',', start);
    const std::string room = UpperCp437(Trim(text.substr(start, end - start)));
    if (!room.empty()) rooms.push_back(room);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rooms;
}

int Register::SdsYears() {
  const auto text = repo.Setting(kSdsYearsSetting);
  const auto years = text ? CountOf(*text) : std::nullopt;
  return years && *years <= 50 ? static_cast<int>(*years) : kDefaultSdsYears;
}

}  // namespace stk::inventory
