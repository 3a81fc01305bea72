#pragma once
// Sidrane's handlers of the shared person form: the results file opened on the first load, the
// default person on every load, its own summary lines and messages, "Study this person" with the
// protein parameters, and the three studies.
#include "person.h"
#include "person_variant.h"
#include "sidrane_state.h"

namespace sidrane {

class SidranePerson : public profile::PersonVariant {
 public:
  explicit SidranePerson(SidraneState& state) : state_(state) {}

  profile::FormLook look() const override;
  void arrange(profile::PersonForm& form) override;
  std::vector<profile::StudyButton> studyButtons() const override;
  bool hasPrintButton() const override { return false; }
  std::string refusal(profile::PersonCheck check) const override;
  void load(profile::PersonForm& form) override;
  void heightSummary(profile::PersonForm& form) override;
  void weightSummary(profile::PersonForm& form) override;
  void studythis(profile::PersonForm& form) override;
  void study(profile::PersonForm& form, size_t index) override;

 private:
  SidraneState& state_;
};

// The person form with Sidrane's handlers: the program's start-up form.
class SidranePersonForm : public profile::PersonForm {
  Q_OBJECT
 public:
  explicit SidranePersonForm(SidraneState& state);
};

}  // namespace sidrane
