#pragma once
// Containers with the facts the storage and quantity checks read of each,
// numbered in the order they are added.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "inventory/container.h"
#include "inventory/storage_check.h"

namespace stk::inventory::testing {

struct Stock {
  std::vector<Container> containers;
  std::map<long long, StorageFacts> facts;

  long long NextId() const { return static_cast<long long>(containers.size()) + 1; }
  void Add(Container c, StorageFacts f) {
    c.id = NextId();
    facts[c.id] = std::move(f);
    containers.push_back(std::move(c));
  }
  std::function<StorageFacts(const Container&)> Facts() const {
    return [this](const Container& c) { return facts.at(c.id); };
  }
};

}  // namespace stk::inventory::testing
