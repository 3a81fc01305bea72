/*
 * Gives the shared person form Quorvel's answers: its titles, three study buttons, refusal texts,
 * the BMI summary, and what happens on "Study this person", on a study button and on print.
 * studythis works out the BMR into QuorvelState, and the study forms that study makes read it from
 * there. Each handler reaches the controls through the PersonForm it is given, and the state
 * through the reference held since construction.
 */
#include "quorvel_person.h"

#include "form.h"
#include "person_model.h"
#include "quorvel_printout.h"
#include "study_forms.h"

namespace quorvel {

using profile::PersonCheck;
using profile::PersonForm;

// A caption, a logo name and two title texts, used by look() and by the other forms built on
// quorvelLook.
profile::FormLook quorvelLook() {
  return {"Ombrelle: Energy balance.", "Ombrelle", "Energy balance: food intake  and physical activity", "Label1"};
}

profile::FormLook QuorvelPerson::look() const { return quorvelLook(); }

std::vector<profile::StudyButton> QuorvelPerson::studyButtons() const {
  return {{"Command6", "Energy diary"}, {"Command7", "Vary food intake"}, {"Command8", "Exercise on a treadmill"}};
}

// Weight, like any value outside the three cases, falls through to the weight message.
std::string QuorvelPerson::refusal(PersonCheck check) const {
  switch (check) {
    case PersonCheck::Age:
      return "  Please enter an age over 1 year";
    case PersonCheck::Height:
      return "Please enter a height of at least 20 cm";
    case PersonCheck::Weight:
      break;
  }
  return "Please enter a weight >9 kg";
}

// Clears the note box before printing, so a repeated load shows the BMI note once.
void QuorvelPerson::load(PersonForm& form) {
  form.Picture10->cls();
  form.Picture10->print({"BMI is Body Mass Index; it is the ratio of weight (in kg) / height (in m) squared"});
  form.Picture1->show();
  form.studythis->show();
  form.changepers->show();
  form.printSummary(profile::summarise(state_.person));
}

void QuorvelPerson::weightSummary(PersonForm& form) { form.printSummary(profile::summarise(state_.person)); }

// Works out the BMR in megajoules from the profile, then converts it to the run's unit.
void QuorvelPerson::studythis(PersonForm& form) {
  const profile::PersonProfile& p = state_.person;
  const double megajoules = profile::bmrMegajoules(p.who, p.age, p.weight.number(), p.height);
  const double perDay = profile::bmrInUnit(megajoules, state_.energyunit);
  // Returns before any control is hidden and before state_.bmr is set, so the previous BMR stays
  // in the state.
  if (perDay <= 0) {
    // The equations go below zero for a very small child; no study can run on such a rate.
    form.Picture3->showMessage("  The BMR equations give no rate for so small a person", 1);
    return;
  }
  form.Picture3->hide();
  form.Picture1->hide();
  form.Picture10->hide();
  form.showStudyButtons();
  // Set before the box is printed, because the second line prints state_.bmr.
  state_.bmr = perDay;

  // The figure every study starts from, so the student sees what was worked out.
  form.bmrbox->cls();
  form.bmrbox->endLine();
  form.bmrbox->print({ombrelle::tab(3), "You are studying a ", p.who, ", ", p.age, " years old, ht =", p.height,
                      " cm tall, wt =", p.weight, " kg."});
  form.bmrbox->print({ombrelle::tab(3), p.possessive, " basal metabolic rate (BMR) is", state_.bmr,
                      state_.energyunit.empty() ? std::string(" kJ ") : state_.energyunit, "per day"});
  form.bmrbox->endLine();
  form.bmrbox->print({ombrelle::tab(3), "Choose a study of this person's energy balance."});
  form.bmrbox->show();
}

// Index 0 opens the diary form, and 1 opens the food intake form with the PAL reset to 1.2 first.
// Any other index opens the treadmill form.
void QuorvelPerson::study(PersonForm& form, size_t index) {
  QuorvelState& state = state_;  // the variant goes with the form
  ombrelle::Form* target = nullptr;
  switch (index) {
    case 0:
      target = makeActivit(state);
      break;
    case 1:
      state.pal = 1.2;
      target = makeVaryen(state);
      break;
    default:
      target = makeExercise(state);
      break;
  }
  // navigate deletes the form later, so nothing may use it after this call.
  navigate(form, target);
}

// The form is not needed; the printout comes from the shared results frame.
void QuorvelPerson::print(PersonForm& form) {
  (void)form;
  printResultsAndEnd();
}

// The variant is bound to the same state as the form's profile, so each new person form sees the
// run's current figures.
ombrelle::Form* makePerson(QuorvelState& state) {
  return new PersonForm(state.person, std::make_unique<QuorvelPerson>(state));
}

}  // namespace quorvel
