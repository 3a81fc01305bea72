// Mondrit as a student meets it: the menu, the four experiment forms, saving and printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "mondrit1.h"
#include "mondrit2.h"
#include "mondrit3.h"
#include "mondrit4.h"
#include "mondrit5.h"
#include "characterisation.h"
#include "program_fixture.h"
#include "render.h"
#include "save_and_end.h"

using namespace mondrit;
using ombrelle::Program;

namespace {

// Starts the program with scripted draws and a fresh menu for each test; the fixture's random,
// prompt, sink, ended and temp are what the tests below script and inspect.
class Mondrit : public ombrelle::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Pushed before the menu is made, since start-up takes the first ten draws: 200 × 0.05 i + 10
    // is 10 i + 10.
    for (int i = 0; i < 10; ++i) random->push(0.05 * i);  // samples 10, 20, ..., 100 fmol/mL
    random->push(0.5);                                    // every reading after them noise-free
    // Once the menu is made and shown, state holds the samples, antisera and results path the
    // first test checks.
    menu = new mondrit1(state);
    menu->showForm();
  }

  // The one experiment form on show, of its type; the form it came from is gone.
  template <typename T>
  T* current() {
    // A form left by a button is deleted later; running the pending deletions first keeps the old
    // form out of the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    T* found = nullptr;
    int visible = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      ++visible;
      // Were two forms of type T visible, the last one found would be returned; the count above
      // reports that case.
      if (auto* t = qobject_cast<T*>(w)) found = t;
    }
    EXPECT_EQ(visible, 1) << "one form on show at a time";
    EXPECT_NE(found, nullptr);
    return found;
  }

  static void press(QAbstractButton* b) {
    // A hidden button cannot be pressed by a student, so press fails the test and returns without
    // clicking; the message names the button.
    ASSERT_TRUE(b && !b->isHidden()) << (b ? b->objectName().toStdString() : "no button") << " is hidden";
    b->click();
  }
  static std::vector<std::string> text(const ombrelle::Canvas* c) { return c->textLines(); }
  // The results file read back line by line.
  std::vector<std::string> saved() const { return ombrelle::testing::fileLines(state.resultspath); }

  // From the menu: opens the screening form, chooses the antiserum and runs, returning the form
  // with its results showing.
  mondrit2* screening(int antiserum) {
    menu->screen->click();
    auto* f = current<mondrit2>();
    f->Option[antiserum]->click();
    press(f->testthis);
    return f;
  }
  // Antiserum option and dilution option (9 to 22) of a form with the two frames.
  template <typename T>
  void choose(T* f, int antiserum, int dilutionOption) {
    // Command5 confirms the antiserum and shows the dilutions; Command4 confirms the dilution,
    // which runs the specificity and characterisation forms and shows the volumes on the assay
    // form.
    f->Option[antiserum]->click();
    press(f->Command5);
    f->Option[dilutionOption]->click();
    press(f->Command4);
  }

  State state;
  mondrit1* menu = nullptr;
};

}  // namespace

TEST_F(Mondrit, TheMenuSetsUpTheRun) {
  EXPECT_EQ(menu->windowTitle(), "Ombrelle : Radio-immunoassay.");
  // The results file is made, empty, at start-up.
  EXPECT_EQ(state.resultspath, temp + "/simout.txt");
  EXPECT_TRUE(std::filesystem::exists(state.resultspath));
  EXPECT_EQ(std::filesystem::file_size(state.resultspath), 0u);
  // The samples are the first ten draws.
  EXPECT_FLOAT_EQ(state.samples[1], 10);
  EXPECT_FLOAT_EQ(state.samples[10], 100);
  EXPECT_EQ(parameterRow(state.antiserum(2), 1), 4);
  EXPECT_EQ(menu->Label7->text().toStdString(),
            "As you perform experiments, you are offered the choice of saving results to print out when you have "
            "completed your studies. You do not have to print the results of all your experiments, only those you "
            "may wish to refer to later. Your selected results will be saved in a file called" +
                state.resultspath);
  EXPECT_EQ(menu->Label4->text(), "Radio-immunoassay of oestradiol");
  EXPECT_EQ(menu->findChild<QPushButton*>("yesprint"), nullptr) << "nothing to print yet";
}

TEST_F(Mondrit, QuitFromTheMenuLeavesAnEmptyFile) {
  menu->quitbutton->click();
  // ended is set and the results file closed, with nothing written.
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
  EXPECT_TRUE(saved().empty());
}

TEST_F(Mondrit, TheMenuNeverComesBackAndEachVisitStartsAfresh) {
  menu->screen->click();
  auto* two = current<mondrit2>();
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(two->screen, nullptr) << "no button for the form's own experiment";
  // Walks once round all four forms, each reached from the previous one's button, back to a new
  // screening form.
  two->Option[3]->click();
  press(two->testthis);
  press(two->specificity);
  current<mondrit3>()->characterise->click();
  current<mondrit4>()->Command1->click();
  current<mondrit5>()->screen->click();
  two = current<mondrit2>();
  EXPECT_FALSE(menu->isVisible());
  // The new screening form shows only its antiserum frame, with none chosen.
  EXPECT_TRUE(two->testthis->isHidden());
  EXPECT_TRUE(two->graph1->isHidden());
  EXPECT_FALSE(two->Frame1->isHidden());
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(two->Option[k]->value());
}

TEST_F(Mondrit, ScreeningShowsTablesGraphAndSavesOnce) {
  auto* f = screening(1);
  EXPECT_TRUE(f->Frame1->isHidden());
  // The dilution lines run from index 2, 1:100, to index 11, 1:51200.
  EXPECT_EQ(text(f->res1).at(2), " 1: 100 ");
  EXPECT_EQ(text(f->res1).at(11), " 1: 51200 ");
  ASSERT_EQ(text(f->res2).size(), 12u);
  EXPECT_EQ(text(f->res2)[0], " tracer alone, dpm bound");
  EXPECT_EQ(text(f->res3)[0], " + oestradiol, dpm bound");
  EXPECT_EQ(text(f->Picture2), std::vector<std::string>{"Figures show the results of duplicate incubations"});
  EXPECT_EQ(f->Label4->text(), " Antiserum number 1: dilution curve for oestradiol binding");
  // The screening graph's y axis tops at 100 %.
  EXPECT_EQ(f->Label1->text(), " 100% bound");
  EXPECT_FALSE(f->graph1->isHidden());
  EXPECT_FALSE(f->Label5->isHidden());
  EXPECT_LE(f->Label4->x() + f->Label4->width(), f->graph1->width()) << "the heading can be read whole";

  press(f->savethese);
  // The save button hides once used, so a run is saved only once.
  EXPECT_TRUE(f->savethese->isHidden());
  const auto lines = saved();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[1], "Antiserum number 1 : dilution curve for oestradiol binding ");

  press(f->another);
  // Another clears the results and graph and shows the antiserum frame again, nothing chosen and
  // no save button.
  EXPECT_TRUE(f->testthis->isHidden());
  EXPECT_TRUE(f->res1->isHidden());
  EXPECT_TRUE(f->graph1->isHidden());
  EXPECT_TRUE(text(f->res2).empty());
  EXPECT_FALSE(f->Frame1->isHidden());
  EXPECT_TRUE(f->savethese->isHidden());
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(f->Option[k]->value());
}

TEST_F(Mondrit, SpecificityOfAntiserum1At1In1000) {
  menu->specificity->click();
  auto* f = current<mondrit3>();
  // Each OK button stays hidden until its choice is made.
  EXPECT_TRUE(f->Command5->isHidden());
  f->Option[1]->click();
  press(f->Command5);
  EXPECT_TRUE(f->Frame3->isHidden());
  EXPECT_TRUE(f->Command4->isHidden());
  f->Option[10]->click();
  // Dilution options run 9 to 22; the labels checked in these tests fit 1:(800 + 200 (k − 9)) for
  // option k, so 10 is 1:1000.
  EXPECT_EQ(f->Option[10]->text(), "1:1000");
  press(f->Command4);
  // Scale 8, as graphScale gives for antiserum 1 at 1:1000 with 512.
  EXPECT_EQ(f->Label17->text(), "80% bound ");
  EXPECT_EQ(f->Label15->text(), " 0 bound ");
  EXPECT_EQ(f->Label13->text(), " Antiserum number 1 diluted 1 : 1000");
  // res[6] is the equol column; res1's last line is the highest amount, 512.
  EXPECT_EQ(text(f->res[6]).at(0), " equol");
  EXPECT_EQ(text(f->res1).at(11), "     512 ");
  ASSERT_EQ(text(f->Picture3).size(), 2u);

  press(f->savethese);
  ASSERT_EQ(saved().size(), 20u);
  EXPECT_EQ(saved()[1], "Specificity of antiserum number 1  diluted 1 : 1000 ");

  press(f->another);
  // After Another, the two information lines stay while the results hide and the antiserum frame
  // returns.
  EXPECT_FALSE(f->Picture3->isHidden()) << "the information stays";
  EXPECT_EQ(text(f->Picture3).size(), 2u);
  EXPECT_TRUE(f->res[2]->isHidden());
  EXPECT_FALSE(f->Frame3->isHidden());
  EXPECT_TRUE(f->Command5->isHidden());
}

TEST_F(Mondrit, CharacterisationRepeatsWithTheLastChoicesWhenOkIsPressedAgain) {
  menu->characterise->click();
  auto* f = current<mondrit4>();
  choose(f, 1, 9);
  // A 90 % axis: scale 9 for antiserum 1 at 1:800, option 9.
  EXPECT_EQ(f->Label17->text(), "90% bound ");
  EXPECT_EQ(text(f->res2).size(), 12u);
  EXPECT_EQ(text(f->Picture2), (std::vector<std::string>{"", " data for Scatchard plot"}));
  EXPECT_EQ(text(f->res3)[0], "    B/F ratio");
  EXPECT_FALSE(f->graph2->isHidden());
  press(f->savethese);
  ASSERT_EQ(saved().size(), 20u);
  EXPECT_EQ(saved()[1], "Characterisation of antiserum number 1  diluted 1 : 800 ");

  press(f->another);
  EXPECT_TRUE(f->graph2->isHidden());
  EXPECT_TRUE(f->res3->isHidden());
  EXPECT_FALSE(f->Command5->isHidden()) << "the OK buttons stay once shown";
  // Pressing both OKs again, with no new choice, runs 1:800 once more.
  press(f->Command5);
  press(f->Command4);
  EXPECT_EQ(f->Label13->text(), " Antiserum number 1 diluted 1 : 800");
  EXPECT_FALSE(f->savethese->isHidden());
}

// The Scatchard plot's axis names stand clear of both axes and of every point, whatever the run:
// " B/F" above the plot beside the y axis's top, where the greatest ratio lies, and "[bound]"
// under the x axis's right end, where the greatest bound lies. Each name is whole on the canvas.
TEST_F(Mondrit, TheScatchardLabelsCrossNoAxisAndCoverNoPoint) {
  struct Case {
    int antiserum;
    int dilutionOption;
    double noise;  // the draw of every reading: 0.5 is noise-free
  };
  // Six runs, among them both noise extremes for antiserum 2 at option 22 (1:3400), and others at
  // 1:800 and 1:2000.
  const Case cases[] = {{1, 9, 0.5}, {2, 22, 0.02}, {2, 22, 0.98}, {5, 15, 0.3}, {7, 22, 0.5}, {8, 9, 0.9}};
  menu->characterise->click();
  auto* f = current<mondrit4>();
  // The canvas's corner in form pixels; plan positions are in twips, 15 to a pixel.
  const QPoint origin = f->graph2->contentsRect().topLeft();
  // Twips of the plan to pixels of the canvas: a rectangle reaching `half` pixels each way.
  const auto around = [&](double x1, double y1, double x2, double y2, double half) {
    return QRectF(QPointF(origin) + QPointF(std::min(x1, x2), std::min(y1, y2)) / 15 - QPointF(half, half),
                  QPointF(origin) + QPointF(std::max(x1, x2), std::max(y1, y2)) / 15 + QPointF(half, half));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "antiserum " << c.antiserum << " option " << c.dilutionOption);
    // From the second case on, clears the previous run so the frames show again.
    if (!f->another->isHidden()) press(f->another);
    // This becomes the last scripted value, so every reading of the run below gets it.
    random->push(c.noise);
    choose(f, c.antiserum, c.dilutionOption);

    std::vector<QRectF> axes;
    State copy = state;
    // The plan is made on a copy so state keeps the form's readings; only its two axis lines are
    // used, while the points come from the readings the form's own run left in state.
    const characterisation::Run plan = characterisation::run(copy, c.antiserum, 800, *random);
    for (const ombrelle::Stroke& s : mondrit::testing::strokesOf(plan.scatchard, ombrelle::Stroke::Kind::Line))
      axes.push_back(around(s.x1, s.y1, s.x2, s.y2, 1));  // lines two pixels wide
    ASSERT_EQ(axes.size(), 2u);
    std::vector<characterisation::ScatchardPoint> readings;
    // Columns 4 and 5 are the duplicates' bound and 8 and 9 their B/F; an empty ratio becomes a
    // point without one.
    for (int row = 1; row <= characterisation::kAmounts; ++row)
      for (int d : {0, 1})
        readings.push_back({state.results[row][4 + d].number(),
                            state.results[row][8 + d].isEmpty() ? std::nullopt
                                                                : std::optional(state.results[row][8 + d].number())});
    std::vector<QRectF> points;
    for (const ombrelle::Point& p : characterisation::scatchardPositions(readings))
      points.push_back(around(p.x, p.y, p.x, p.y, 25.0 / 15));
    ASSERT_EQ(points.size(), 20u);

    for (QLabel* label : {f->Label6, f->Label5}) {
      const QRectF place(label->geometry());
      const std::string name = label->text().toStdString();
      // Each label must fit inside the canvas, cross neither axis and cover no disc, in every
      // case.
      EXPECT_TRUE(f->graph2->contentsRect().contains(label->geometry())) << name << " is cut by the canvas's edge";
      for (const QRectF& axis : axes) EXPECT_FALSE(place.intersects(axis)) << name << " is crossed by an axis";
      for (const QRectF& point : points) EXPECT_FALSE(place.intersects(point)) << name << " covers a point";
    }
  }

  // " B/F" is cut to the rows of its letters to fit the margin above the plot: the letters are
  // whole, with ink in the label and none in its first or last row.
  const QImage letters = f->Label6->grab().toImage();
  // A row has ink where any pixel is opaque with blue above 128 and red below 128.
  const auto inkIn = [&](int row) {
    for (int x = 0; x < letters.width(); ++x)
      if (QColor c = letters.pixelColor(x, row); c.alpha() > 0 && c.blue() > 128 && c.red() < 128) return true;
    return false;
  };
  EXPECT_FALSE(inkIn(0));
  EXPECT_FALSE(inkIn(letters.height() - 1));
  EXPECT_TRUE(inkIn(letters.height() / 2));
}

TEST_F(Mondrit, TheAssaySavesTwoBlocksAndRepeatsWithTheSameAntiserum) {
  menu->Command1->click();
  auto* f = current<mondrit5>();
  // Option 13 is 1:1600; the volume frame then shows, and Run waits for a volume.
  choose(f, 1, 13);
  EXPECT_FALSE(f->Frame6->isHidden());
  EXPECT_TRUE(f->testthis->isHidden());
  f->Option[23]->click();
  // Volume options start at 23 with 0.25 mL; option 27 below is 2 mL.
  EXPECT_EQ(f->Option[23]->text(), "  0.25 mL");
  press(f->testthis);
  EXPECT_TRUE(f->formula->isHidden());
  EXPECT_FALSE(f->Label6->isHidden());
  // A 60 % axis, scale 6, as graphScale gives for antiserum 1 at 1:1600.
  EXPECT_EQ(f->Label3->text(), "60% bound ");
  EXPECT_EQ(f->Label13->text(),
            " Antiserum no 1 diluted 1 : 1600;  0.25 mL of sample extracted for assay; ½ of extract used for assay");
  EXPECT_EQ(text(f->Picture2), std::vector<std::string>{"Standard curve"});
  EXPECT_EQ(text(f->res3).at(0), "      Recovery %");
  EXPECT_EQ(text(f->res4).size(), 12u);

  press(f->savethese);
  const auto lines = saved();
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(lines[21], "Assay of samples with antiserum number 1  diluted 1 : 1600 ");
  EXPECT_EQ(lines[26], "     0.25 mL of sample extracted; half of extract used for assay");

  press(f->another);
  // Another keeps antiserum 1: the form goes back to the dilution choice, so option 22 and
  // Command4 are pressed without choosing an antiserum again.
  EXPECT_FALSE(f->Frame2->isHidden());
  EXPECT_TRUE(f->Frame3->isHidden());
  EXPECT_TRUE(f->Command4->isHidden());
  EXPECT_FALSE(f->Picture2->isHidden()) << "the headings stay";
  EXPECT_TRUE(f->res1->isHidden());
  EXPECT_FALSE(f->formula->isHidden());
  f->Option[22]->click();
  press(f->Command4);
  f->Option[27]->click();
  press(f->testthis);
  EXPECT_EQ(f->Label13->text(),
            " Antiserum no 1 diluted 1 : 3400;  2 mL of sample extracted for assay; ½ of extract used for assay");
}

// A screen reader hears every object of the menu and of the four experiments by a name a student
// would use: the tables, the binding graphs, the Scatchard plot, the formula, the save message.
TEST_F(Mondrit, EveryObjectIsNamedOnEveryForm) {
  // Checked after each step that shows new objects: results, a saved run, each form's choices and
  // each form's results.
  EXPECT_TRUE(everyObjectNamed()) << "the menu";
  mondrit2* screen = screening(1);
  EXPECT_TRUE(everyObjectNamed()) << "screening";
  press(screen->savethese);
  EXPECT_TRUE(everyObjectNamed()) << "screening saved";
  screen->specificity->click();
  auto* specificity = current<mondrit3>();
  EXPECT_TRUE(everyObjectNamed()) << "choosing for specificity";
  choose(specificity, 1, 10);
  EXPECT_TRUE(everyObjectNamed()) << "specificity";
  specificity->characterise->click();
  auto* characterise = current<mondrit4>();
  choose(characterise, 1, 9);
  EXPECT_TRUE(everyObjectNamed()) << "characterisation";
  EXPECT_EQ(characterise->graph2->accessibleName().toStdString(), "Scatchard plot");
  characterise->Command1->click();
  auto* assay = current<mondrit5>();
  choose(assay, 1, 13);
  EXPECT_TRUE(everyObjectNamed()) << "choosing the volume";
  assay->Option[23]->click();
  press(assay->testthis);
  EXPECT_TRUE(everyObjectNamed()) << "the assay";
}

TEST_F(Mondrit, PrintingThreeBlocksToAPageUnderTheStudentsName) {
  auto* two = screening(2);
  press(two->savethese);
  press(two->Command1);
  auto* five = current<mondrit5>();
  // Antiserum 4 at 1:800 with volume option 25; with the screening block this saves three blocks,
  // which print on one page.
  choose(five, 4, 9);
  five->Option[25]->click();
  press(five->testthis);
  press(five->savethese);
  // The name the prompt returns when asked.
  prompt->push("Ann Lee");
  press(five->yesprint);
  EXPECT_TRUE(ended);
  ASSERT_EQ(prompt->asked().size(), 1u);
  EXPECT_EQ(prompt->asked()[0].text, "Please enter your name to identify your printout");
  // The prompt stands 2500 twips from the left and 3500 from the top.
  EXPECT_EQ(prompt->asked()[0].leftTwips, 2500);
  EXPECT_EQ(prompt->asked()[0].topTwips, 3500);
  ASSERT_TRUE(sink);
  ASSERT_EQ(sink->pages.size(), 1u);
  const auto& page = sink->pages[0];
  // Every printed line is indented nine spaces.
  const std::string tab(9, ' ');
  EXPECT_EQ(page[0], tab + std::string(85, '_'));
  EXPECT_EQ(page[2], tab + "Ombrelle: Radio-immunoassay.");
  EXPECT_EQ(page[3], tab + "Page 1 of printout for Ann Lee");
  EXPECT_EQ(page[6], tab + "Antiserum number 2 : dilution curve for oestradiol binding ");
  EXPECT_EQ(page.back(), tab + "End of printout for Ann Lee");
  // After printing, the print button hides and the quit button shows.
  EXPECT_TRUE(five->yesprint->isHidden());
  EXPECT_FALSE(five->quitbutton->isHidden());
}

TEST_F(Mondrit, EndingWithoutPrintingKeepsWhatWasSaved) {
  auto* f = screening(5);
  press(f->savethese);
  press(f->quitbutton);
  EXPECT_TRUE(ended);
  EXPECT_EQ(saved().size(), 20u);
  // No printout sink was made, since nothing was printed.
  EXPECT_FALSE(sink);
}

TEST_F(Mondrit, ASaveThatCannotBeWrittenKeepsItsButtonAndSaysSo) {
  auto* f = screening(1);
  // Closing the results file makes the save fail.
  Program::get().resultsFile().close();
  press(f->savethese);
  // The button stays shown, and the message says the results could not be saved.
  EXPECT_FALSE(f->savethese->isHidden());
  EXPECT_FALSE(f->saveMessage->isHidden());
  std::string message;
  for (const std::string& line : f->saveMessage->textLines()) message += line;
  EXPECT_NE(message.find("could not be saved"), std::string::npos);
}

TEST_F(Mondrit, TheCloseBoxEndsAsWithoutPrinting) {
  auto* f = screening(1);
  press(f->savethese);
  // The window's close box ends the program as quitting does, and the saved block stays.
  f->close();
  EXPECT_TRUE(ended);
  EXPECT_EQ(saved().size(), 20u);
}

TEST_F(Mondrit, ScreeningByKeyboardAlone) {
  // Keys go to the widget with the focus, as they do for a student.
  auto key = [](Qt::Key k) {
    // Keys go to whatever holds the focus; with no focus, this key is not sent and the test fails.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, k);
  };
  menu->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
  // The menu opens with the focus on the screening button, so Return starts screening.
  EXPECT_EQ(QApplication::focusWidget(), menu->screen);
  key(Qt::Key_Return);
  auto* f = current<mondrit2>();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QApplication::processEvents();  // the focus settles once the step is over
  // The antisera are offered, none chosen: the form holds the focus, so that a second Return
  // chooses none, and Tab goes to them.
  EXPECT_EQ(QApplication::focusWidget(), f);
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f->Option[1]);
  // Space chooses option 1, and each Down moves to the next option and chooses it, ending on 3.
  key(Qt::Key_Space);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_TRUE(f->Option[3]->value());
  // The form records 3 as its antiserum.
  EXPECT_EQ(f->antiserum, 3);
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f->testthis);
  key(Qt::Key_Return);
  QApplication::processEvents();  // the focus settles once the handler has returned
  EXPECT_FALSE(f->graph1->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), f->Picture2) << "the results first (the explanation at the top), not the save button";
  // Return on the results does nothing, so nothing is saved.
  key(Qt::Key_Return);
  EXPECT_TRUE(saved().empty()) << "a second Return saves nothing";
  // Tabs on, at most twenty times, until the save button holds the focus.
  for (int i = 0; i < 20 && QApplication::focusWidget() != f->savethese; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f->savethese);
  key(Qt::Key_Return);
  EXPECT_EQ(saved().size(), 20u);
  QApplication::processEvents();  // the focus settles once the handler has returned
  // The save shows nothing new, and the button beside it would clear the run: the form holds the
  // focus, a second Return clears nothing, and Tab reads the results again.
  EXPECT_EQ(QApplication::focusWidget(), f);
  key(Qt::Key_Return);
  // The graph still showing shows that Return left the run alone.
  EXPECT_FALSE(f->graph1->isHidden());
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f->Picture2);
}
