/*
 * Makes a modal calculator that turns feet and inches, stones and pounds, or pounds alone into
 * metric, and writes the result into the shared PersonProfile. The constructor builds a menu frame
 * of conversion buttons and three hidden entry frames in the same spot. A menu button zeroes the
 * matching ConverterState fields, and enter swaps the menu for that button's frame. Digit columns
 * store each click straight into ConverterState. The frame's OK handler composes those values,
 * converts them, writes the height or weight and calls showResult, which brings the menu back with
 * the answer beneath it.
 */
#include "convert.h"

#include "person_model.h"

namespace profile {

using ombrelle::tab;
namespace colour = ombrelle::colour;

namespace {

// captionsFrom(1, 6, " ft") gives "1 ft" through "6 ft".
std::vector<QString> captionsFrom(int first, int count, const QString& suffix) {
  std::vector<QString> captions;
  for (int i = 0; i < count; ++i) captions.push_back(QString::number(first + i) + suffix);
  return captions;
}

// valuesFrom(0, 12) gives 0 through 11, the values the inches column stores.
std::vector<int> valuesFrom(int first, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(first + i);
  return values;
}

constexpr int buttonHeight = 25;

FormLook converterLook(FormLook look) {
  // An empty converterCaption keeps the person form's caption.
  if (!look.converterCaption.isEmpty()) look.caption = look.converterCaption;
  return look;
}

}  // namespace

// The caption is also worked out in the initializer, because the Form base is built before the
// body runs.
ConvertForm::ConvertForm(PersonProfile& profile, const FormLook& personLook)
    : Form("convert", converterLook(personLook).caption), profile_(profile), state_(profile.converter) {
  const FormLook look = converterLook(personLook);
  setFontOf(this, "MS Sans Serif", 9.75, true);
  // ApplicationModal blocks input to every other window of the program while the converter is
  // shown.
  setWindowModality(Qt::ApplicationModal);
  // With this attribute off, closing the window does not destroy the form.
  setAttribute(Qt::WA_DeleteOnClose, false);

  const ombrelle::FurnitureControls& f = furnish(furniture(look), "Picture6", {"Label4", look.title2Name});
  Picture6 = f.logo;
  // The titles come back in the order of the names passed: Label4 first, then the look's second
  // title.
  Label4 = f.titles[0];
  title2 = f.titles[1];

  Picture5 = addCanvas("Picture5", "a tape measure and weighing scales", {16, 16, 400, 280});
  Picture5->setBorder(false);

  Frame1 = addFrame("Frame1", " Choose a conversion ", {440, 40, 336, 176}, colour::paleYellow);
  Command1 = addButton("Command1", "height, feet and inches to cm", {16, 28, 304, buttonHeight}, Frame1);
  Command4 = addButton("Command4", "weight, stones and pounds to kg", {16, 60, 304, buttonHeight}, Frame1);
  Command5 = addButton("Command5", "weight, pounds to kg", {16, 92, 304, buttonHeight}, Frame1);
  Command7 = addButton("Command7", "Close the calculator", {16, 136, 304, buttonHeight}, Frame1);

  // Stays hidden until showResult prints a conversion into it.
  Picture1 = addCanvas("Picture1", "the converted value", {440, 232, 336, 72});
  Picture1->setForeColor(colour::blue);
  Picture1->hide();

  // Height in feet and inches.
  Frame2 = addFrame("Frame2", " Enter height in feet and inches, then press OK", {16, 16, 560, 360},
                    colour::paleYellow);
  // Frames 2, 4 and 8 share the same top-left spot, and enter shows only one of them at a time,
  // over the hidden menu.
  Frame2->hide();
  // The feet options store 1..6 directly in state_.feet. The inches sit in their own inner frame
  // so that the two columns act as separate groups.
  feetColumn = DigitColumn(*this, Frame2, optionNames(4, 6), captionsFrom(1, 6, " ft"), valuesFrom(1, 6),
                           state_.feet, {{12, 28}, {64, 20}, 24});
  Frame3 = addInnerFrame("Frame3", "inches", {96, 24, 80, 296}, Frame2, colour::paleYellow);
  inchesColumn = DigitColumn(*this, Frame3, optionNames(10, 12), captionsFrom(0, 12, " in"), valuesFrom(0, 12),
                             state_.inches, {{4, 4}, {68, 20}, 24});
  Picture4 = addCanvas("Picture4", "tape measure", {200, 28, 200, 260}, Frame2);
  Command2 = addButton("Command2", "OK", {420, 296, 64, buttonHeight}, Frame2);

  // Weight in stones and pounds.
  Frame4 = addFrame("Frame4", " Enter weight in stones and pounds, then press OK ", {16, 16, 560, 400},
                    colour::paleYellow);
  Frame4->hide();
  Frame5 = addFrame("Frame5", " stones ", {12, 28, 168, 300}, colour::paleYellow, Frame4);
  // The tens options store positions 0..3 under the captions "00" to "30", and Command3_Click
  // joins them with the units.
  stonestensColumn = DigitColumn(*this, Frame5, optionNames(22, 4), placeCaptions(10, 4), positions(4),
                                 state_.stonestens, {{12, 28}, {56, 20}, 24});
  Frame6 = addInnerFrame("Frame6", "units", {84, 24, 64, 250}, Frame5, colour::paleYellow);
  stonesunitsColumn = DigitColumn(*this, Frame6, optionNames(26, 10), placeCaptions(1, 10), positions(10),
                                  state_.stonesunits, {{4, 4}, {48, 20}, 24});
  Frame7 = addFrame("Frame7", " pounds ", {192, 28, 96, 364}, colour::paleYellow, Frame4);
  // The pounds options store 0..13 directly, into the same state_.pounds that the pounds-only path
  // later overwrites with its composed value.
  poundsColumn = DigitColumn(*this, Frame7, optionNames(36, 14), captionsFrom(0, 14, ""), valuesFrom(0, 14),
                             state_.pounds, {{12, 24}, {64, 20}, 24});
  Picture3 = addCanvas("Picture3", "weighing scales", {304, 28, 200, 240}, Frame4);
  Command3 = addButton("Command3", "OK", {420, 340, 64, buttonHeight}, Frame4);

  // Weight in pounds.
  Frame8 = addFrame("Frame8", " Enter weight in pounds, then press OK ", {16, 16, 560, 360}, colour::paleYellow);
  Frame8->hide();
  // These names are listed by hand because they are not one consecutive run. placeCaptions(100, 5)
  // gives the captions "000" to "400".
  poundshundredsColumn = DigitColumn(*this, Frame8, {"Option1", "Option2", "Option3", "Option50", "Option51"},
                                     placeCaptions(100, 5), positions(5), state_.poundshundreds,
                                     {{12, 28}, {64, 20}, 24});
  Frame9 = addInnerFrame("Frame9", "tens", {88, 24, 64, 250}, Frame8, colour::paleYellow);
  poundstensColumn = DigitColumn(*this, Frame9, optionNames(52, 10), placeCaptions(10, 10), positions(10),
                                 state_.poundstens, {{4, 4}, {56, 20}, 24});
  Frame10 = addInnerFrame("Frame10", "units", {160, 24, 56, 250}, Frame8, colour::paleYellow);
  poundsunitsColumn = DigitColumn(*this, Frame10, optionNames(62, 10), placeCaptions(1, 10), positions(10),
                                  state_.poundsunits, {{4, 4}, {48, 20}, 24});
  Picture2 = addCanvas("Picture2", "weighing scales", {232, 28, 200, 240}, Frame8);
  Command6 = addButton("Command6", "OK", {420, 296, 64, buttonHeight}, Frame8);

  // The columns' starting choices, on view only: the stored values stay as the run left them.
  inchesColumn.showChosen(0);
  stonesunitsColumn.showChosen(0);
  poundsColumn.showChosen(0);
  poundshundredsColumn.showChosen(0);
  poundstensColumn.showChosen(0);
  poundsunitsColumn.showChosen(0);

  connect(Command1, &QPushButton::clicked, this, &ConvertForm::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &ConvertForm::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &ConvertForm::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &ConvertForm::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &ConvertForm::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &ConvertForm::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &ConvertForm::Command7_Click);
  drawPictures();
}

void ConvertForm::drawPictures() {
  // A tape measure beside a figure, a pair of scales, and the weights they read.
  Picture5->usePixels();
  Picture5->box(20, 20, 60, 260, colour::lightYellow, true);
  Picture5->box(20, 20, 60, 260, colour::black);
  // Draws 25 ticks 10 px apart, with every fourth tick longer, reaching x 44 instead of 32.
  for (int i = 0; i <= 24; ++i) Picture5->line(20, 20 + i * 10, i % 4 == 0 ? 44 : 32, 20 + i * 10, colour::black);
  Picture5->box(140, 200, 380, 250, colour::lightGrey, true);
  Picture5->box(140, 200, 380, 250, colour::black);
  Picture5->circle(260, 120, 70, colour::black);
  Picture5->line(260, 120, 300, 80, colour::red);

  Picture4->usePixels();
  Picture4->box(80, 10, 120, 250, colour::lightYellow, true);
  Picture4->box(80, 10, 120, 250, colour::black);
  // Every twelfth tick (0, 12 and 24) reaches x 110.
  for (int i = 0; i <= 24; ++i) Picture4->line(80, 10 + i * 10, i % 12 == 0 ? 110 : 92, 10 + i * 10, colour::black);

  // Both weight frames get the same scales drawing.
  for (ombrelle::Canvas* scales : {Picture3, Picture2}) {
    scales->usePixels();
    scales->box(30, 170, 170, 220, colour::lightGrey, true);
    scales->box(30, 170, 170, 220, colour::black);
    scales->circle(100, 100, 55, colour::black);
    scales->line(100, 100, 140, 70, colour::red);
    scales->line(100, 155, 100, 170, colour::black);
  }
}

void ConvertForm::Form_Load() {
  // Only these four fields are reset; the place columns' fields keep their values.
  state_.inches = 0;
  state_.feet = 0;
  state_.stones = 0;
  state_.pounds = 0;
}

void ConvertForm::enter(QWidget* frame) {
  // Hides the menu, the result and the large picture so that the chosen frame has the form to
  // itself.
  Frame1->hide();
  Picture1->hide();
  frame->show();
  Picture5->hide();
}

void ConvertForm::Command1_Click() {
  // Starting a conversion zeroes its fields, so pressing OK before any click converts zeros.
  state_.feet = 0;
  state_.inches = 0;
  enter(Frame2);
}

void ConvertForm::Command4_Click() {
  state_.pounds = 0;
  state_.stones = 0;
  enter(Frame4);
}

void ConvertForm::Command5_Click() {
  // Only pounds is zeroed; the hundreds, tens and units fields keep their last picks.
  state_.pounds = 0;
  enter(Frame8);
}

void ConvertForm::showResult(const std::vector<ombrelle::PrintItem>& inputLine, int result, const char* unit) {
  Picture1->cls();
  // The leading endLine leaves a blank first row above the input line.
  Picture1->endLine();
  std::vector<ombrelle::PrintItem> first{tab(3)};
  first.insert(first.end(), inputLine.begin(), inputLine.end());
  Picture1->print(first);
  // The answer is printed on its own line at tab 10, under the input line at tab 3.
  Picture1->print({tab(10), "= ", result, unit});
  Picture1->show();
  // Shows the menu and the picture again, undoing what enter hid.
  Frame1->show();
  Picture5->show();
}

void ConvertForm::Command2_Click() {
  // Writes straight into the person's height; the result box shows it cut to whole centimetres by
  // the int cast.
  profile_.height = centimetresFromFeetInches(state_.feet, state_.inches);
  Frame2->hide();
  showResult({state_.feet, "feet", state_.inches, "inches"}, static_cast<int>(profile_.height), "cm");
}

void ConvertForm::Command3_Click() {
  // Picking "10" and then "2" stores tens 1 and units 2, which composeDigits joins into the
  // stones.
  state_.stones = composeDigits({state_.stonestens, state_.stonesunits});
  const int kg = kilogramsFromStonesPounds(state_.stones, state_.pounds);
  profile_.weight = kg;
  Frame4->hide();
  showResult({state_.stones, "stone", state_.pounds, "pounds"}, kg, "kg");
}

void ConvertForm::Command6_Click() {
  // Overwrites state_.pounds, which the stones-and-pounds path reads as its pounds part.
  state_.pounds = composeDigits({state_.poundshundreds, state_.poundstens, state_.poundsunits});
  const int kg = kilogramsFromPounds(state_.pounds);
  profile_.weight = kg;
  Frame8->hide();
  showResult({state_.pounds, "pounds"}, kg, "kg");
}

// The close box also arrives here, through closeBox.
void ConvertForm::Command7_Click() { unload(); }

}  // namespace profile
