#include "scene.h"

namespace tarnwell {

std::vector<std::string> stackingBackToFront() {
  std::vector<std::string> order = {"Shape2", "Line2",  "Shape1", "Line1", "Shape4",  "Shape5",
                                    "Line7",  "Line8",  "Line9",  "Shape6", "Shape7", "Label1",
                                    "Shape52", "Shape53", "Shape70", "Shape71", "ATP", "ATPlabel"};
  // Later circles lie in front: hydroxyl31a in front of element 1 of proton31, where they meet.
  for (const IonRow& row : kIons) order.emplace_back(row.name);
  for (int position = 0; position < 4; ++position)
    for (const char* line : kChevronLines[position]) order.emplace_back(line);
  for (const char* name : {"Label2", "Label3", "Shape8"}) order.emplace_back(name);
  return order;
}

void clearIons(SceneState& scene) {
  for (int i = 0; i < kIonCount; ++i)
    if (i != kProton31Element1) scene.ionShown[i] = false;
}

}  // namespace tarnwell
