#pragma once
// How much of each hazard group a room may hold outside storage rooms and
// safety cabinets (TRGS 510 Nr. 4.3.1, Tabelle 1), and the flammable
// liquids in containers of more than 1 l where pupils work. The summary
// warns per room.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inventory/container.h"
#include "inventory/storage_check.h"

namespace stk::inventory {

// Where containers count as stored: the storage rooms, and safety cabinets
// given as "Raum/Schrank" (all in capitals).
struct StorePlaces {
  std::vector<std::string> rooms;
  std::vector<std::pair<std::string, std::string>> cabinets;
  bool Holds(const Container& c) const;
};
// The entries of the store-rooms setting ("LAGER", "B 1/S1") as places.
StorePlaces StorePlacesOf(const std::vector<std::string>& entries);

struct QuantityLimit {
  std::string_view group;  // UTF-8
  std::vector<std::string_view> codes;  // a form counts too: H350 takes H350i
  double limit = 0;     // kg, or l of container volume
  bool volume = false;  // the limit is on the containers' volume (gases)
  bool others = false;  // every hazardous substance of no other group
};
// The groups in the order the warnings name them.
const std::vector<QuantityLimit>& QuantityLimits();

// One group's total in one room outside the store places. Amounts in kg;
// litres count as 1 kg each (most flammable solvents weigh less, so the
// total errs high), said by litresAsKg. Containers that cannot be weighed
// (pieces, no amount, a gas without its volume) are counted apart.
struct RoomQuantity {
  std::string room;  // in capitals
  const QuantityLimit* limit = nullptr;
  double total = 0;
  bool litresAsKg = false;
  long long unweighed = 0;
  bool Exceeded() const;
};
// Rooms by name, groups in table order; only groups the room holds.
std::vector<RoomQuantity> QuantitiesOutsideStores(const std::vector<Container>& containers,
                                                  const std::function<StorageFacts(const Container&)>& facts,
                                                  const StorePlaces& places);

// The warnings, one text each (CP437), by room: every limit exceeded, the
// containers a limited group could not weigh, and every container of a
// flammable liquid (H224, H225, H226) of more than 1 l.
std::vector<std::string> QuantityWarnings(const std::vector<Container>& containers,
                                          const std::function<StorageFacts(const Container&)>& facts,
                                          const StorePlaces& places);

}  // namespace stk::inventory
