#pragma once
// The running register: the program state, the open INVENTAR.DB and the
// containers in the order the list shows them.
#include <string>
#include <vector>

#include "companion/companion_frame.h"
#include "app/app.h"
#include "inventory/container_repository.h"
#include "inventory/register_view.h"
#include "inventory/storage_check.h"
#include "safety/ghs_tables.h"
#include "substances/substance_data.h"
#include "textui/list_model.h"

namespace stk::inventory {

// Colours of the list window (those of the substance list).
inline constexpr std::uint8_t kListColour = 0x30, kListTextColour = 0x3E, kBarColour = 0x74,
                              kOverdueColour = 0x34, kOverdueBarColour = 0x71, kMarkColour = 0x3C,
                              kPastColour = 0x38;

// What the list is narrowed to (F); all empty shows every container.
struct ListFilter {
  std::string room;           // in capitals; "" any room
  bool overdue = false;       // check date past
  bool restricted = false;    // CMR or a pupils' ban
  bool Active() const { return !room.empty() || overdue || restricted; }
};

// The register's settings, kept in INVENTAR.DB (table einstellung).
inline constexpr const char* kSchoolSetting = "schule";
inline constexpr const char* kSdsYearsSetting = "sdb_jahre";
inline constexpr int kDefaultSdsYears = 5;
inline constexpr const char* kStoreRoomsSetting = "lagerraeume";  // rooms divided by ","

struct Register {
  Register(App& a, SubstanceData& s, Database database)
      : app(a),
        substances(s),
        db(std::move(database)),
        repo(db),
        storageTable(safety::LoadStorageTable(a.host.programDirectory)) {}
  Register(const Register&) = delete;
  Register& operator=(const Register&) = delete;

  App& app;
  // The substance records, read by the program before the file is opened.
  SubstanceData& substances;
  Database db;
  ContainerRepository repo;
  // The table of storing together from the program directory, or why not.
  safety::StorageTableLoad storageTable;
  std::vector<Container> containers;  // in the list's order
  SortOrder order = SortOrder::Name;
  bool withPast = false;  // the list shows the past containers too
  ListFilter filter;
  int view = 0;  // which columns the list shows
  int top = 0;     // index on the first list row
  int cursor = 0;  // index under the bar

  companion::FrameColours Colours() const;
  // Reads all containers again and puts the bar on the one with id keepId
  // (or keeps its position when that one is gone).
  void Reload(long long keepId);
  // A container saved by this copy takes its place in the list (or joins
  // it), with the bar on it; one deleted leaves it.
  void Put(const Container& c);
  void Drop(long long id);
  // Sorts again, keeping the bar on the same container.
  void Resort();
  void Resort(long long keepId);
  long long CurrentId() const;
  void PlaceBar(int index);
  // The list's page and bar as the list model takes them, and back.
  textui::ListView Page() const;
  void SetPage(const textui::ListView& view);
  std::string CarcinogenicMark(const Container& c) const;
  // The classification, the mark and the storage class the list shows.
  RowFacts Facts(const Container& c) const;
  // The same without the mark, which the printed register has no column
  // for and which takes the pupils' rules once per container.
  RowFacts Classification(const Container& c) const;
  // A linked container whose substance record carries a classification.
  bool LinkedClassified(const Container& c) const;
  // CMR category 1A/1B or a pupils' ban by its record's H statements.
  bool Restricted(const Container& c) const;
  bool Passes(const Container& c) const;  // through the filter
  // The statements and the storage class the storage check looks at.
  StorageFacts Storage(const Container& c) const;
  std::string SchoolName();
  // Storage rooms and rooms with a safety cabinet, in capitals.
  std::vector<std::string> StoreRooms();
  int SdsYears();
};

}  // namespace stk::inventory
