#pragma once
// Quorvel's handlers of the person form: the full BMI summary, the basal metabolic rate worked
// out by "Study this person" in the run's energy unit, and the three energy balance studies.
#include "person.h"
#include "person_variant.h"
#include "quorvel_state.h"

namespace quorvel {

class QuorvelPerson : public profile::PersonVariant {
 public:
  explicit QuorvelPerson(QuorvelState& state) : state_(state) {}

  profile::FormLook look() const override;
  std::vector<profile::StudyButton> studyButtons() const override;
  std::string refusal(profile::PersonCheck check) const override;
  void load(profile::PersonForm& form) override;
  void weightSummary(profile::PersonForm& form) override;
  void studythis(profile::PersonForm& form) override;
  void study(profile::PersonForm& form, size_t index) override;
  void print(profile::PersonForm& form) override;

 private:
  QuorvelState& state_;
};

// The caption and titles of every Quorvel form.
profile::FormLook quorvelLook();

}  // namespace quorvel
