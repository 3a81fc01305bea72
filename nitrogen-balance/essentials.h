#pragma once
// The essential amino acid study: for up to ten weeks the person receives an amino acid mixture
// worth twice the requirement, with one amino acid left out each week or none.
#include <QGroupBox>
#include <array>

#include "study_form.h"

namespace sidrane {

class essentials : public StudyForm {
  Q_OBJECT
 public:
  explicit essentials(SidraneState& state);

  void Form_Load() override;
  void Option_Click(int index);  // Option1 .. Option21
  void Command3_Click();
  void Command5_Click() override;

  QGroupBox* Frame1;  // "Select one amino acid to omit from the mixture this week "
  std::array<ombrelle::OptionButton*, 22> Option{};  // Option1 .. Option21; Option21 leaves nothing out
  QPushButton* Command3;  // "OK"

 protected:
  QWidget* weekChoiceFrame() override { return Frame1; }

 private:
  // The header, the growth note, the headings and the empty chart; Load prints an empty line first.
  void startExperiment(bool emptyLineFirst);
};

}  // namespace sidrane
