/*
 * The essential amino acid form. Twenty-one options are offered, and the last one leaves nothing
 * out. A click stores the chosen code and its essentialflag. OK turns these into the week's
 * intake: none when an essential acid is missing, otherwise twice the requirement. It runs the
 * week, and after a week that ran it selects the complete mixture again for the next one.
 */
#include "essentials.h"

#include "amino_acids.h"
#include "sidrane_program.h"
#include "study_text.h"

namespace sidrane {

namespace {

// Indexes 1 to 20 read the amino acid table; any index above 20 gives the complete mixture.
const AminoAcid& aminoAcid(int index) {
  return index <= static_cast<int>(kAminoAcids.size()) ? kAminoAcids[index - 1] : kCompleteMixture;
}

}  // namespace

essentials::essentials(SidraneState& state)
    : StudyForm(state, "essentials", blocks::Study::EssentialAminoAcids,
                {Navigation::ProteinStudies, Navigation::AminoAcidRequirements}) {
  Frame1 = addFrame("Frame1", "Select one amino acid to omit from the mixture this week ", {8, 80, 657, 281},
                    kChoiceBack);
  Frame1->hide();
  for (int i = 1; i <= 21; ++i) {
    const int column = (i - 1) / 7;
    const int row = (i - 1) % 7;
    // Option 21 lands at column 2, row 6 (328, 224) and is 201 wide instead of 137, to hold its
    // longer caption.
    const QRect at{24 + 152 * column, 32 + 32 * row, i == 21 ? 201 : 137, 25};
    Option[i] = addOption(QString("Option%1").arg(i), aminoAcid(i).caption, at, Frame1, kChoiceBack);
    Option[i]->onClick = [this, i] { Option_Click(i); };
  }
  Command3 = addButton("Command3", "OK", {544, 240, 89, 25}, Frame1);
  connect(Command3, &QPushButton::clicked, this, &essentials::Command3_Click);
}

void essentials::Form_Load() {
  newExperiment();
  // Load selects the complete mixture before the first week is shown.
  Option[21]->select();
  startExperiment(true);
}

void essentials::startExperiment(bool emptyLineFirst) {
  const SidraneState& s = state();
  Frame1->show();
  Picture5->cls();
  if (emptyLineFirst) Picture5->endLine();
  Picture5->print(text::studyPersonLine(s.person, text::HeightWords::Plain));
  Picture5->print(text::mixtureLine(s.person.pronoun, s.requirement));
  printGrowthNote();
  const std::string heading = text::kMissingHeading;
  printHeadings(&heading);
  drawEmptyChart();
}

void essentials::Option_Click(int index) {
  const AminoAcid& acid = aminoAcid(index);
  state().aacode = acid.code;
  state().essentialflag = acid.essentialflag;
}

void essentials::Command3_Click() {
  SidraneState& s = state();
  // For example, a requirement of 35.6 g gives intPart(71.2), which is 71 g.
  s.intake = balance::essentialsIntake(s.essentialflag, s.requirement);
  // When runWeek refuses the week, the current choice is left selected.
  if (!runWeek(balance::essentialsChoice(s.aacode), Frame1, true)) return;
  // The next week starts from the complete mixture.
  Option[21]->select();
}

void essentials::Command5_Click() {
  newExperiment();
  clearExperiment();
  // Unlike Form_Load, a restart prints no empty line before the header.
  startExperiment(false);
}

ombrelle::Form* makeEssentials(SidraneState& state) { return new essentials(state); }

}  // namespace sidrane
