#include "sidrane_person.h"

#include "form.h"
#include "person_model.h"
#include "protein.h"
#include "sidrane_program.h"
#include "study_text.h"

namespace sidrane {

using profile::PersonCheck;
using profile::PersonForm;

profile::FormLook SidranePerson::look() const { return personLook(); }

void SidranePerson::arrange(PersonForm& form) {
  // Sidrane's person form: a shallow summary box, the message panel over its top, the buttons a
  // little lower in the column and the converter's button beside the pickers, clear of them.
  form.Picture1->setGeometry(8, 8, 769, 65);
  form.Picture3->setGeometry(104, 16, 345, 41);
  form.Picture10->hide();  // no body mass index here
  form.Label4->setGeometry(832, 112, 177, 65);
  form.title2->setGeometry(800, 184, 209, 97);
  form.studythis->setGeometry(792, 336, 225, 25);
  form.changepers->setGeometry(792, 368, 225, 25);
  for (size_t i = 0; i < form.studyButtons.size(); ++i)
    form.studyButtons[i]->setGeometry(792, 400 + 32 * static_cast<int>(i), 225, 25);
  form.Command5->setGeometry(792, 704, 225, 25);
  form.Command9->setGeometry(456, 160, 225, 25);
}

std::vector<profile::StudyButton> SidranePerson::studyButtons() const {
  return {{"Command8", "Protein requirement studies"},
          {"Command1", "Essential amino acids"},
          {"Command2", "Amino acid requirements"}};
}

std::string SidranePerson::refusal(PersonCheck check) const {
  switch (check) {
    case PersonCheck::Age:
      return "   Please enter an age over 1 year";
    case PersonCheck::Height:
      return "   Please enter a height of at least 20 cm";
    case PersonCheck::Weight:
      break;
  }
  return "   Please enter a weight >9 kg";
}

void SidranePerson::load(PersonForm& form) {
  if (state_.resultsopen != 1) {
    // Sidrane shows no notice; a save that cannot be written says so on its study form.
    ombrelle::openResultsFile(sidraneResults().notice);
    state_.resultsopen = 1;
  }
  profile::PersonProfile& p = state_.person;
  p.age = 50;
  p.who = "man";
  p.possessive = "his";
  p.pronoun = "he";
  p.height = 172;
  p.weight = 70;
  form.Picture1->show();
  form.studythis->show();
  form.changepers->show();
  profile::formatWeight(p);
  form.printSummary({{}, text::personSummary(p, text::HeightWords::Plain)});
}

void SidranePerson::heightSummary(PersonForm& form) {
  // Every summary of Sidrane's person form starts below an empty line, the height's as well.
  form.printSummary({{}, profile::heightLine(state_.person)});
}

void SidranePerson::weightSummary(PersonForm& form) {
  profile::formatWeight(state_.person);
  form.printSummary({{}, text::personSummary(state_.person, text::HeightWords::Tall)});
}

void SidranePerson::studythis(PersonForm& form) {
  if (const auto refusal = protein::studyRefusal(state_.person)) {
    form.Picture3->showMessage(*refusal, 1);
    return;
  }
  form.Picture3->hide();
  protein::studyThisPerson(state_);
  form.showStudyButtons();
}

void SidranePerson::study(PersonForm& form, size_t index) {
  SidraneState& state = state_;  // the variant goes with the form
  ombrelle::Form* target = index == 0 ? makeProtreq(state) : index == 1 ? makeEssentials(state) : makeEaarqt(state);
  ombrelle::navigate(form, target);
}

SidranePersonForm::SidranePersonForm(SidraneState& state)
    : PersonForm(state.person, std::make_unique<SidranePerson>(state)) {}

ombrelle::Form* makePerson(SidraneState& state) { return new SidranePersonForm(state); }

}  // namespace sidrane
