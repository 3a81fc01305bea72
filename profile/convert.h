#pragma once
// The unit converter: a small imperial-to-metric calculator over the person form. It turns feet
// and inches into centimetres, stones and pounds or pounds alone into kilograms, shows the
// conversion and writes the result straight into the person's height or weight. It is modal, so
// nothing else writes the profile while it is on view.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "digit_picker.h"
#include "form.h"
#include "person_profile.h"
#include "person_variant.h"

namespace profile {

class ConvertForm : public ombrelle::Form {
  Q_OBJECT
 public:
  ConvertForm(PersonProfile& profile, const FormLook& look);

  void Form_Load() override;
  void Command1_Click();  // height, feet and inches to cm
  void Command4_Click();  // weight, stones and pounds to kg
  void Command5_Click();  // weight, pounds to kg
  void Command2_Click();  // OK, height
  void Command3_Click();  // OK, stones and pounds
  void Command6_Click();  // OK, pounds
  void Command7_Click();  // Close the calculator

  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QWidget* Frame3;
  QGroupBox* Frame4;
  QGroupBox* Frame5;
  QWidget* Frame6;
  QGroupBox* Frame7;
  QGroupBox* Frame8;
  QWidget* Frame9;
  QWidget* Frame10;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command5;
  QPushButton* Command6;
  QPushButton* Command7;
  DigitColumn feetColumn, inchesColumn, stonestensColumn, stonesunitsColumn, poundsColumn;
  DigitColumn poundshundredsColumn, poundstensColumn, poundsunitsColumn;
  ombrelle::Canvas* Picture1;  // the result box
  ombrelle::Canvas* Picture2;
  ombrelle::Canvas* Picture3;
  ombrelle::Canvas* Picture4;
  ombrelle::Canvas* Picture5;
  QLabel* Picture6;  // the logo
  QLabel* Label4;
  QLabel* title2;

 protected:
  // The close box closes the calculator, as its own button does.
  void closeBox() override { Command7_Click(); }

 private:
  void enter(QWidget* frame);
  void showResult(const std::vector<ombrelle::PrintItem>& inputLine, int result, const char* unit);
  void drawPictures();

  PersonProfile& profile_;
  ConverterState& state_;
};

}  // namespace profile
