/*
 * Runs the person form, which takes the kind of person, the age, the height and the weight in that
 * order, through four frames of option pickers. Every pick is stored in PersonProfile. Each OK
 * handler composes the stored digits and checks them against a minimum, then either moves on to
 * the next frame or shows the variant's refusal. The PersonVariant sets the look, the study
 * buttons, what the summaries and studies print, and the layout through arrange, which runs last
 * in the constructor. A ConvertForm can be opened between the age step and the weight step, and it
 * writes the height or weight into the same profile.
 */
#include "person.h"

#include "convert.h"
#include "program.h"

namespace profile {

using ombrelle::Canvas;
using ombrelle::LineEnd;
using ombrelle::OptionButton;
using ombrelle::tab;
namespace colour = ombrelle::colour;

namespace {

// Left edge and width of the button column on the right, handed to furniture.
constexpr int columnLeft = 784;  // the button column
constexpr int columnWidth = 225;
constexpr int buttonHeight = 25;

void printFromColumn3(Canvas* box, const PrintedLine& line) {
  // An empty line prints as a blank row.
  if (line.empty()) {
    box->endLine();
    return;
  }
  // Every other line starts at tab 3.
  std::vector<ombrelle::PrintItem> items{tab(3)};
  items.insert(items.end(), line.begin(), line.end());
  box->print(items);
}

}  // namespace

ombrelle::Furniture furniture(const FormLook& look) {
  ombrelle::Furniture f;
  f.caption = look.caption;
  f.logo = {848, 8};
  f.titles = {{look.title1, {824, 112, 192, 60}, colour::red, Qt::AlignRight},
              {look.title2, {824, 176, 192, 136}, colour::blue, Qt::AlignRight}};
  f.columnLeft = columnLeft;
  f.columnWidth = columnWidth;
  return f;
}

// The default height summary: Picture1 cleared and then the height line alone.
void PersonVariant::heightSummary(PersonForm& form) {
  form.Picture1->cls();
  printFromColumn3(form.Picture1, heightLine(form.profile()));
}

// The caption comes from variant, not variant_, because the Form base is built before variant_
// takes ownership.
PersonForm::PersonForm(PersonProfile& profile, std::unique_ptr<PersonVariant> variant)
    : Form("person", variant->look().caption), profile_(profile), variant_(std::move(variant)) {
  setFontOf(this, "MS Sans Serif", 9.75, true);
  const FormLook look = variant_->look();
  const ombrelle::FurnitureControls& f = furnish(furniture(look), "Picture2", {"Label4", look.title2Name});
  Picture2 = f.logo;
  Label4 = f.titles[0];
  title2 = f.titles[1];

  Picture1 = addCanvas("Picture1", "the person chosen", {16, 16, 752, 136});
  Picture1->setForeColor(colour::blue);
  Picture10 = addCanvas("Picture10", "what the BMI means", {16, 160, 752, 24});
  Picture10->setForeColor(QColor(128, 128, 128));
  Picture10->setBorder(false);
  // bmrbox covers the same rectangle as Picture1 and starts hidden.
  bmrbox = addCanvas("bmrbox", "the person and the basal metabolic rate", {16, 16, 752, 136});
  bmrbox->setForeColor(colour::blue);
  bmrbox->hide();
  Picture4 = addCanvas("Picture4", "a person beside a measuring post", {456, 196, 312, 300});
  Picture4->setBorder(false);

  buildKindFrame();
  buildAgeFrame();
  buildHeightFrame();
  buildWeightFrame();

  Picture3 = addMessagePanel("Picture3", {16, 512, 497, 40});

  studythis = addColumnButton("studythis", "Study this person", 320);
  changepers = addColumnButton("changepers", "Choose another person", 352);
  const std::vector<StudyButton> studies = variant_->studyButtons();
  for (size_t i = 0; i < studies.size(); ++i) {
    // Study buttons stack 32 px apart from y 400, so three buttons land at 400, 432 and 464. Each
    // click passes its own index to the variant.
    QPushButton* b = addColumnButton(studies[i].name, studies[i].caption, 400 + 32 * static_cast<int>(i));
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, i] { studyButton_Click(i); });
    studyButtons.push_back(b);
  }
  Command9 = addColumnButton("Command9", "Convert imperial to metric units", 584);
  Command9->hide();
  // Stays null when the variant has no print button.
  Command3 = nullptr;
  if (variant_->hasPrintButton()) {
    Command3 = addColumnButton("Command3", "Print the results and end", 680);
    connect(Command3, &QPushButton::clicked, this, &PersonForm::Command3_Click);
  }
  Command5 = addColumnButton("Command5", "End without printing", 712);
  ombrelle::markEnding({Command3, Command5});

  connect(studythis, &QPushButton::clicked, this, &PersonForm::studythis_Click);
  connect(changepers, &QPushButton::clicked, this, &PersonForm::changepers_Click);
  connect(Command9, &QPushButton::clicked, this, &PersonForm::Command9_Click);
  connect(Command5, &QPushButton::clicked, this, &PersonForm::Command5_Click);

  // arrange runs after every control exists, so the variant can show, hide or move any of them.
  drawPictures();
  variant_->arrange(*this);
}

PersonForm::~PersonForm() {
  // Deletes the converter made by Command9_Click if converter_ still holds one.
  if (converter_) delete converter_.data();
}

void PersonForm::buildKindFrame() {
  Frame1 = addFrame("Frame1", "  study a  ", {16, 196, 200, 196}, colour::paleYellow);
  Frame1->hide();
  Option1 = addOption("Option1", "girl", {16, 28, 120, 22}, Frame1);
  Option2 = addOption("Option2", "boy", {16, 58, 120, 22}, Frame1);
  Option3 = addOption("Option3", "woman", {16, 88, 120, 22}, Frame1);
  Option4 = addOption("Option4", "man", {16, 118, 120, 22}, Frame1);
  // Each kind stores the noun and both pronouns and then shows OK, so OK appears only after a
  // choice.
  Option1->onClick = [this] { kind("girl", "she", "her"); };
  Option2->onClick = [this] { kind("boy", "he", "his"); };
  Option3->onClick = [this] { kind("woman", "she", "her"); };
  Option4->onClick = [this] { kind("man", "he", "his"); };
  Command10 = addButton("Command10", "OK", {16, 156, 64, buttonHeight}, Frame1);
  Command10->hide();
  connect(Command10, &QPushButton::clicked, this, &PersonForm::Command10_Click);
}

void PersonForm::buildAgeFrame() {
  Frame2 = addFrame("Frame2", " age (years) ", {16, 196, 232, 300}, colour::paleYellow);
  Frame2->hide();
  // A click in either column shows OK, which brings it back after a refusal has hidden it.
  auto showOK = [this] { ageOK->show(); };
  // The tens options store 0..9 under the captions "00" to "90".
  agetensColumn = DigitColumn(*this, Frame2, optionNames(5, 10), placeCaptions(10, 10), positions(10),
                              profile_.agetens, {{12, 28}, {56, 20}, 24}, showOK);
  Frame5 = addInnerFrame("Frame5", "units", {84, 24, 64, 250}, Frame2, colour::paleYellow);
  ageunitsColumn = DigitColumn(*this, Frame5, optionNames(15, 10), placeCaptions(1, 10), positions(10),
                               profile_.ageunits, {{4, 4}, {48, 20}, 24}, showOK);
  ageOK = addButton("ageOK", "OK", {160, 256, 56, buttonHeight}, Frame2);
  ageOK->hide();
  connect(ageOK, &QPushButton::clicked, this, &PersonForm::ageOK_Click);
}

void PersonForm::buildHeightFrame() {
  Frame3 = addFrame("Frame3", " height (cm)", {16, 196, 424, 300}, colour::paleYellow);
  Frame3->hide();
  // The hundreds column has three choices, "000", "100" and "200". Its inner frame keeps it a
  // separate group from the tens options, which sit directly in Frame3.
  Frame6 = addInnerFrame("Frame6", "hundreds", {8, 24, 72, 80}, Frame3, colour::paleYellow);
  heighthundredsColumn = DigitColumn(*this, Frame6, optionNames(25, 3), placeCaptions(100, 3), positions(3),
                                     profile_.heighthundreds, {{4, 4}, {64, 20}, 24});
  heighttensColumn = DigitColumn(*this, Frame3, optionNames(28, 10), placeCaptions(10, 10), positions(10),
                                 profile_.heighttens, {{88, 28}, {56, 20}, 24});
  Frame7 = addInnerFrame("Frame7", "units", {152, 24, 60, 250}, Frame3, colour::paleYellow);
  heightunitsColumn = DigitColumn(*this, Frame7, optionNames(38, 10), placeCaptions(1, 10), positions(10),
                                  profile_.heightunits, {{4, 4}, {48, 20}, 24});
  Picture5 = addCanvas("Picture5", "measuring post", {228, 28, 180, 216}, Frame3);
  // Unlike ageOK, this OK is shown from the start.
  heightOK = addButton("heightOK", "OK", {228, 256, 56, buttonHeight}, Frame3);
  connect(heightOK, &QPushButton::clicked, this, &PersonForm::heightOK_Click);
}

void PersonForm::buildWeightFrame() {
  Frame4 = addFrame("Frame4", " weight (kg)", {16, 196, 424, 300}, colour::paleYellow);
  Frame4->hide();
  Frame8 = addInnerFrame("Frame8", "hundreds", {8, 24, 72, 56}, Frame4, colour::paleYellow);
  // Only "000" and "100" are offered for hundreds of kilograms.
  weighthundredsColumn = DigitColumn(*this, Frame8, optionNames(48, 2), placeCaptions(100, 2), positions(2),
                                     profile_.weighthundreds, {{4, 4}, {64, 20}, 24});
  weighttensColumn = DigitColumn(*this, Frame4, optionNames(50, 10), placeCaptions(10, 10), positions(10),
                                 profile_.weighttens, {{88, 28}, {56, 20}, 24});
  Frame9 = addInnerFrame("Frame9", "units", {152, 24, 60, 250}, Frame4, colour::paleYellow);
  weightunitsColumn = DigitColumn(*this, Frame9, optionNames(60, 10), placeCaptions(1, 10), positions(10),
                                  profile_.weightunits, {{4, 4}, {48, 20}, 24});
  Picture6 = addCanvas("Picture6", "weighing scales", {228, 28, 180, 216}, Frame4);
  weightOK = addButton("weightOK", "OK", {228, 256, 56, buttonHeight}, Frame4);
  connect(weightOK, &QPushButton::clicked, this, &PersonForm::weightOK_Click);
}

void PersonForm::drawPictures() {
  // A figure beside a measuring post: what the pickers describe.
  Picture4->usePixels();
  const QColor skin(224, 160, 128), cloth(64, 96, 192), post(160, 96, 32);
  Picture4->box(40, 20, 52, 290, post, true);
  // Eleven tick marks, 25 px apart, from y 30 to y 280.
  for (int y = 30; y <= 280; y += 25) Picture4->line(52, y, 64, y, colour::black);
  Picture4->circle(170, 55, 24, colour::black);
  Picture4->box(146, 84, 194, 180, cloth, true);
  Picture4->line(146, 95, 116, 170, skin);
  Picture4->line(194, 95, 224, 170, skin);
  Picture4->box(148, 180, 166, 285, cloth, true);
  Picture4->box(174, 180, 192, 285, cloth, true);

  Picture5->usePixels();
  Picture5->box(70, 10, 110, 206, colour::lightYellow, true);
  Picture5->box(70, 10, 110, 206, colour::black);
  // Twenty ticks 10 px apart, with every fifth one longer.
  for (int i = 0; i <= 19; ++i) Picture5->line(70, 10 + i * 10, i % 5 == 0 ? 96 : 84, 10 + i * 10, colour::black);

  Picture6->usePixels();
  Picture6->box(30, 150, 150, 200, colour::lightGrey, true);
  Picture6->box(30, 150, 150, 200, colour::black);
  Picture6->circle(90, 90, 50, colour::black);
  Picture6->line(90, 90, 120, 60, colour::red);
  Picture6->line(90, 140, 90, 150, colour::black);
}

void PersonForm::Form_Load() { variant_->load(*this); }

void PersonForm::kind(const char* who, const char* pronoun, const char* possessive) {
  profile_.who = who;
  profile_.pronoun = pronoun;
  profile_.possessive = possessive;
  Command10->show();
}

void PersonForm::Command10_Click() {
  Picture1->cls();
  Picture1->endLine();
  // LineEnd::Continue leaves the line open for more text.
  Picture1->print({tab(3), "You are studying a ", profile_.who, ", "}, LineEnd::Continue);
  Frame2->show();
  Frame1->hide();
}

void PersonForm::ageOK_Click() {
  // Picking "20" and then "5" stores agetens 2 and ageunits 5 for composeDigits to join.
  profile_.age = composeDigits({profile_.agetens, profile_.ageunits});
  if (profile_.age < profile::minimumAge) {
    Picture3->showMessage(variant_->refusal(PersonCheck::Age), 1);
    // OK stays hidden until another digit click brings it back through showOK.
    ageOK->hide();
    return;
  }
  Frame2->hide();
  Frame3->show();
  // who is relabelled from the age, after the kind frame has set it.
  profile_.who = relabelByAge(profile_.who, profile_.age);
  Picture3->hide();
  Picture1->cls();
  Picture1->endLine();
  printFromColumn3(Picture1, ageLine(profile_));
  // The converter button is offered from here until weightOK_Click hides it.
  Command9->show();
}

void PersonForm::heightOK_Click() {
  profile_.height = composeDigits({profile_.heighthundreds, profile_.heighttens, profile_.heightunits});
  if (profile_.height >= profile::minimumHeight) {
    Frame3->hide();
    Frame4->show();
    Picture3->hide();
  } else {
    // Clears the columns only on screen; the stored digits stay until new clicks replace them.
    for (const DigitColumn* column : {&heighthundredsColumn, &heighttensColumn, &heightunitsColumn}) column->clear();
    Picture3->showMessage(variant_->refusal(PersonCheck::Height), 1);
  }
  // Runs in both cases, so the summary also follows a refused height.
  variant_->heightSummary(*this);
}

void PersonForm::weightOK_Click() {
  profile_.weight = composeDigits({profile_.weighthundreds, profile_.weighttens, profile_.weightunits});
  if (profile_.weight.number() < profile::minimumWeight) {
    Picture3->showMessage(variant_->refusal(PersonCheck::Weight), 1);
    // A refused weight leaves Frame4 up, with its columns cleared on screen.
    for (const DigitColumn* column : {&weighthundredsColumn, &weighttensColumn, &weightunitsColumn}) column->clear();
  } else {
    Frame4->hide();
    Picture3->hide();
  }
  // Everything from here on also runs after a refused weight: it shows the summary, the figure and
  // the change and study buttons.
  variant_->weightSummary(*this);
  Picture1->show();
  Picture4->show();
  Command9->hide();
  bmrbox->hide();
  // Studies worked out for the person before this weight would run on stale figures.
  hideStudyButtons();
  changepers->show();
  studythis->show();
}

void PersonForm::changepers_Click() {
  Picture1->cls();
  changepers->hide();
  studythis->hide();
  hideStudyButtons();
  bmrbox->hide();
  // Clears every choice on screen; the columns' stored values stay until new clicks overwrite
  // them.
  for (OptionButton* option : {Option1, Option2, Option3, Option4}) option->clear();
  for (const DigitColumn* column : allColumns()) column->clear();
  Frame1->show();
}

void PersonForm::studythis_Click() { variant_->studythis(*this); }

void PersonForm::studyButton_Click(size_t index) { variant_->study(*this, index); }

void PersonForm::Command9_Click() {
  // Only one converter exists at a time; a second click brings the existing one to the front.
  if (converter_) {
    converter_->raise();
    return;
  }
  // The converter gets the same profile, so its result lands in the person's height or weight.
  converter_ = new ConvertForm(profile_, variant_->look());
  converter_->showForm();
}

void PersonForm::Command3_Click() { variant_->print(*this); }

void PersonForm::Command5_Click() { ombrelle::Program::get().end(); }

void PersonForm::printSummary(const std::vector<PrintedLine>& lines) {
  Picture1->cls();
  // Each line goes through printFromColumn3, so an empty line leaves a blank row.
  for (const PrintedLine& line : lines) printFromColumn3(Picture1, line);
}

void PersonForm::showStudyButtons() {
  // The study choices take the place of studythis and changepers in the column.
  studythis->hide();
  changepers->hide();
  for (QPushButton* b : studyButtons) b->show();
}

void PersonForm::hideStudyButtons() {
  for (QPushButton* b : studyButtons) b->hide();
}

ConvertForm* PersonForm::converter() const { return converter_.data(); }

std::vector<const DigitColumn*> PersonForm::allColumns() const {
  // All eight columns, in the order age, height, weight, which changepers_Click clears together.
  return {&agetensColumn,        &ageunitsColumn,   &heighthundredsColumn, &heighttensColumn, &heightunitsColumn,
          &weighthundredsColumn, &weighttensColumn, &weightunitsColumn};
}

}  // namespace profile
