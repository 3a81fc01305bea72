#include "adapter.h"

#include <algorithm>

namespace exerciser {
namespace {

// A function-local list, so that adapters registering from static initialisers in any order
// find it made.
std::vector<ProgramAdapter>& registry() {
  static std::vector<ProgramAdapter> list;
  return list;
}

}  // namespace

bool registerAdapter(ProgramAdapter adapter) {
  registry().push_back(std::move(adapter));
  return true;
}

std::vector<ProgramAdapter> adapters() {
  std::vector<ProgramAdapter> list = registry();
  std::sort(list.begin(), list.end(),
            [](const ProgramAdapter& a, const ProgramAdapter& b) { return a.name < b.name; });
  return list;
}

}  // namespace exerciser
