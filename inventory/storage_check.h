#pragma once
// Storing together, cabinet by cabinet: the pairs of containers in stock in
// one room and cabinet that must be stored apart, each with the rule. The
// rules are those TRGS 510 names beside its table of storage classes
// (Nr. 13.2 (3)): acids beside cyanides or sulfides, EUH014 and EUH029
// beside water or aqueous solutions, EUH031 and EUH032 beside acids; and
// the storage classes that are stored only on their own (1, 4.1A, 5.2, 6.2,
// 7) beside any other class. The full table of storage classes is not
// applied here.
#include <functional>
#include <string>
#include <vector>

#include "inventory/container.h"

namespace stk::inventory {

// What the check needs to know of a container beside its own fields.
struct StorageFacts {
  std::vector<std::string> hazards;  // H and EUH statements
  std::string lagerklasse;
};

struct StoragePair {
  std::string room, cabinet;  // as the first container has them
  long long first = 0, second = 0;
  std::string firstName, secondName;
  std::string rule;  // CP437
};

std::vector<StoragePair> CheckStorage(const std::vector<Container>& containers,
                                      const std::function<StorageFacts(const Container&)>& facts);

// "Raum B 1, Schrank S1: Kaliumcyanid / Salzsäure: ..." (CP437).
std::vector<std::string> StorageLines(const std::vector<StoragePair>& pairs);

}  // namespace stk::inventory
