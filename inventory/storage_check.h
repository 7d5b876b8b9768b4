#pragma once
// Storing together, cabinet by cabinet: every pair of containers in stock
// in one room and cabinet that must be stored apart or only under a
// condition, each with its rule. Two kinds of rule: the reactions TRGS 510
// names beside its table (acids beside cyanides or sulfides, EUH014 and
// EUH029 beside water or aqueous solutions, EUH031 and EUH032 beside
// acids), and the table of storing together by storage class (LAGERTAB.PSE),
// its diagonal for two containers of one class.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "inventory/container.h"
#include "safety/storage_table_format.h"

namespace stk::inventory {

// What the check needs to know of a container beside its own fields.
struct StorageFacts {
  std::vector<std::string> hazards;  // H and EUH statements
  std::string lagerklasse;           // "" when not known: not judged by the table
};

enum class StorageSeverity { Separate, Restricted };

struct StoragePair {
  std::string room, cabinet;  // as the first container has them
  long long first = 0, second = 0;
  std::string firstName, secondName;
  std::string rule;  // CP437
  StorageSeverity severity = StorageSeverity::Separate;
  int condition = 0;  // the table's condition of a restricted pair
};

struct CabinetStorage {
  std::string room, cabinet;      // as its first container has them
  std::vector<StoragePair> pairs;  // those to store apart first
  // Containers whose storage class is not known, where the cabinet holds
  // others: the table could not judge them.
  std::vector<std::string> unjudged;
  // The amount in the cabinet in kg (litres counted as kg), when every
  // container's amount is known.
  std::optional<double> kg;
};

struct StorageReport {
  std::vector<CabinetStorage> cabinets;   // by room and cabinet; those with pairs or unjudged containers
  std::map<int, std::string> conditions;  // the wording of every condition named (CP437)
  std::string tableFault;                 // the table was not at hand: why (CP437)
  std::size_t PairCount() const;
};

// table is the table of storing together as loaded; without it only the
// reactions are checked and the report says why.
StorageReport CheckStorage(const std::vector<Container>& containers,
                           const std::function<StorageFacts(const Container&)>& facts,
                           const safety::StorageTableLoad& table);

// "Raum B 1, Schrank S1:", the pairs "  Kaliumcyanid / Salzsäure" each with
// its rule below, the unjudged containers and the note for small amounts;
// then the wording of the conditions named (CP437, lines of at most width).
std::vector<std::string> StorageLines(const StorageReport& report, std::size_t width);

}  // namespace stk::inventory
