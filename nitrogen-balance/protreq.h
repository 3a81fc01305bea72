#pragma once
// The protein requirement study: for up to ten weeks the person is fed a daily protein intake of
// 0 to 299 g picked digit by digit.
#include <QGroupBox>

#include "digit_picker.h"
#include "study_form.h"

namespace sidrane {

class protreq : public StudyForm {
  Q_OBJECT
 public:
  explicit protreq(SidraneState& state);

  void Form_Load() override;
  void Command3_Click();
  void Command5_Click() override;

  QGroupBox* Frame1;  // " Protein intake (grams / day) "
  QWidget* Frame2;    // hundreds
  QWidget* Frame3;    // tens
  QWidget* Frame4;    // units
  profile::DigitColumn hundredsColumn;  // Option1 .. Option3
  profile::DigitColumn tensColumn;      // Option4 .. Option13
  profile::DigitColumn unitsColumn;     // Option14 .. Option23
  QPushButton* Command3;                // "OK"

 protected:
  QWidget* weekChoiceFrame() override { return Frame1; }
  void resetWeekChoice() override;

 private:
  // What follows the header's first line, the same for Load and "Another experiment".
  void startExperiment();
};

}  // namespace sidrane
