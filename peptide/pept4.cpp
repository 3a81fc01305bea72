/*
 * Runs the terminal-residue experiment as a chain of steps: a sample, an exopeptidase, a standard
 * amino acid for each of eight spots, then a solvent. Each step's button stays hidden until the
 * step before it has been chosen. The choosing frames overlap, so openChoosingFrame keeps only one
 * of them open at a time. The choices are held in samplename_, residues_, enzyme_, spot_ (copied
 * to state_.standards), solv_ and solvname_, and perform_expt_Click passes them to
 * thin_layer::plate and puts the result on the canvas and its labels. another_expt_Click sets
 * choosingAgain_ and offers all four choosing buttons at once, keeping every earlier choice.
 */
#include "pept4.h"

#include <utility>

#include "peptide.h"

namespace peptide {

namespace colour = ombrelle::colour;
using navigation::FormId;
using thin_layer::Exopeptidase;

namespace {

// Sample options in their frame, from the form's twips.
constexpr QRect kSamplePlaces[5] = {
    {24, 24, 180, 25}, {232, 32, 170, 25}, {232, 56, 170, 25}, {408, 32, 210, 25}, {408, 56, 210, 25}};
// Left edges of the eight spot frames inside Frame2, 88 apart.
constexpr int kSpotFrameLeft[8] = {8, 96, 184, 272, 360, 448, 536, 624};
// The labels under the standards' lanes.
constexpr int kStandardLabelLeft[8] = {40, 104, 176, 240, 304, 360, 432, 496};

}  // namespace

pept4::pept4(Module& module)
    : PeptideForm(module, FormId::Pept4, "pept4", furniture(false, 128, 744), "Picture2", "Label1") {
  Picture2 = furnished().logo;
  Label1 = furnished().titles[0];

  // Makes a hidden button in the right-hand column (x 744, width 265) and wires it to a member
  // handler; the caller keeps the pointer and shows the button when its step is reached.
  auto step = [this](const char* name, const char* caption, int top, int height, void (pept4::*click)()) {
    QPushButton* b = addButton(name, caption, {744, top, 265, height});
    connect(b, &QPushButton::clicked, this, click);
    b->hide();
    return b;
  };
  select_sample = step("select_sample", "Select a sample to investigate", 240, 33, &pept4::select_sample_Click);
  // At load only the first step is offered; each later button is shown by the step before it.
  select_sample->show();
  select_enzyme = step("select_enzyme", "Select the enzyme to be used", 280, 33, &pept4::select_enzyme_Click);
  select_standards =
      step("select_standards", "Select the standard amino acids", 320, 41, &pept4::select_standards_Click);
  select_solvent = step("select_solvent", "Select a solvent", 368, 33, &pept4::select_solvent_Click);
  perform_expt = step("perform_expt", "Perform the experiment", 408, 33, &pept4::perform_expt_Click);
  another_expt = step("another_expt", "Another experiment", 448, 33, &pept4::another_expt_Click);

  // The plate first, so that the choosing frames lie above it.
  Picture1 = addCanvas("Picture1", "thin-layer plate", {8, 16, 720, 720});
  Picture1->setBorder(true);
  Picture1->setBackColor(colour::paleYellow);
  Picture1->usePixels();
  Picture1->hide();
  // The plate's labels are children of the canvas and have no background, so the drawing shows
  // through them; each is stored in Label by its own number.
  auto plateLabel = [this](int number, QRect place, Qt::Alignment alignment) {
    QLabel* l = addLabel(QString("Label%1").arg(number), "", place, Picture1);
    l->setWordWrap(false);
    l->setAlignment(alignment | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    Label[number] = l;
  };
  for (int k = 1; k <= 8; ++k) {
    // Label5 to Label12 sit under the eight standards' lanes; those for spots 6 to 8 are 41 wide,
    // the rest 33.
    plateLabel(4 + k, {kStandardLabelLeft[k - 1], 656, k <= 5 ? 33 : 41, 17}, Qt::AlignHCenter);
  }
  // Label13 and Label14 receive the 5- and 10-minute captions, and Label15 the enzyme's label, in
  // perform_expt_Click.
  plateLabel(13, {560, 656, 65, 17}, Qt::AlignLeft);
  plateLabel(14, {624, 656, 65, 17}, Qt::AlignLeft);
  plateLabel(15, {416, 696, 289, 17}, Qt::AlignRight);

  Frame[1] = addFrame("Frame1", "You may perform these studies on one of the following samples", {8, 184, 713, 137},
                      colour::lightYellow);
  for (int k = 1; k <= 5; ++k) {
    const thin_layer::SampleChoice& c = thin_layer::kSamples[k - 1];
    Option[k] = addOption(c.option, c.caption, kSamplePlaces[k - 1], Frame[1], colour::lightYellow);
    // k is captured by value, so each option passes its own 1..5 to sample_Click.
    Option[k]->onClick = [this, k] { sample_Click(k); };
  }
  Command2 = addButton("Command2", "investigate this sample", {496, 88, 201, 33}, Frame[1]);
  Command2->hide();
  connect(Command2, &QPushButton::clicked, this, &pept4::Command2_Click);

  Frame[11] = addFrame("Frame11", "You may use either", {296, 248, 209, 89}, colour::lightYellow);
  Option[143] = addOption("Option143", "aminopeptidase", {8, 24, 153, 25}, Frame[11], colour::lightYellow);
  Option[142] = addOption("Option142", "carboxypeptidase", {8, 56, 153, 25}, Frame[11], colour::lightYellow);
  Option[142]->onClick = [this] { Option142_Click(); };
  Option[143]->onClick = [this] { Option143_Click(); };

  Frame[2] = addFrame("Frame2", "Select the standard amino acid to be used for each of spots 1 to 8",
                      {8, 8, 721, 665}, colour::paleYellow);
  // Spot frames are Frame3 to Frame10. Each has 16 rows from kSpotChoices, and the option number
  // for this spot comes from the row's options[spot - 1]. A row with amino 0 is "none" and its
  // caption is drawn in red.
  for (int spot = 1; spot <= 8; ++spot) {
    QGroupBox* f = addFrame(QString("Frame%1").arg(spot + 2), QString("spot %1").arg(spot),
                            {kSpotFrameLeft[spot - 1], 32, 81, 513}, colour::lightYellow, Frame[2]);
    ombrelle::setTextColor(f, colour::red);
    Frame[spot + 2] = f;
    for (int row = 0; row < 16; ++row) {
      const thin_layer::SpotChoice& c = thin_layer::kSpotChoices[row];
      const int number = c.options[spot - 1];
      ombrelle::OptionButton* o =
          addOption(QString("Option%1").arg(number), c.caption, {6, 24 + 30 * row, 72, 24}, f, colour::lightYellow);
      ombrelle::setTextColor(o, c.amino == 0 ? colour::red : colour::black);
      const int amino = c.amino;
      o->onClick = [this, spot, amino] { spot_Click(spot, amino); };
      Option[number] = o;
    }
    // Only spot 1's frame starts visible; spot_Click reveals the next one, so the spots are filled
    // in order.
    if (spot > 1) f->hide();
  }
  Label[3] = addLabel("Label3",
                      "You can change any of the amino acid standards before you press the \"use these\" button",
                      {8, 568, 689, 81}, Frame[2]);
  ombrelle::setTextColor(Label[3], colour::blue);
  ombrelle::setBorder(Label[3], true);
  ombrelle::markReadable(Label[3]);  // what the student may still change
  Label[3]->hide();
  usethese = addButton("usethese", "use these ", {584, 608, 97, 25}, Frame[2]);
  usethese->hide();
  connect(usethese, &QPushButton::clicked, this, &pept4::usethese_Click);

  Frame[12] = addFrame("Frame12", "The following solvents are available", {240, 200, 345, 201}, colour::lightYellow);
  for (int k = 0; k < 5; ++k) {
    const thin_layer::Solvent& s = thin_layer::kSolvents[k];
    Option[144 + k] = addOption(s.option, s.name, {8, 24 + 32 * k, 320, 25}, Frame[12], colour::lightYellow);
    // The solvent's index 0..4 goes to solvent_Click, which reads kSolvents with it.
    Option[144 + k]->onClick = [this, k] { solvent_Click(k); };
  }

  // The four choosing frames get blue titles and stay hidden until their buttons open them.
  for (int f : {1, 2, 11, 12}) {
    ombrelle::setTextColor(Frame[f], colour::blue);
    Frame[f]->hide();
  }
  // Options keep black captions under their frames' blue ones ("none" stays red).
  for (int n = 1; n <= 148; ++n) {
    if (Option[n] && !(n >= 6 && n <= 141)) ombrelle::setTextColor(Option[n], colour::black);
  }

  addNavigation({520, 560, 0, 648});
}

// After "Another experiment" all four choosing buttons are offered at once, and their frames lie
// over one another: the standards' frame fills the plate's place. So the frame that opens is the
// only one shown; a frame it closes keeps its choices and offers its button again.
void pept4::openChoosingFrame(int frame) {
  // Pairs each choosing frame with the button that opens it. Example: with Frame12 open, clicking
  // select_standards hides Frame12, shows select_solvent again, and then shows and raises Frame2.
  const std::pair<int, QPushButton*> choosers[] = {
      {1, select_sample}, {11, select_enzyme}, {2, select_standards}, {12, select_solvent}};
  for (const auto& [other, button] : choosers) {
    // A frame that is already hidden is skipped, so a button whose step is finished or not yet
    // reached does not come back.
    if (other == frame || Frame[other]->isHidden()) continue;
    Frame[other]->hide();
    button->show();
  }
  Frame[frame]->show();
  // The frames overlap, so raise puts the opened one on top.
  Frame[frame]->raise();
}

void pept4::Form_Load() {
  for (int k = 1; k <= 5; ++k) Option[k]->clear();
}

void pept4::select_sample_Click() {
  // Option 1 is always shown; options 2 to 5 are shown only when sampleOffered allows their sample
  // in the current state.
  for (int k = 2; k <= 5; ++k) Option[k]->setVisible(sampleOffered(state_, thin_layer::kSamples[k - 1].sample));
  openChoosingFrame(1);
  select_sample->hide();
}

// Clicking another sample before Command2 overwrites both the name and the residues.
void pept4::sample_Click(int k) {
  const thin_layer::SampleChoice& c = thin_layer::kSamples[k - 1];
  samplename_ = c.name;
  residues_ = thin_layer::terminalResidues(state_, c.sample);
  Command2->show();
}

void pept4::Command2_Click() {
  Frame[1]->hide();
  select_enzyme->show();
}

void pept4::select_enzyme_Click() {
  // Both options are cleared before the frame opens; enzyme_ keeps its old value until one of them
  // is clicked.
  Option[142]->clear();
  Option[143]->clear();
  openChoosingFrame(11);
  select_enzyme->hide();
}

void pept4::Option142_Click() {
  // Either enzyme choice offers the standards step next.
  enzyme_ = Exopeptidase::Carboxypeptidase;
  select_standards->show();
}

void pept4::Option143_Click() {
  enzyme_ = Exopeptidase::Aminopeptidase;
  select_standards->show();
}

void pept4::select_standards_Click() {
  // On the first round the enzyme's step ends here; once every choice is offered again, the
  // enzyme's frame closes like any other and its button comes back.
  if (!choosingAgain_) Frame[11]->hide();
  openChoosingFrame(2);
  select_standards->hide();
}

// spot_ records the amino acid for the spot, 0 meaning none. The spot after this one lives in
// Frame[spot + 3], because spot 1 is Frame3; for example, clicking in spot 2 shows Frame5 (spot
// 3). Spot 8 instead reveals usethese and its note.
void pept4::spot_Click(int spot, int amino) {
  spot_[spot] = amino;
  if (spot < 8) {
    Frame[spot + 3]->show();
  } else {
    usethese->show();
    Label[3]->show();
    // usethese lies inside Label3's area, so it is raised to stay clickable.
    usethese->raise();
  }
}

void pept4::usethese_Click() {
  // The wording changes for every later round, once standards have been kept.
  Label[3]->setText("You can use these amino acids or change any of the standards in future experiments");
  // Only the copy in state_.standards reaches thin_layer::plate; spot_ is this form's working
  // copy.
  for (int k = 1; k <= 8; ++k) state_.standards[k] = spot_[k];
  Frame[2]->hide();
  select_solvent->show();
}

void pept4::select_solvent_Click() {
  // All five solvents are cleared, so perform_expt appears only after a fresh solvent click, even
  // if the solvent is unchanged.
  for (int n = 144; n <= 148; ++n) Option[n]->clear();
  openChoosingFrame(12);
  select_solvent->hide();
}

void pept4::solvent_Click(int k) {
  // solv_ keeps its initial 6 until a solvent has been clicked.
  solv_ = thin_layer::kSolvents[k].column;
  solvname_ = thin_layer::kSolvents[k].name;
  perform_expt->show();
}

void pept4::perform_expt_Click() {
  // Every choosing frame goes, so that none stays over the plate.
  for (int f : {1, 2, 11, 12}) Frame[f]->hide();
  // Every step button is hidden while a plate is shown, so no choice can change under it.
  for (QPushButton* b : {select_sample, select_enzyme, select_standards, select_solvent, perform_expt}) b->hide();
  another_expt->show();

  const thin_layer::Plate plate =
      thin_layer::plate({samplename_, residues_, enzyme_, solv_, solvname_, state_.standards});
  Picture1->show();
  Picture1->print(plate.heading);
  Picture1->draw(plate.picture);
  for (int k = 1; k <= 8; ++k) Label[4 + k]->setText(QString::fromStdString(plate.standardLabels[k - 1]));
  Label[13]->setText(QString::fromStdString(plate.fiveMinutes));
  Label[14]->setText(QString::fromStdString(plate.tenMinutes));
  Label[15]->setText(QString::fromStdString(plate.enzymeLabel));
  // These buttons are offered only while a plate is shown; another_expt_Click hides them again.
  for (QPushButton* b : {hplc, cleavage, checkseq}) b->show();
}

void pept4::another_expt_Click() {
  // The flag is never reset, so from here on select_standards_Click leaves the enzyme frame to
  // openChoosingFrame.
  choosingAgain_ = true;
  for (QPushButton* b : {hplc, cleavage, checkseq}) b->hide();
  for (QPushButton* b : {select_sample, select_enzyme, select_standards, select_solvent}) b->show();
  // perform_expt waits for a new solvent click before it can be pressed again.
  perform_expt->hide();
  another_expt->hide();
  // The canvas is cleared before it is hidden, so the next plate is drawn on a blank one.
  Picture1->cls();
  Picture1->hide();
}

}  // namespace peptide
