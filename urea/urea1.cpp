/*
 * Runs the urea synthesis form. The player picks arginine, ornithine or citrulline and answers two
 * checked prompts for the highest ammonium and amino acid. The form then incubates a control set
 * and three amino acid sets over a range of ammonium levels, and shows tables and two graphs. The
 * typed answers stay as text in the shared UreaState, and currentSetup turns them into numbers on
 * each use, so the tables, graphs and saved block all read one source. The buttons move the form
 * through its stages: choosing, set up, results and ending. Each handler hides the buttons of the
 * stage it leaves and shows those of the next.
 */
#include "urea1.h"

#include <array>

#include "format.h"
#include "parse.h"
#include "program.h"
#include "prompt.h"
#include "save_and_end.h"

namespace urea {

using ombrelle::Canvas;
using ombrelle::formatNumber;
using ombrelle::LineEnd;
using ombrelle::Program;
using ombrelle::tab;
namespace colour = ombrelle::colour;

namespace {

// The order must match the buttons: arginine_Click, ornithine_Click and citrulline_Click index 0,
// 1 and 2. The abbreviation becomes state_.aminoacid and labels the result boxes; the last word is
// passed to refuseAminoAcid for its messages.
constexpr std::array<AminoAcidChoice, 3> kAminoAcids{{
    {"Arg", "Please enter the highest concentration of arginine you wish to use, up to  100 mmol /L.",
     "maximum arginine", "arginine"},
    {"Orn", "Please enter the highest concentration of ornithine you wish to use, up to  100 mmol /L.",
     "maximum ornithine", "ornithine"},
    {"Cit", "Please enter the highest concentration of citrulline you wish to use, up to  100 mmol /L.",
     "maximum citrulline", "citrulline"},
}};

constexpr const char* kAmmoniumPrompt =
    "Please enter the highest concentration of ammonium you wish to use, up to  500 mmol /L.";
constexpr int kPromptLeft = 2000;  // twips from the screen's top-left corner
constexpr int kPromptTop = 4000;

// Colours of the four sets: tables, dots and curves alike.
const std::array<QColor, kSets> kSetColours{colour::black, QColor(0, 192, 0), colour::blue, colour::red};

ombrelle::Furniture ureaFurniture() {
  ombrelle::Furniture f;
  f.caption = "Ombrelle: Urea Synthesis";
  f.logo = {840, 8};
  f.titles = {{"Urea synthesis in isolated hepatocytes", {736, 112, 281, 76}, colour::blue, Qt::AlignRight}};
  f.columnLeft = 784;
  f.columnWidth = 233;
  return f;
}

// The notice ends with the path: nothing follows it.
const ombrelle::NoticeWording kUreaNotice{};

// Graph boxes in pixels: the grid ends at 5195 x 6378 twips; the foot keeps room for the x caption.
constexpr int kGraphWidth = 369;
constexpr int kGraphHeight = 457;

// A text that does not parse gives 0. Only answers that passed the refusal checks in
// setUpExperiment are ever stored, so this fallback does not apply to them.
double typedNumber(const std::string& text) { return ombrelle::parseNumber(text).value_or(0); }

}  // namespace

// yesprint_Click uses this style: three blocks of kBlockLength lines on the first page, four on
// later pages.
ombrelle::PrintoutStyle ureaPrintoutStyle() {
  ombrelle::PrintoutStyle style;
  style.title = "Ombrelle: Urea Synthesis.";
  style.blockLength = kBlockLength;
  style.blocksFirstPage = 3;
  style.blocksLaterPages = 4;
  style.blankAfterBanner = false;
  style.blankAfterBlockRule = false;
  style.fontName = "Courier new";
  style.promptLeftTwips = 500;
  style.promptTopTwips = 2000;
  return style;
}

// Picture1 and Label4 take the logo and title built by ureaFurniture, so their places come from
// that one definition.
Urea1::Urea1(UreaState& state) : Form("urea1", ureaFurniture(), "Picture1", {"Label4"}), state_(state) {
  Picture1 = furnished().logo;
  Label4 = furnished().titles[0];

  // Panels behind the result boxes; the boxes start one line down so the panels' own first line
  // (" added", the explanation of the figures) stands above them.
  Picture3 = addCanvas("Picture3", "ammonium added", QRect(8, 8, 84, 242));
  Picture3->setBackColor(colour::lightGrey);
  Picture2 = addCanvas("Picture2", "incubation results", QRect(96, 8, 676, 242));
  Picture2->setBackColor(colour::lightGrey);
  // Rectangles are relative to the parent panel. The four set boxes are 164 wide and 168 apart (4,
  // 172, 340, 508), leaving a 4-pixel gap between them.
  resbox0 = addCanvas("resbox0", "ammonium levels", QRect(4, 20, 76, 218), Picture3);
  resbox1 = addCanvas("resbox1", "incubation set 1", QRect(4, 20, 164, 218), Picture2);
  resbox2 = addCanvas("resbox2", "incubation set 2", QRect(172, 20, 164, 218), Picture2);
  resbox3 = addCanvas("resbox3", "incubation set 3", QRect(340, 20, 164, 218), Picture2);
  resbox4 = addCanvas("resbox4", "incubation set 4", QRect(508, 20, 164, 218), Picture2);
  // Each set's table takes the same colour that drawSet uses for that set's dots and curves.
  for (int k = 1; k <= kSets; ++k) resultBox(k)->setForeColor(kSetColours[k - 1]);

  graph = addCanvas("graph", "graph of urea formed", QRect(8, 256, kGraphWidth, kGraphHeight));
  graph2 = addCanvas("graph2", "graph of ammonium remaining", QRect(403, 256, kGraphWidth, kGraphHeight));
  // Below the graphs: the prompts stand over the middle of the form, and an amino acid message
  // may stay on show while the results are drawn.
  warning = addMessagePanel("warning", QRect(8, 720, 764, 24));
  // Twips let drawGrid and the axes address the graphs on their 395–5195 by 54–6378 grid. The
  // graphs stay hidden until an experiment has been run.
  for (Canvas* g : {graph, graph2}) {
    g->useTwips();
    g->setDrawWidth(2);
    g->hide();
  }
  // Captions inside the graph boxes: the y quantity at the top left, the x quantity at the foot.
  Label8 = addLabel("Label8", "urea formed", QRect(4, 2, 160, 18), graph);
  Label2 = addLabel("Label2", "ammonium remaining", QRect(4, 2, 200, 18), graph2);
  // The foot captions start empty; setUpExperiment writes "ammonium added" into both.
  Label1 = addLabel("Label1", "", QRect(4, kGraphHeight - 24, kGraphWidth - 12, 18), graph);
  Label3 = addLabel("Label3", "", QRect(4, kGraphHeight - 24, kGraphWidth - 12, 18), graph2);
  for (QLabel* l : {Label8, Label2, Label1, Label3}) l->setAttribute(Qt::WA_TranslucentBackground);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // Each graph is heard with what its two axes measure.
  graph->showsResult({Label8, Label1});
  graph2->showsResult({Label2, Label3});

  // Buttons that are never on show together share a place in the column.
  arginine = addColumnButton("arginine", "Vary ammonium ± arginine", 200);
  ornithine = addColumnButton("ornithine", "Vary ammonium ± ornithine", 232);
  citrulline = addColumnButton("citrulline", "Vary ammonium ± citrulline", 264);
  changevalues = addColumnButton("changevalues", "Change the values", 200);
  incubate = addColumnButton("incubate", "Perform the experiment", 232);
  printthese = addColumnButton("printthese", "Save these results to print", 264);
  morexpts = addColumnButton("morexpts", "More experiments", 296);
  ombrelle::markDiscarding({morexpts});  // it clears the results and the graphs
  quitbutton = addColumnButton("quitbutton", "END ", 344);
  yesprint = addColumnButton("yesprint", "Print the results and end", 376);
  noprint = addColumnButton("noprint", "End without printing", 408);
  ombrelle::markEnding({quitbutton, yesprint, noprint});
  // Only the three amino acid buttons and END are on show at the start.
  for (QPushButton* b : {changevalues, incubate, printthese, morexpts, yesprint, noprint}) b->hide();

  Label7 = addLabel("Label7", "", QRect(784, 448, 233, 312));
  ombrelle::markReadable(Label7);  // where the results go

  connect(arginine, &QPushButton::clicked, this, &Urea1::arginine_Click);
  connect(ornithine, &QPushButton::clicked, this, &Urea1::ornithine_Click);
  connect(citrulline, &QPushButton::clicked, this, &Urea1::citrulline_Click);
  connect(changevalues, &QPushButton::clicked, this, &Urea1::changevalues_Click);
  connect(incubate, &QPushButton::clicked, this, &Urea1::incubate_Click);
  connect(printthese, &QPushButton::clicked, this, &Urea1::printthese_Click);
  connect(morexpts, &QPushButton::clicked, this, &Urea1::morexpts_Click);
  connect(quitbutton, &QPushButton::clicked, this, &Urea1::quitbutton_Click);
  connect(yesprint, &QPushButton::clicked, this, &Urea1::yesprint_Click);
  connect(noprint, &QPushButton::clicked, this, &Urea1::noprint_Click);
}

// The results file is opened here, and its path is copied into the state so that later saves and
// the ending can find it.
void Urea1::Form_Load() {
  // Urea never seeds its generator: every start draws the same sequence.
  Label7->setText(ombrelle::noticeCaption(ombrelle::openResultsFile(kUreaNotice)));
  state_.resultspath = Program::get().resultsFile().path();
}

void Urea1::arginine_Click() { setUpExperiment(kAminoAcids[0]); }
void Urea1::ornithine_Click() { setUpExperiment(kAminoAcids[1]); }
void Urea1::citrulline_Click() { setUpExperiment(kAminoAcids[2]); }

// The ammonium answer must pass before the amino acid is asked. Cancelling either prompt returns
// to choosing and leaves the stored answers untouched. A refused answer shows its message and asks
// again.
void Urea1::setUpExperiment(const AminoAcidChoice& choice) {
  state_.variedsubstance = "ammonium";
  Label1->setText("ammonium added");
  Label3->setText("ammonium added");
  state_.aminoacid = choice.abbreviation;
  arginine->hide();
  ornithine->hide();
  citrulline->hide();
  graph->cls();
  graph2->cls();

  std::string ammonium;
  for (;;) {
    const ombrelle::PromptAnswer answer =
        ombrelle::inputBox(kAmmoniumPrompt, "maximum ammonium", "250", kPromptLeft, kPromptTop);
    if (answer.cancelled) return backToChoosing();
    if (const auto refusal = refuseAmmonium(answer.text)) {
      warning->showMessage(*refusal, 1);
      continue;
    }
    // The warning is cleared only once an ammonium answer passes.
    warning->hide();
    ammonium = answer.text;
    break;
  }
  std::string aminoAcid;
  for (;;) {
    const ombrelle::PromptAnswer answer = ombrelle::inputBox(choice.prompt, choice.title, "50", kPromptLeft, kPromptTop);
    if (answer.cancelled) return backToChoosing();
    // An accepted value leaves an earlier amino acid message on show until the next ammonium.
    if (const auto refusal = refuseAminoAcid(answer.text, choice.word)) {
      warning->showMessage(*refusal, 1);
      continue;
    }
    aminoAcid = answer.text;
    break;
  }
  // Both answers are stored together, only after both have been accepted, so currentSetup never
  // mixes a new ammonium with an old amino acid.
  state_.maxammonium = ammonium;
  state_.maxaminoacid = aminoAcid;

  const IncubationSetup setup = currentSetup();
  const std::string& aa = state_.aminoacid;
  resbox1->print({" No added " + aa});
  resbox2->print({"  +", amountOfSet(2, setup.maxAminoAcid), "mmol /L " + aa});
  resbox3->print({"  +", amountOfSet(3, setup.maxAminoAcid), "mmol /L " + aa});
  // Set 4's label uses the typed text as it stands, whereas sets 2 and 3 use amounts worked out
  // from the parsed maximum.
  resbox4->print({"  +" + state_.maxaminoacid + "mmol /L " + aa});
  Picture3->print({" added"});
  resbox0->show();
  resbox0->print({state_.variedsubstance});
  resbox0->print({"mmol /L"});
  resbox0->endLine();
  // Every set gets the same levels, so the single level column in resbox0 can be printed from set
  // 1.
  for (IncubationSet& set : state_.sets) setLevels(set, setup.maxAmmonium);
  for (const Row& row : state_.sets[0]) {
    const std::string level = formatNumber(row.added, "##0");
    // figureColumn moves a figure one column left for each extra whole-number digit: with 7, "0"
    // starts at 7, "25" at 6 and "250" at 5, so the units digits line up.
    resbox0->print({tab(ombrelle::figureColumn(level, 7)), level});
  }
  changevalues->show();
  incubate->show();
}

void Urea1::backToChoosing() {
  clearResultBoxes();
  warning->hide();
  arginine->show();
  ornithine->show();
  citrulline->show();
}

void Urea1::clearResultBoxes() {
  Picture3->cls();
  for (Canvas* box : {resbox0, resbox1, resbox2, resbox3, resbox4}) box->cls();
}

IncubationSetup Urea1::currentSetup() const {
  return IncubationSetup{state_.aminoacid, typedNumber(state_.maxammonium), typedNumber(state_.maxaminoacid)};
}

// Any number other than 1 to 3 gives set 4's box.
Canvas* Urea1::resultBox(int set) const {
  switch (set) {
    case 1: return resbox1;
    case 2: return resbox2;
    case 3: return resbox3;
    default: return resbox4;
  }
}

// The levels already in state_.sets stay until the next setUpExperiment sets them again.
void Urea1::changevalues_Click() {
  clearResultBoxes();
  changevalues->hide();
  incubate->hide();
  arginine->show();
  ornithine->show();
  citrulline->show();
}

void Urea1::incubate_Click() {
  ombrelle::BusyCursor busy;
  changevalues->hide();
  incubate->hide();
  for (int k = 1; k <= kSets; ++k) {
    resultBox(k)->print({tab(1), "ammonium", tab(14), "urea"});
    resultBox(k)->endLine();
  }
  Picture2->print({" Figures show mmol /L ammonium and urea present after a 15 minute incubation"});

  const IncubationSetup setup = currentSetup();
  ombrelle::Random& random = Program::get().random();
  // All sets draw from the one program generator in set order, so changing the order would change
  // every set's noise.
  for (int k = 1; k <= kSets; ++k) {
    incubateSet(state_.sets[k - 1], k, setup, random);
    printRows(k);
  }

  // One urea scale, taken from set 4's records, serves the dots and curves of all sets. It can
  // only be worked out after every set has been incubated.
  const double scale = ureaScale(state_.sets[kSets - 1]);
  graph->show();
  drawGrid(graph);
  graph2->show();
  drawGrid(graph2);
  for (int k = 1; k <= kSets; ++k) drawSet(k, scale, setup.maxAmmonium);

  printthese->show();
  morexpts->show();
}

void Urea1::printRows(int set) {
  Canvas* box = resultBox(set);
  // The column passed to figureColumn is where a one-digit whole part starts: remaining ammonium
  // 9.9 starts at 5, 10.0 at 4.
  const int ureaFirst = set == 1 ? 11 : 13;  // the control's urea stands two columns further left
  for (const Row& row : state_.sets[set - 1]) {
    const std::string remaining = formatNumber(row.remaining, "##0.0");
    // Continue keeps the urea figure on the same line as the remaining ammonium.
    box->print({tab(ombrelle::figureColumn(remaining, 5)), remaining}, LineEnd::Continue);
    const std::string urea = formatNumber(row.urea, "##0.0");
    box->print({tab(ombrelle::figureColumn(urea, ureaFirst + 2)), urea});
  }
}

void Urea1::drawGrid(Canvas* box) {
  const QColor& grey = colour::lightGrey;
  box->grid(ombrelle::evenSteps(395, 480, 10), ombrelle::evenSteps(54, 630, 10), 395, 54, 5195, 6372, grey);
  // Both axis lines sit just outside the grid: 2.5 twips left of it and 6 below it.
  box->line(392.5, 54, 392.5, 6372, grey);
  box->line(392.5, 6378, 5195, 6378, grey);
}

void Urea1::drawSet(int set, double scale, double maxAmmonium) {
  const QColor& colour = kSetColours[set - 1];
  // Urea uses the set 4 scale, while the remaining ammonium is measured against the highest
  // ammonium added.
  const ombrelle::Axis across = ammoniumAxis(maxAmmonium), urea = amountAxis(scale), left = amountAxis(maxAmmonium);
  // Only the urea graph gets dots for the incubation rows; the remaining ammonium is shown by its
  // curve alone.
  for (const Row& row : state_.sets[set - 1]) graph->dot(across(row.added), urea(row.urea), 40, colour);
  CurveSet& curve = state_.curves[set - 1];
  // The curve is worked out again from the stored answers and kept in state_.curves.
  runCurve(curve, set, currentSetup());
  std::vector<ombrelle::Point> formed, remaining;
  for (const Row& row : curve) {
    formed.push_back({across(row.added), urea(row.urea)});
    remaining.push_back({across(row.added), left(row.remaining)});
  }
  graph->polyline(formed, colour);
  graph2->polyline(remaining, colour);
}

// The block takes the answers as typed, so the saved headings match what the player entered.
void Urea1::printthese_Click() {
  const BlockInput block{state_.variedsubstance, state_.aminoacid, state_.maxammonium, state_.maxaminoacid,
                         &state_.sets};
  ombrelle::saveResults(printthese, blockLines(block), warning, 1);
}

// Clears every table and graph and goes back to choosing. The rows in state_.sets stay until the
// next set up.
void Urea1::morexpts_Click() {
  printthese->hide();
  morexpts->hide();
  for (Canvas* box : {resbox0, resbox1, resbox2, resbox3, resbox4}) box->cls();
  graph->hide();
  graph->cls();
  Picture2->cls();
  Picture3->cls();
  graph2->hide();
  graph2->cls();
  arginine->show();
  ornithine->show();
  citrulline->show();
}

void Urea1::quitbutton_Click() {
  Program::get().resultsFile().close();
  // Nothing may write to the closed file: every way to a new save goes.
  for (QPushButton* b : {arginine, ornithine, citrulline, printthese, morexpts, quitbutton, changevalues, incubate})
    b->hide();
  ombrelle::offerEndings(yesprint, noprint);
}

// Prints the saved blocks with the urea printout style, then ends.
void Urea1::yesprint_Click() { ombrelle::printAndEnd(ureaPrintoutStyle(), {yesprint, noprint}); }

void Urea1::noprint_Click() { ombrelle::endWithoutPrinting(); }

}  // namespace urea
