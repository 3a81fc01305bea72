#pragma once
// The person form: choosing the kind of person, the age, the height and the weight digit by
// digit, with the checks of the OK buttons and the summary box. The program's own handlers
// come from its PersonVariant.
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <vector>

#include "canvas.h"
#include "digit_picker.h"
#include "form.h"
#include "person_model.h"
#include "person_profile.h"
#include "person_variant.h"

namespace profile {

class ConvertForm;

class PersonForm : public ombrelle::Form {
  Q_OBJECT
 public:
  PersonForm(PersonProfile& profile, std::unique_ptr<PersonVariant> variant);
  ~PersonForm() override;

  PersonProfile& profile() { return profile_; }

  void Form_Load() override;
  void Command10_Click();
  void ageOK_Click();
  void heightOK_Click();
  void weightOK_Click();
  void changepers_Click();
  void studythis_Click();
  void Command9_Click();
  void Command3_Click();
  void Command5_Click();
  void studyButton_Click(size_t index);

  // For the variants: print lines into the summary box from column 3 (cleared first).
  void printSummary(const std::vector<PrintedLine>& lines);
  // For the variants: the study buttons replace "Study this person" and "Choose another person".
  void showStudyButtons();
  void hideStudyButtons();
  // The converter on view over this form, if any.
  ConvertForm* converter() const;

  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  QGroupBox* Frame4;
  QWidget* Frame5;
  QWidget* Frame6;
  QWidget* Frame7;
  QWidget* Frame8;
  QWidget* Frame9;
  ombrelle::OptionButton* Option1;
  ombrelle::OptionButton* Option2;
  ombrelle::OptionButton* Option3;
  ombrelle::OptionButton* Option4;
  QPushButton* Command10;
  QPushButton* ageOK;
  QPushButton* heightOK;
  QPushButton* weightOK;
  DigitColumn agetensColumn, ageunitsColumn;
  DigitColumn heighthundredsColumn, heighttensColumn, heightunitsColumn;
  DigitColumn weighthundredsColumn, weighttensColumn, weightunitsColumn;
  ombrelle::Canvas* Picture1;   // the summary box
  ombrelle::Canvas* Picture10;  // the line that explains BMI
  ombrelle::Canvas* Picture4;   // the picture at the top left
  ombrelle::Canvas* Picture5;   // the height picker's picture
  ombrelle::Canvas* Picture6;   // the weight picker's picture
  ombrelle::Canvas* bmrbox;     // what "Study this person" worked out, for programs that show it
  ombrelle::MessagePanel* Picture3;
  QLabel* Picture2;  // the logo
  QLabel* Label4;
  QLabel* title2;
  QPushButton* studythis;
  QPushButton* changepers;
  QPushButton* Command9;
  QPushButton* Command3;  // none when the program prints from its study forms only
  QPushButton* Command5;
  std::vector<QPushButton*> studyButtons;

 private:
  void kind(const char* who, const char* pronoun, const char* possessive);
  void buildKindFrame();
  void buildAgeFrame();
  void buildHeightFrame();
  void buildWeightFrame();
  void drawPictures();
  std::vector<const DigitColumn*> allColumns() const;

  PersonProfile& profile_;
  std::unique_ptr<PersonVariant> variant_;
  QPointer<ConvertForm> converter_;
};

}  // namespace profile
