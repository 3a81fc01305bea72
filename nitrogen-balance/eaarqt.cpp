/*
 * The amino acid requirement form. Frame1 offers twenty amino acids. Clicking one stores its code
 * and requirement and shows Command3, and Command3 prints the week heading, resets both amount
 * columns to 0 and swaps Frame1 for Frame2. In Frame2, Command10 reads the units and tenths, works
 * out that week's intake and runs the week. Command5 starts a fresh experiment by the same steps
 * as loading.
 */
#include "eaarqt.h"

#include "amino_acids.h"
#include "sidrane_program.h"
#include "study_text.h"

namespace sidrane {

namespace {

const QColor kAmountBack{255, 255, 192};

// Captions "0.0" to "0.9" for the tenths column.
std::vector<QString> tenthsCaptions() {
  std::vector<QString> captions;
  for (int i = 0; i < 10; ++i) captions.push_back(QString("0.%1").arg(i));
  return captions;
}

}  // namespace

eaarqt::eaarqt(SidraneState& state)
    : StudyForm(state, "eaarqt", blocks::Study::AminoAcidRequirement,
                {Navigation::ProteinStudies, Navigation::EssentialAminoAcids}) {
  Frame1 = addFrame("Frame1", "Select the amino acid to vary", {8, 80, 489, 281}, kChoiceBack);
  Frame1->hide();
  for (int i = 1; i <= static_cast<int>(kAminoAcids.size()); ++i) {
    // Options fill columns of seven. Option 8 is column 1, row 0, at 176, 32; option 20 is column
    // 2, row 5, at 328, 192.
    const int column = (i - 1) / 7;
    const int row = (i - 1) % 7;
    Option[i] = addOption(QString("Option%1").arg(i), kAminoAcids[i - 1].caption,
                          {24 + 152 * column, 32 + 32 * row, 137, 25}, Frame1, kChoiceBack);
    Option[i]->onClick = [this, i] { Option_Click(i); };
  }
  Command3 = addButton("Command3", "OK", {376, 232, 89, 25}, Frame1);
  // Offered once an amino acid is chosen on this form, so the experiment never runs on a choice
  // left by another form.
  Command3->hide();
  connect(Command3, &QPushButton::clicked, this, &eaarqt::Command3_Click);

  Frame2 = addFrame("Frame2", "", {504, 80, 273, 281}, kAmountBack);
  Frame2->hide();
  Frame3 = profile::addInnerFrame("Frame3", "units", {8, 16, 73, 257}, Frame2, kAmountBack);
  Frame4 = profile::addInnerFrame("Frame4", "tenths", {88, 16, 73, 257}, Frame2, kAmountBack);
  const profile::ColumnLayout layout{{8, 8}, {53, 17}, 24};
  // The units and tenths columns are given state.aaunits and state.aatenths, the fields that
  // Command10_Click reads as the amount.
  unitsColumn = profile::DigitColumn(*this, Frame3, profile::optionNames(21, 10), profile::placeCaptions(1, 10),
                                     profile::positions(10), state.aaunits, layout);
  tenthsColumn = profile::DigitColumn(*this, Frame4, profile::optionNames(31, 10), tenthsCaptions(),
                                      profile::positions(10), state.aatenths, layout);
  for (const profile::DigitColumn* c : {&unitsColumn, &tenthsColumn}) {
    for (ombrelle::OptionButton* o : c->options()) ombrelle::setBackColor(o, kAmountBack);
  }
  Command10 = addButton("Command10", "OK", {176, 240, 81, 25}, Frame2);
  connect(Command10, &QPushButton::clicked, this, &eaarqt::Command10_Click);
}

void eaarqt::Form_Load() {
  newExperiment();
  unitsColumn[0]->select();
  startExperiment();
}

void eaarqt::startExperiment() {
  const SidraneState& s = state();
  Frame1->show();
  Picture5->cls();
  Picture5->print(text::studyPersonLine(s.person, text::HeightWords::Plain));
  ombrelle::Statement mixture{text::mixtureLine(s.person.pronoun, s.requirement), ombrelle::LineEnd::Continue};
  ombrelle::printInto(*Picture5, {mixture});
  printGrowthNote();
  // nullptr asks for no extra heading, unlike the essentials form, which passes its missing amino
  // acid heading.
  printHeadings(nullptr);
  drawEmptyChart();
}

void eaarqt::Option_Click(int index) {
  const AminoAcid& acid = kAminoAcids[index - 1];
  // aarequirement is 0 for the amino acids the body makes, and aminoAcidIntake then gives the full
  // requirement whatever the amount.
  state().aacode = acid.code;
  state().aarequirement = acid.aarequirement;
  Command3->show();
}

void eaarqt::amountsToZero() {
  unitsColumn[0]->select();
  tenthsColumn[0]->select();
}

void eaarqt::Command3_Click() {
  const SidraneState& s = state();
  Picture2->print(text::weekHeading(s.aacode));
  Picture2->endLine();
  // Both columns go back to 0 whenever an amino acid is confirmed and again after each week's OK.
  amountsToZero();
  ombrelle::setFrameCaption(Frame2, QString::fromStdString(text::amountCaption(s.aacode)));
  Frame2->show();
  Frame1->hide();
  Picture5->print(text::varyingEnd(s.aacode));
}

void eaarqt::Command10_Click() {
  SidraneState& s = state();
  // Outside weeks 1..kLastWeek, or with no maxbalance, the click does nothing and Frame2 stays
  // open.
  if (!balance::canRunWeek(s)) return;
  // For example, units 2 and tenths 5 give 2.5 g.
  const double amount = balance::aminoAcidAmount(s.aaunits, s.aatenths);
  Frame2->hide();
  amountsToZero();
  s.intake = balance::aminoAcidIntake(amount, s.aarequirement, s.requirement);
  runWeek(balance::aminoAcidChoice(amount), Frame2, false);
}

void eaarqt::Command5_Click() {
  // A new experiment resets the state, the shown experiment is cleared, and then the header and
  // empty chart are printed again.
  newExperiment();
  clearExperiment();
  startExperiment();
}

ombrelle::Form* makeEaarqt(SidraneState& state) { return new eaarqt(state); }

}  // namespace sidrane
