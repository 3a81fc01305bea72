/*
 * The oxygen electrode form: it builds the titles, a drawn picture of the apparatus, the set-up
 * chain of substrate, ADP, inhibitor and dinitrophenol frames, the trace canvas with its labels,
 * and the right-hand column of buttons. Each choice is passed to chain_ together with state_, and
 * showChain then shows what chain_.view() says. start_Click writes the run file's header and hands
 * trace::kSteps paced steps to pacer_. Each step draws the next strokes of run_ and writes a line.
 * endOfRun offers saving, more experiments or ending, and ending closes the results file before
 * offering to print or not.
 */
#include "brennick2.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "assistive.h"
#include "brennick_program.h"
#include "printout_pages.h"
#include "program.h"
#include "run_file.h"
#include "save_and_end.h"

namespace brennick {

using ombrelle::OptionButton;
using ombrelle::Program;
using ombrelle::twips;
namespace colour = ombrelle::colour;

namespace {

// Label texts break their lines with CR LF, and an LF alone breaks a line as well.
QString labelText(const std::string& text) {
  // CR LF is replaced first: "a\r\nb" becomes "a\nb". Replacing lone CRs first would turn each CR
  // LF into two line breaks.
  QString s = QString::fromStdString(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

// The picture beside the titles: an oxygen electrode's stirred chamber with the electrode at its
// foot and the trace it records.
QPixmap electrodePicture() {
  // Drawn at 209 × 113 pixels and scaled into Image2's rectangle by setScaledContents.
  QPixmap picture(209, 113);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The water jacket and the chamber with its suspension of mitochondria.
  p.setPen(QPen(QColor(90, 90, 90), 2));
  p.setBrush(QColor(220, 235, 250));
  p.drawRoundedRect(QRectF(12, 14, 86, 84), 8, 8);
  p.setBrush(QColor(250, 235, 200));
  p.drawRect(QRectF(28, 30, 54, 52));
  // The stopper with its capillary for additions.
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(QRectF(24, 22, 62, 10));
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.drawLine(QPointF(55, 6), QPointF(55, 30));
  // The stirrer bar.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 70, 70));
  p.drawRoundedRect(QRectF(42, 74, 26, 5), 2, 2);
  // The electrode under its membrane, and its lead to the recorder.
  p.setBrush(QColor(200, 150, 60));
  p.drawRect(QRectF(47, 84, 16, 12));
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(Qt::NoBrush);
  QPainterPath lead;
  lead.moveTo(55, 96);
  lead.cubicTo(55, 108, 110, 108, 118, 90);
  p.drawPath(lead);
  // The recorder's chart with a falling trace.
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(118, 12, 80, 78));
  p.setPen(QPen(QColor(200, 200, 200), 1));
  // Three grey lines split the chart's height of 78 into quarters, 19.5 apart.
  for (int i = 1; i < 4; ++i) p.drawLine(QPointF(118, 12 + 19.5 * i), QPointF(198, 12 + 19.5 * i));
  p.setPen(QPen(Qt::red, 2));
  QPainterPath trace;
  // Screen y grows downward, so the trace falls from y 22 to y 70.
  trace.moveTo(122, 22);
  trace.lineTo(140, 23);
  trace.lineTo(156, 32);
  trace.lineTo(172, 62);
  trace.lineTo(194, 70);
  p.drawPath(trace);
  return picture;
}

}  // namespace

brennick2::brennick2(State& state)
    : Form("brennick2", furniture(), "Picture2", {"Label5", "Label6"}), state_(state) {
  Picture2 = furnished().logo;
  Label5 = furnished().titles[0];
  Label6 = furnished().titles[1];

  Image2 = addLabel("Image2", "", twips(11520, 2760, 3135, 1695));
  Image2->setPixmap(electrodePicture());
  Image2->setScaledContents(true);
  Image2->setAccessibleName("an oxygen electrode and its recorder");

  // The set-up chain, in the order the student meets it (also the order of the Tab key).
  Command1 = addButton("Command1", "Set  incubation conditions", twips(120, 960, 3855, 372));

  // fromBgr reads the hex value in blue, green, red order.
  Frame1 = addFrame("Frame1", " Substrate", twips(120, 1440, 3855, 855), colour::fromBgr(0xC0FFFF));
  malate = addOption("malate", "malate", QRect(twips(120, 360), QSize(96, 20)), Frame1, colour::fromBgr(0xC0FFFF));
  succinate =
      addOption("succinate", "succinate", QRect(twips(1680, 360), QSize(120, 20)), Frame1, colour::fromBgr(0xC0FFFF));

  const QColor adpBack = colour::fromBgr(0xFFFFC0);
  Frame3 = addFrame("Frame3", "ADP added", twips(120, 2520, 3855, 1695), adpBack);
  // Pointers to the members let the loop fill them in table order. adp and adpAt have four entries
  // each, indexed up to incubation::kAdpCount.
  OptionButton** adp[] = {&Option5, &Option6, &Option7, &Option8};
  const QPoint adpAt[] = {twips(120, 240), twips(360, 600), twips(360, 960), twips(360, 1320)};
  for (int row = 0; row < incubation::kAdpCount; ++row) {
    // Each option's object name and caption come from the incubation table's row.
    const incubation::AdpRow& r = incubation::kAdpAmounts[row];
    *adp[row] = addOption(r.control, r.caption, QRect(adpAt[row], QSize(160, 20)), Frame3, adpBack);
  }

  const QColor inhibitorBack = colour::fromBgr(0xC0FFC0);
  Frame4 = addFrame("Frame4", "Inhibitor", twips(120, 4320, 3855, 1815), inhibitorBack);
  // Six entries, amytal last, indexed up to incubation::kInhibitorCount.
  OptionButton** inhibitors[] = {&Option10, &Option11, &Option12, &Option13, &Option14, &amytal};
  const QPoint inhibitorAt[] = {twips(120, 240),  twips(360, 480),  twips(360, 720),
                                twips(360, 960),  twips(360, 1200), twips(360, 1440)};
  for (int row = 0; row < incubation::kInhibitorCount; ++row) {
    const incubation::InhibitorRow& r = incubation::kInhibitors[row];
    *inhibitors[row] = addOption(r.control, r.caption, QRect(inhibitorAt[row], QSize(160, 16)), Frame4, inhibitorBack);
  }

  const QColor dnpBack = colour::fromBgr(0xC0C0FF);
  Frame5 = addFrame("Frame5", "Dinitrophenol", twips(120, 6360, 3855, 972), dnpBack);
  Option15 = addOption("Option15", "none", QRect(twips(120, 240), QSize(160, 20)), Frame5, dnpBack);
  Option16 = addOption("Option16", "plus dinotrophenol", QRect(twips(360, 600), QSize(200, 20)), Frame5, dnpBack);

  start = addButton("start", "Perform the incubation", twips(120, 7560, 3855, 372));

  // The trace canvas lies over the left column; what a run draws stays until "More experiments".
  graph1 = addCanvas("graph1", "oxygen electrode trace", twips(120, 120, 10935, 9975));
  graph1->useTwips();
  graph1->setBackColor(colour::white);
  graph1->setForeColor(ombrelle::toQColor(trace::kGridGrey));
  graph1->setDrawWidth(2);
  // The trace's two labels: read by Tab with what they label, never typed in.
  Text1 = addLabel("Text1", trace::kText1, twips(2400, 120, 3255, 252), graph1);
  ombrelle::markReadable(Text1, "where the mitochondria were added");
  Text2 = addLabel("Text2", "", twips(3360, 360, 7695, 252), graph1);
  ombrelle::markReadable(Text2, "additions to the incubation");
  // The additions' text runs to the canvas's right edge, not over its border.
  Text2->setFixedWidth(graph1->contentsRect().right() - Text2->x());
  for (QLabel* text : {Text1, Text2}) {
    text->setWordWrap(false);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ombrelle::setBackColor(text, colour::white);
    ombrelle::setTextColor(text, colour::blue);
    ombrelle::setFontOf(text, "MS Sans Serif", 9.75, false);
  }
  // Right-aligned in a 40-pixel box, which start_Click repositions once the text is set.
  Label1 = addLabel("Label1", "", QRect(twips(120, 600), QSize(40, 17)), graph1);
  Label1->setWordWrap(false);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  ombrelle::setFontOf(Label1, "MS Sans Serif", 9.75, false);
  Label2 = addLabel("Label2", "", twips(0, 3720, 1350, 900), graph1);
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ombrelle::setBorder(Label2, true);
  Label3 = addLabel("Label3", "", twips(0, 9600, 735, 255), graph1);
  Label3->setWordWrap(false);
  Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
  ombrelle::setFontOf(Label3, "MS Sans Serif", 9.75, false);
  // The labels appear only during and after a run.
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Label1, Label2, Label3}) w->hide();
  graph1->showsResult({Label1, Label2, Label3});

  Label4 = addLabel("Label4", "", twips(11400, 5760, 3255, 1575));
  ombrelle::setBackColor(Label4, colour::fromBgr(0x80FFFF));
  ombrelle::setTextColor(Label4, colour::black);
  ombrelle::setBorder(Label4, true);
  // The incubation as chosen so far, before it runs.
  ombrelle::markReadable(Label4);

  savethese = addColumnButton("savethese", "Save these results to print", 496);
  morexpts = addColumnButton("morexpts", "More experiments", 536);
  ombrelle::markDiscarding({morexpts});  // it wipes the trace
  Command2 = addColumnButton("Command2", "end", 568);
  yesprint = addColumnButton("yesprint", "print the results and end", 600);
  noprint = addColumnButton("noprint", "end without printing the results", 632);
  ombrelle::markEnding({Command2, yesprint, noprint});

  Label7 = addLabel("Label7", "", twips(240, 10080, 14895, 735));
  ombrelle::setTextColor(Label7, colour::black);
  ombrelle::markReadable(Label7);  // where the results go, later what a save says

  // At first the set-up frames, the start button, the summary, the column buttons and the canvas
  // are all hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{Label4, savethese, morexpts, Command2, yesprint, noprint, Frame3,
                                                    Frame4, Frame5, start, graph1})
    w->hide();

  // Parented to this form.
  pacer_ = new ombrelle::PacedRun(this);

  connect(Command1, &QPushButton::clicked, this, &brennick2::Command1_Click);
  // Option buttons call an onClick function rather than sending a Qt signal.
  malate->onClick = [this] { malate_Click(); };
  succinate->onClick = [this] { succinate_Click(); };
  Option5->onClick = [this] { Option5_Click(); };
  Option6->onClick = [this] { Option6_Click(); };
  Option7->onClick = [this] { Option7_Click(); };
  Option8->onClick = [this] { Option8_Click(); };
  Option10->onClick = [this] { Option10_Click(); };
  Option11->onClick = [this] { Option11_Click(); };
  Option12->onClick = [this] { Option12_Click(); };
  Option13->onClick = [this] { Option13_Click(); };
  Option14->onClick = [this] { Option14_Click(); };
  amytal->onClick = [this] { amytal_Click(); };
  Option15->onClick = [this] { Option15_Click(); };
  Option16->onClick = [this] { Option16_Click(); };
  connect(start, &QPushButton::clicked, this, &brennick2::start_Click);
  connect(savethese, &QPushButton::clicked, this, &brennick2::savethese_Click);
  connect(morexpts, &QPushButton::clicked, this, &brennick2::morexpts_Click);
  connect(Command2, &QPushButton::clicked, this, &brennick2::Command2_Click);
  connect(yesprint, &QPushButton::clicked, this, &brennick2::yesprint_Click);
  connect(noprint, &QPushButton::clicked, this, &brennick2::noprint_Click);
}

brennick2::~brennick2() {
  // A window deleted during a run: no step may draw on controls that are going.
  pacer_->stop();
}

// Opens the results file and shows its notice in Label7, then derives the run file's path from the
// results path. The substrate frame and the ADP frame are hidden and the substrate options cleared
// before chain_.load(), and showChain then sets what is on view.
void brennick2::Form_Load() {
  // Brennick never seeds its generator: every start draws the same sequence.
  Label7->setText(ombrelle::noticeCaption(ombrelle::openResultsFile(resultsFrame().notice)));
  state_.resultspath = Program::get().resultsFile().path();
  state_.runpath = runPathFor(state_.resultspath);
  Frame1->hide();
  Frame3->hide();
  ombrelle::clearOptions({malate, succinate});
  chain_.load();
  showChain();
}

// The chain's visibility is set here from chain_.view(); the summary text is refreshed only while
// the summary shows.
void brennick2::showChain() {
  const incubation::ChainView& view = chain_.view();
  Command1->setVisible(view.command1);
  Frame1->setVisible(view.frame1);
  Frame3->setVisible(view.frame3);
  Frame4->setVisible(view.frame4);
  Frame5->setVisible(view.frame5);
  start->setVisible(view.start);
  Label4->setVisible(view.summary);
  if (view.summary) Label4->setText(labelText(chain_.summary()));
}

// Clears the substrate choice before reopening the chain.
void brennick2::Command1_Click() {
  ombrelle::clearOptions({malate, succinate});
  chain_.open();
  showChain();
}

// The index is the option's row: 0 for malate, 1 for succinate. chain_ records the choice in
// state_.
void brennick2::malate_Click() {
  chain_.chooseSubstrate(0, state_);
  showChain();
}
void brennick2::succinate_Click() {
  chain_.chooseSubstrate(1, state_);
  showChain();
}
// ADP rows 0 to 3 follow incubation::kAdpAmounts.
void brennick2::Option5_Click() {
  chain_.chooseAdp(0, state_);
  showChain();
}
void brennick2::Option6_Click() {
  chain_.chooseAdp(1, state_);
  showChain();
}
void brennick2::Option7_Click() {
  chain_.chooseAdp(2, state_);
  showChain();
}
void brennick2::Option8_Click() {
  chain_.chooseAdp(3, state_);
  showChain();
}
// Inhibitor rows 0 to 5 follow incubation::kInhibitors.
void brennick2::Option10_Click() {
  chain_.chooseInhibitor(0, state_);
  showChain();
}
void brennick2::Option11_Click() {
  chain_.chooseInhibitor(1, state_);
  showChain();
}
void brennick2::Option12_Click() {
  chain_.chooseInhibitor(2, state_);
  showChain();
}
void brennick2::Option13_Click() {
  chain_.chooseInhibitor(3, state_);
  showChain();
}
void brennick2::Option14_Click() {
  chain_.chooseInhibitor(4, state_);
  showChain();
}
void brennick2::amytal_Click() {
  chain_.chooseInhibitor(5, state_);
  showChain();
}
// Row 0 is no dinitrophenol and row 1 is with it.
void brennick2::Option15_Click() {
  chain_.chooseDnp(0, state_);
  showChain();
}
void brennick2::Option16_Click() {
  chain_.chooseDnp(1, state_);
  showChain();
}

// The additions text is taken from state_ before the run. chain_.runStarted and showChain hide the
// set-up controls, and Command2 is hidden too. The run draws with the program's random generator.
// The run file is created and its header written before any step adds a line.
void brennick2::start_Click() {
  Text2->setText(QString::fromStdString(trace::additionsText(state_)));
  // Nothing that could start another run or change the choices stays on show during the run.
  chain_.runStarted();
  showChain();
  Command2->hide();
  run_ = std::make_unique<trace::Run>(state_, Program::get().random());
  graph1->show();
  graph1->draw(trace::recorderFrame());
  Label1->setText(trace::kLabel1);
  Label1->adjustSize();
  // Keeps Label1's right edge at the 40-pixel box's right edge: a text 30 pixels wide moves 10
  // pixels right.
  Label1->move(twips(120, 600) + QPoint(40 - Label1->width(), 0));
  Label2->setText(labelText(trace::legendText()));
  // The height is fitted to the wrapped legend at the label's fixed width.
  Label2->setFixedHeight(Label2->heightForWidth(Label2->width()));
  Label1->show();
  Label2->show();
  Label3->setText(trace::kLabel3);
  Label3->show();
  state_.runFile.create(state_.runpath);
  for (const std::string& line : trace::runFileHeader(state_)) state_.runFile.writeLine(line);

  // trace::kSteps steps, each waiting kStepSeconds × 1000 ms before it draws; endOfRun follows the
  // last one.
  std::vector<ombrelle::PacedStep> steps(trace::kSteps);
  for (ombrelle::PacedStep& step : steps) {
    step.waitMs = trace::kStepSeconds * 1000;
    step.action = [this] { drawStep(); };
  }
  pacer_->start(std::move(steps), [this] { endOfRun(); });
  // The run is heard as what it incubates; its end, on the trace.
  ombrelle::focusAfterStep(Label4);
}

// Called only by pacer_ while run_ exists. Each step may reveal Text1 or Text2 and adds one line
// to the run file.
void brennick2::drawStep() {
  const trace::Step step = run_->next();
  graph1->draw(step.strokes);
  if (step.showText1) Text1->show();
  if (step.showText2) Text2->show();
  state_.runFile.writeLine(step.fileLine);
}

// The run file is closed before savethese is offered, so a save reads the whole run.
void brennick2::endOfRun() {
  run_.reset();
  state_.runFile.close();
  savethese->show();
  morexpts->show();
  Command2->show();
  // The run's end is heard on the trace it drew, with its scale.
  ombrelle::focusAfterRun(graph1);
}

// A run still in progress is stopped before the base close, so no further step draws or writes,
// and its run file is closed.
void brennick2::closeBox() {
  if (pacer_->running()) {
    pacer_->stop();
    run_.reset();
    state_.runFile.close();
  }
  Form::closeBox();
}

void brennick2::savethese_Click() {
  // Saves the block made from the run file, with the save's message shown in Label7.
  ombrelle::saveResults(savethese, savedBlock(state_.runFile), Label7);
}

// Clears the drawing and every choice in all four frames, then resets the chain, so showChain
// offers only the start of the set-up again.
void brennick2::morexpts_Click() {
  Command2->hide();
  graph1->hide();
  graph1->cls();
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, savethese, morexpts}) w->hide();
  ombrelle::clearOptions({malate, succinate, Option5, Option6, Option7, Option8, Option10, Option11, Option12,
                          Option13, Option14, amytal, Option15, Option16});
  chain_.reset();
  showChain();
}

// Closes the results file and swaps the three buttons for the print and no-print choices.
void brennick2::Command2_Click() {
  Program::get().resultsFile().close();
  savethese->hide();
  morexpts->hide();
  Command2->hide();
  ombrelle::offerEndings(yesprint, noprint);
}

void brennick2::yesprint_Click() {
  // Prints the lines as printout::pages divides them for the given name, in the style's font.
  const ombrelle::PrintoutStyle style = resultsFrame().printout;
  ombrelle::printAndEnd(
      style,
      [&style](const std::vector<std::string>& lines, const std::string& name, ombrelle::PageSink& sink) {
        return printout::printPages(printout::pages(lines, name), sink, style.fontName);
      },
      {morexpts, yesprint, noprint});
}

// Ends the program without printing.
void brennick2::noprint_Click() { ombrelle::endWithoutPrinting(); }

}  // namespace brennick
