#pragma once
// The amino acid requirement study: one amino acid is chosen for the experiment, then each week
// its amount, 0.0 to 9.9 g per day, in a mixture otherwise worth the requirement.
#include <QGroupBox>
#include <array>

#include "digit_picker.h"
#include "study_form.h"

namespace sidrane {

class eaarqt : public StudyForm {
  Q_OBJECT
 public:
  explicit eaarqt(SidraneState& state);

  void Form_Load() override;
  void Option_Click(int index);  // Option1 .. Option20
  void Command3_Click();         // the amino acid's OK
  void Command10_Click();        // the amount's OK: the week
  void Command5_Click() override;

  QGroupBox* Frame1;  // "Select the amino acid to vary"
  std::array<ombrelle::OptionButton*, 21> Option{};  // Option1 .. Option20
  QPushButton* Command3;
  QGroupBox* Frame2;  // the amount picker
  QWidget* Frame3;    // units
  QWidget* Frame4;    // tenths
  profile::DigitColumn unitsColumn;   // Option21 .. Option30, "0" .. "9"
  profile::DigitColumn tenthsColumn;  // Option31 .. Option40, "0.0" .. "0.9"
  QPushButton* Command10;

 protected:
  QWidget* weekChoiceFrame() override { return Frame2; }

 private:
  void startExperiment();
  void amountsToZero();
};

}  // namespace sidrane
