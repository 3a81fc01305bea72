// What a screen reader finds in a form: frames by their own captions, picture boxes by what they
// show with their text as description, decorations not at all, and the faults the tree reader of
// common/testing reports (no name, a code name, a file's name, a frame's caption taken over).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include "accessible_tree.h"
#include "assistive.h"
#include "form.h"
#include "picture_file.h"
#include "program.h"
#include "program_fixture.h"
#include "prompt.h"
#include "save_and_end.h"
#include "shapes.h"

using namespace ombrelle;
using ombrelle::testing::HeardObject;
using ombrelle::testing::ProgramFixture;
using ombrelle::testing::heardObjects;
using ombrelle::testing::unnamedReason;

namespace {

class AssistiveTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ombrelle::testing::activateAccessibility();
    form = new Form("f", "Ombrelle: Test");  // the fixture deletes the windows
    form->resize(800, 600);
  }
  // What the reader finds under the object name, when the form is showing.
  std::optional<HeardObject> heard(const QString& objectName) {
    form->show();
    for (const HeardObject& o : heardObjects(form))
      if (o.objectName == objectName) return o;
    return std::nullopt;
  }
  Form* form = nullptr;
};

TEST_F(AssistiveTest, AFrameIsHeardByItsOwnCaptionInsideAnother) {
  QGroupBox* outer =
      form->addFrame("Frame1", "Enter the initial and final values", {0, 0, 400, 300}, colour::paleYellow);
  form->addFrame("Frame2", "initial", {10, 30, 150, 200}, colour::paleYellow, outer);
  QGroupBox* retitled = form->addFrame("Frame3", "", {200, 30, 150, 200}, colour::paleYellow, outer);
  setFrameCaption(retitled, "final");
  ASSERT_TRUE(heard("Frame2"));
  EXPECT_EQ(heard("Frame2")->name.toStdString(), "initial");
  EXPECT_EQ(heard("Frame3")->name.toStdString(), "final") << "a caption set at run time is heard";
  EXPECT_EQ(unnamedReason(*heard("Frame2")).toStdString(), "");
}

// What a screen reader was told since the handler was installed: each event's type and object,
// the reading it was told of, and for a text's change or caret where and what.
struct Told {
  QAccessible::Event type;
  QObject* object;
  QAccessible::Id reading;
  int position;  // where the text changed, or where the caret went; -1 for other events
  QString removed, inserted;
};

class ToldEvents {
 public:
  ToldEvents() {
    told().clear();
    previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      QAccessibleInterface* reading = event->accessibleInterface();
      Told e{event->type(), event->object(), reading ? QAccessible::uniqueId(reading) : 0, -1, {}, {}};
      if (event->type() == QAccessible::TextInserted) {
        const auto* c = static_cast<QAccessibleTextInsertEvent*>(event);
        e.position = c->changePosition();
        e.inserted = c->textInserted();
      } else if (event->type() == QAccessible::TextRemoved) {
        const auto* c = static_cast<QAccessibleTextRemoveEvent*>(event);
        e.position = c->changePosition();
        e.removed = c->textRemoved();
      } else if (event->type() == QAccessible::TextUpdated) {
        const auto* c = static_cast<QAccessibleTextUpdateEvent*>(event);
        e.position = c->changePosition();
        e.removed = c->textRemoved();
        e.inserted = c->textInserted();
      } else if (event->type() == QAccessible::TextCaretMoved) {
        e.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
      }
      told().push_back(e);
    });
  }
  ~ToldEvents() { QAccessible::installUpdateHandler(previous_); }
  ToldEvents(const ToldEvents&) = delete;
  ToldEvents& operator=(const ToldEvents&) = delete;
  int count(QAccessible::Event type, const QObject* object) const {
    return static_cast<int>(std::count_if(told().begin(), told().end(), [&](const Told& e) {
      return e.type == type && e.object == object;
    }));
  }
  // The events of these types told of the object, in order.
  std::vector<Told> of(const QObject* object, std::initializer_list<QAccessible::Event> types) const {
    std::vector<Told> out;
    for (const Told& e : told())
      if (e.object == object && std::find(types.begin(), types.end(), e.type) != types.end()) out.push_back(e);
    return out;
  }
  void clear() { told().clear(); }
  // How many events were told of any of these objects.
  int about(std::initializer_list<const QObject*> objects) const {
    return static_cast<int>(std::count_if(told().begin(), told().end(), [&](const Told& e) {
      return std::find(objects.begin(), objects.end(), e.object) != objects.end();
    }));
  }

 private:
  static std::vector<Told>& told() {
    static std::vector<Told> events;
    return events;
  }
  QAccessible::UpdateHandler previous_ = nullptr;
};

QAccessibleTextInterface* textOf(QWidget* w) {
  QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(w);
  return reading ? reading->textInterface() : nullptr;
}

TEST_F(AssistiveTest, APictureBoxIsAReadOnlyTextOfItsLinesReachedByTab) {
  Canvas* table = form->addCanvas("Picture3", "", {0, 0, 300, 100});
  form->show();
  EXPECT_EQ(table->focusPolicy(), Qt::NoFocus) << "nothing to read, nothing to tab to";
  ToldEvents told;
  table->print({"day", tab(10), "balance"});
  table->print({"1", tab(10), "-2.5"});
  ASSERT_TRUE(heard("Picture3"));
  EXPECT_EQ(unnamedReason(*heard("Picture3")).toStdString(), "no name");
  table->setAccessibleName("daily nitrogen balance table");
  EXPECT_EQ(heard("Picture3")->name.toStdString(), "daily nitrogen balance table");
  EXPECT_EQ(heard("Picture3")->role.toStdString(), "EditableText");
  EXPECT_EQ(heard("Picture3")->description.toStdString(), "") << "the description is for short hints";

  QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(table);
  EXPECT_TRUE(reading->state().readOnly);
  EXPECT_FALSE(reading->state().editable);
  QAccessibleTextInterface* text = reading->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "day      balance\n1        -2.5");
  EXPECT_EQ(told.count(QAccessible::TextInserted, table), 2) << "each print is told";
  EXPECT_EQ(table->focusPolicy(), Qt::TabFocus);

  // Down reads the next line, at the caret.
  table->setFocus();
  EXPECT_EQ(text->cursorPosition(), 0);
  QTest::keyClick(table, Qt::Key_Down);
  int start = 0, end = 0;
  EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed().toStdString(),
            "1        -2.5");
  EXPECT_EQ(told.count(QAccessible::TextCaretMoved, table), 1);
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(told.count(QAccessible::TextCaretMoved, table), 1) << "the last line is the last";
  QTest::keyClick(table, Qt::Key_Up);
  EXPECT_EQ(text->cursorPosition(), 0);

  told.clear();
  table->cls();
  EXPECT_EQ(text->characterCount(), 0);
  EXPECT_EQ(told.count(QAccessible::TextRemoved, table), 1) << "clearing is told too";

  // A hidden box is read as it is when it shows: what is printed into it meanwhile is not told.
  table->hide();
  told.clear();
  table->print({"2", tab(10), "+1.0"});
  table->show();
  EXPECT_EQ(told.count(QAccessible::TextInserted, table), 0);
  EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "2        +1.0");
}

// A print into a box tells a reader only what it changed, so the reader does not read the whole
// box again; the caret a reader reads at stays on its line while the text before it stays.
struct BoxChange {
  const char* what;
  std::function<void(Canvas*)> change;
  QAccessible::Event told;
  int position;
  QString removed, inserted;
  int caret;  // where the reader's caret stands afterwards
};

TEST_F(AssistiveTest, APrintIsToldAsWhatItChanged) {
  const BoxChange cases[] = {
      {"theOpenLineGoesOn", [](Canvas* c) { c->print({"gamma"}); }, QAccessible::TextInserted, 10, "",
       "     gamma", 6},
      {"aLineBelow",
       [](Canvas* c) {
         c->endLine();
         c->print({"gamma"});
       },
       QAccessible::TextInserted, 10, "", "\ngamma", 6},
      {"cleared", [](Canvas* c) { c->cls(); }, QAccessible::TextRemoved, 0, "alpha\nbeta", "", 0},
  };
  form->show();
  for (const BoxChange& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas* box = form->addCanvas("Picture1", "results table", {0, 0, 300, 100});
    box->show();  // made on a form already showing
    box->print({"alpha"});
    box->print({"beta", tab(10)}, LineEnd::Continue);
    ASSERT_EQ(box->readableText().toStdString(), "alpha\nbeta");
    box->setCaretPosition(6);  // a reader reads the second line
    ToldEvents told;
    c.change(box);
    const std::vector<Told> changes =
        told.of(box, {QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].type, c.told);
    EXPECT_EQ(changes[0].position, c.position);
    EXPECT_EQ(changes[0].removed.toStdString(), c.removed.toStdString());
    EXPECT_EQ(changes[0].inserted.toStdString(), c.inserted.toStdString());
    EXPECT_EQ(textOf(box)->cursorPosition(), c.caret);
    const std::vector<Told> moves = told.of(box, {QAccessible::TextCaretMoved});
    if (c.caret == 6) {
      EXPECT_TRUE(moves.empty());
    } else {
      ASSERT_EQ(moves.size(), 1u) << "a caret a print moves is told";
      EXPECT_EQ(moves[0].position, c.caret);
    }
    delete box;
  }
}

// A reader finds each character of a box where it was printed: under the blank lines printed
// above it, and on a line printed at a position set lower down; and the point where it finds a
// character leads back to that character (a braille display's routing keys, a magnifier).
TEST_F(AssistiveTest, ABoxsCharactersStandWhereTheyWerePrinted) {
  Canvas* box = form->addCanvas("Picture1", "results table", {0, 0, 300, 200});
  form->show();
  box->usePixels();
  box->print({""});
  box->print({""});
  box->print({"alpha"});
  box->setCurrentY(6 * QFontMetrics(box->font()).height());
  box->print({"beta"});
  ASSERT_EQ(box->readableText().toStdString(), "alpha\nbeta");
  const QImage drawing = box->image();
  QAccessibleTextInterface* text = textOf(box);
  for (const int offset : {2, 8}) {  // the p of alpha, the t of beta
    SCOPED_TRACE(offset);
    const QRect at = text->characterRect(offset);
    ASSERT_FALSE(at.isEmpty());
    const QRect inDrawing =
        QRect(box->mapFromGlobal(at.topLeft()) - box->contentsRect().topLeft(), at.size()).intersected(drawing.rect());
    bool inked = false;
    for (int y = inDrawing.top(); y <= inDrawing.bottom(); ++y)
      for (int x = inDrawing.left(); x <= inDrawing.right(); ++x) inked |= drawing.pixelColor(x, y) != box->backColor();
    EXPECT_TRUE(inked) << "nothing is printed where the character is said to stand";
    EXPECT_EQ(text->offsetAtPoint(at.center()), offset);
  }
}

// A label made to speak while its window shows: a reader holding Qt's first reading of it is told
// that reading is gone and a new one is in its place, then hears the new text.
TEST_F(AssistiveTest, ALabelMadeToSpeakWhileShowingIsToldItsReadingChanged) {
  QLabel* notice = form->addLabel("savenotice", "Results saved", {0, 0, 300, 20});
  form->show();
  const QAccessible::Id first = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(notice));
  ToldEvents told;
  say(notice, "Your results could not be saved");
  QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(notice);
  ASSERT_EQ(reading->role(), QAccessible::Notification);
  const QAccessible::Id second = QAccessible::uniqueId(reading);
  ASSERT_NE(second, first);
  std::vector<std::pair<QAccessible::Event, QAccessible::Id>> events;
  for (const Told& e : told.of(notice, {QAccessible::ObjectDestroyed, QAccessible::ObjectCreated, QAccessible::ObjectShow}))
    events.emplace_back(e.type, e.reading);
  EXPECT_EQ(events, (std::vector<std::pair<QAccessible::Event, QAccessible::Id>>{
                        {QAccessible::ObjectDestroyed, first},
                        {QAccessible::ObjectCreated, second},
                        {QAccessible::ObjectShow, second}}));
  EXPECT_EQ(reading->text(QAccessible::Name).toStdString(), "Your results could not be saved");
}

TEST_F(AssistiveTest, AMessageIsANotificationSpokenEachTimeItAppears) {
  MessagePanel* panel = form->addMessagePanel("Picture4", {0, 200, 600, 40});
  form->show();
  ToldEvents told;
  panel->showMessage("You must choose a minimum value of pH greater than, or equal to, 1");
  EXPECT_EQ(told.count(QAccessible::ObjectShow, panel), 1);
  EXPECT_EQ(heard("Picture4")->name.toStdString(), "message");
  EXPECT_EQ(heard("Picture4")->description.toStdString(),
            "You must choose a minimum value of pH greater than, or equal to, 1")
      << "a notification is spoken by its name and description";
  EXPECT_EQ(heard("Picture4")->role.toStdString(), "Notification");
  EXPECT_EQ(textOf(panel)->text(0, -1).trimmed().toStdString(),
            "You must choose a minimum value of pH greater than, or equal to, 1");
  panel->showMessage("You must choose a maximum value of pH less than, or equal to, 14");
  EXPECT_EQ(told.count(QAccessible::ObjectShow, panel), 2) << "a new message in a panel showing is spoken too";

  QLabel* verdict = form->addLabel("tryagain", "Try again", {0, 300, 100, 25});
  verdict->hide();
  speakWhenShown(verdict);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(verdict)->role(), QAccessible::Notification);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(verdict)->text(QAccessible::Name).toStdString(), "Try again");
  told.clear();
  showAndSpeak(verdict);
  EXPECT_EQ(told.count(QAccessible::ObjectShow, verdict), 1);
  verdict->setText("Correct");
  showAndSpeak(verdict);
  EXPECT_EQ(told.count(QAccessible::ObjectShow, verdict), 2) << "a new verdict in a label showing is spoken";

  // A box that speaks says its newest line: the answer just given, not those before it.
  Canvas* answers = form->addCanvas("Picture17", "quiz answer", {0, 400, 600, 100});
  speakWhenShown(answers);
  answers->print({"Energy used 120; the correct value is 118.5"});
  answers->print({"RQ 0.8; the correct value is 0.85"});
  showAndSpeak(answers);
  EXPECT_EQ(told.count(QAccessible::ObjectShow, answers), 1);
  EXPECT_EQ(heard("Picture17")->role.toStdString(), "Notification");
  EXPECT_EQ(heard("Picture17")->description.toStdString(), "RQ 0.8; the correct value is 0.85");
}

// A form that a step opens is made and loaded before it shows. What changes in it meanwhile, and
// each of its controls showing with it, is told to nobody: a screen reader's first news of it is
// its showing, so the focus placed in it is heard at once and not after a flood of names and texts
// (the diary's heading went unheard that way once the student's next key had come), and a message
// standing in it is not spoken as if it had just appeared. A window that has shown is told of its
// changes, hidden or not, and of its controls as it shows again.
TEST_F(AssistiveTest, AFormBeingMadeIsToldOfOnlyAsItShows) {
  struct GateOverThePlatform {
    ~GateOverThePlatform() {
      QAccessible::installUpdateHandler(nullptr);
      offerToAssistiveTechnology();
    }
  } restored;
  ToldEvents told;
  offerToAssistiveTechnology();  // what is told passes on to the listener, as to the platform
  auto* made = new Form("Activit", "Ombrelle: Test");
  QLabel* heading = made->addLabel("Label23", "", {8, 8, 600, 25});
  markReadable(heading);
  QPushButton* examples = made->addButton("parex1", "examples", {8, 48, 72, 28});
  examples->setAccessibleName("examples for rest");
  heading->setText("Activity diary for a man age 50");
  EXPECT_EQ(told.about({made, heading, examples}), 0) << "a form being made is told of";

  made->show();
  EXPECT_EQ(told.count(QAccessible::ObjectShow, made), 1);
  EXPECT_EQ(told.about({heading, examples}), 0) << "its controls are read with it, not told of one by one";
  told.clear();
  heading->setText("Activity diary for a woman age 30");
  EXPECT_GT(told.about({heading}), 0) << "a change to a form that shows is told";
  made->hide();
  told.clear();
  examples->setAccessibleName("examples for light work");
  EXPECT_EQ(told.count(QAccessible::NameChanged, examples), 1) << "and so is one to a form that has shown";
  made->show();
  EXPECT_EQ(told.count(QAccessible::ObjectShow, examples), 1) << "shown again, its controls are told of";
}

// After END the endings are offered where the focus never goes by itself: they are said as they
// appear, so the student hears what there is to choose.
TEST_F(AssistiveTest, TheEndingsOfferedAreSaidAsTheyAppear) {
  QPushButton* print = form->addButton("yesprint", "Print the results and end", {700, 600, 200, 25});
  QPushButton* end = form->addButton("noprint", "End without printing", {700, 640, 200, 25});
  print->hide();
  end->hide();
  form->show();
  ToldEvents told;
  offerEndings(print, end);
  auto* said = form->findChild<QLabel*>("announcement");
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(told.count(QAccessible::ObjectShow, said), 1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(said)->role(), QAccessible::Notification);
  EXPECT_EQ(heard("announcement")->name.toStdString(), "Print the results and end. End without printing.");
}

// No box, panel, frame or column of options inside a form takes a window's role (a screen reader
// would ignore the focus inside it) or a filler's (whose name it passes over).
TEST_F(AssistiveTest, NoContainerInsideAFormIsAWindowOrAFiller) {
  QGroupBox* frame = form->addFrame("Frame1", "tens", {0, 0, 200, 300}, colour::paleYellow);
  auto* column = new QWidget(frame);
  column->setObjectName("Frame3");
  column->setAccessibleName("units");
  column->setGeometry(10, 20, 60, 250);
  form->addOption("Option1", "00", {0, 0, 50, 20}, column);
  form->addCanvas("Picture1", "results table", {300, 0, 200, 100});
  form->addMessagePanel("Picture2", {300, 200, 200, 40})->showMessage("Please choose");
  auto* picture = new PictureBox(form);
  picture->setObjectName("Picture5");
  picture->setAccessibleName("Alanine");
  picture->setGeometry(300, 300, 50, 50);
  form->show();
  const std::vector<HeardObject> objects = heardObjects(form);
  for (size_t i = 1; i < objects.size(); ++i)
    EXPECT_EQ(ombrelle::testing::containerRoleReason(objects[i]).toStdString(), "") << objects[i].path.toStdString();
  EXPECT_EQ(heard("Frame3")->role.toStdString(), "Grouping") << "a named column of options is heard as a group";
  EXPECT_EQ(heard("Picture5")->role.toStdString(), "Graphic");

  HeardObject filler;
  filler.role = "Client";
  EXPECT_NE(ombrelle::testing::containerRoleReason(filler).toStdString(), "");
  filler.role = "Border";
  EXPECT_NE(ombrelle::testing::containerRoleReason(filler).toStdString(), "");
}

TEST_F(AssistiveTest, DecorationsAreNotOfferedAndNamedShapesArePictures) {
  addShape(form, "Shape1", Shape::Kind::Rectangle, {0, 0, 800, 600});
  addLine(form, "Line7", {10, 10}, {200, 10});
  Shape* gauge = addShape(form, "Shape52", Shape::Kind::Rectangle, {10, 20, 40, 100});
  gauge->setAccessibleName("ADP gauge");
  EXPECT_FALSE(heard("Shape1")) << "a decoration is no child of its form";
  EXPECT_FALSE(heard("Line7"));
  ASSERT_TRUE(heard("Shape52"));
  EXPECT_EQ(heard("Shape52")->name.toStdString(), "ADP gauge");
  EXPECT_EQ(heard("Shape52")->role.toStdString(), "Graphic");
  EXPECT_EQ(heard("Shape52")->description.toStdString(), "rectangle");
  QAccessibleInterface* decoration = QAccessible::queryAccessibleInterface(form->findChild<Shape*>("Shape1"));
  EXPECT_TRUE(decoration->state().invisible) << "reached by its events, a decoration says it is not showing";

  // An animation shows and hides its decorations many times a second: a reader is told nothing of
  // them, and all it was told before of what it is offered, also of a label that comes and goes
  // with a decoration.
  Shape* ion = addShape(form, "proton1", Shape::Kind::Circle, {0, 0, 17, 17});
  auto* tag = new QLabel("H+", ion);
  ion->show();
  tag->show();
  QWidget* chevron = form->findChild<LineShape*>("Line7");
  ToldEvents told;
  for (QWidget* w : std::initializer_list<QWidget*>{ion, chevron, gauge}) {
    w->hide();
    w->setVisible(true);
  }
  EXPECT_EQ(told.of(ion, {QAccessible::ObjectShow, QAccessible::ObjectHide}).size(), 0u);
  EXPECT_EQ(told.of(chevron, {QAccessible::ObjectShow, QAccessible::ObjectHide}).size(), 0u);
  EXPECT_EQ(told.count(QAccessible::ObjectHide, gauge), 1) << "a named shape is a picture a reader follows";
  EXPECT_EQ(told.count(QAccessible::ObjectShow, gauge), 1);
  EXPECT_EQ(told.count(QAccessible::ObjectHide, tag), 1);
  EXPECT_EQ(told.count(QAccessible::ObjectShow, tag), 1);
}

TEST_F(AssistiveTest, AnEmptyLabelIsOfferedOnlyWhereItShowsABox) {
  QLabel* blank = form->addLabel("savenotice", "", {0, 0, 100, 20});
  QLabel* box = form->addLabel("Label6", "", {0, 40, 100, 20});
  setBorder(box, true);
  EXPECT_FALSE(heard("savenotice")) << "nothing to see, nothing to hear";
  ASSERT_TRUE(heard("Label6"));
  EXPECT_EQ(unnamedReason(*heard("Label6")).toStdString(), "no name");
  blank->setText("Results saved");
  EXPECT_EQ(heard("savenotice")->name.toStdString(), "Results saved") << "offered once it shows something";

  showValue(box, "pH", "");
  EXPECT_EQ(heard("Label6")->name.toStdString(), "pH");
  showValue(box, "pH", "7.0 ");
  EXPECT_EQ(box->text().toStdString(), "7.0 ");
  EXPECT_EQ(heard("Label6")->name.toStdString(), "pH 7.0");
}

TEST_F(AssistiveTest, AReadableLabelIsHeardByWhatItStatesAndReadAsText) {
  QLabel* total = form->addLabel("Label24", "2,400 kcal", {0, 0, 100, 20});
  markReadable(total, "Total daily energy expenditure");
  QLabel* advice = form->addLabel("Label9", "repeat the assay", {0, 40, 300, 20});
  markReadable(advice);
  ASSERT_TRUE(heard("Label24"));
  EXPECT_EQ(heard("Label24")->name.toStdString(), "Total daily energy expenditure 2,400 kcal");
  EXPECT_EQ(heard("Label9")->name.toStdString(), "repeat the assay") << "without a caption, its text alone";
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(total);
  ASSERT_TRUE(read && read->textInterface());
  EXPECT_EQ(read->textInterface()->text(0, -1).toStdString(), "2,400 kcal");
  EXPECT_TRUE(read->state().focusable) << "the keyboard reaches it";
  total->setText("2,650 kcal");
  EXPECT_EQ(heard("Label24")->name.toStdString(), "Total daily energy expenditure 2,650 kcal") << "kept current";
}

struct NameCase {
  const char* what;
  QString name;
  QString reason;  // "" when a reader can tell the object by its name
};

class NameReasons : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameReasons, ReportsWhatAReaderCannotTell) {
  HeardObject o;
  o.path = "f/box";
  o.role = "Border";
  o.objectName = "resbox";
  o.name = GetParam().name;
  o.frameCaption = "Your deduced sequence";
  EXPECT_EQ(unnamedReason(o).toStdString(), GetParam().reason.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameReasons,
    ::testing::Values(NameCase{"plain", "daily nitrogen balance table", ""}, NameCase{"blank", "  ", "no name"},
                      NameCase{"codeName", "Shape52", "a code name \"Shape52\""},
                      NameCase{"indexedCodeName", "proton31(0)", "a code name \"proton31(0)\""},
                      NameCase{"letteredCodeName", "Picture1a", "a code name \"Picture1a\""},
                      NameCase{"fileName", "Ala.bmp", "a file's name \"Ala.bmp\""},
                      NameCase{"objectName", "resbox", "its object name \"resbox\""},
                      NameCase{"frameCaption", "Your deduced sequence",
                               "the caption of the frame that holds it \"Your deduced sequence\""},
                      NameCase{"numberedWords", "incubation set 1", ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

TEST_F(AssistiveTest, AControlInAFrameWithoutANameOfItsOwnIsReportedAsTheFrame) {
  QGroupBox* frame = form->addFrame("Frame3", "Your deduced sequence", {0, 0, 300, 300}, colour::paleYellow);
  QLabel* answer = form->addLabel("Label1", "", {10, 30, 60, 25}, frame);
  setBorder(answer, true);
  ASSERT_TRUE(heard("Label1"));
  EXPECT_EQ(unnamedReason(*heard("Label1")).toStdString(),
            "the caption of the frame that holds it \"Your deduced sequence\"");
  showValue(answer, "your answer for amino terminal", "");
  EXPECT_EQ(unnamedReason(*heard("Label1")).toStdString(), "");
}

// What a reader finds in the modal window that `open` shows; the window is then closed.
std::vector<HeardObject> readModalWindow(const std::function<void()>& open) {
  std::vector<HeardObject> objects;
  QTimer::singleShot(0, [&objects] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    objects = heardObjects(dialog);
    qobject_cast<QDialog*>(dialog)->reject();
  });
  open();
  return objects;
}

std::vector<QString> namesOf(const std::vector<HeardObject>& objects) {
  std::vector<QString> names;
  for (const HeardObject& o : objects) names.push_back(o.name);
  return names;
}

// The prompt's field is heard by its question, its buttons by their captions, and the row that
// holds them is no nameless panel.
TEST_F(AssistiveTest, ThePromptIsHeardByItsQuestion) {
  PromptAnswer answer;
  const std::vector<HeardObject> objects = readModalWindow([&answer] {
    answer = DialogPrompt().ask({"Please enter your name\rto identify your printout", "Enzyme", "", 0, 0});
  });
  EXPECT_TRUE(answer.cancelled);
  ASSERT_FALSE(objects.empty()) << "the prompt did not show";
  for (const HeardObject& o : objects) EXPECT_EQ(unnamedReason(o).toStdString(), "") << o.path.toStdString();
  const std::vector<QString> names = namesOf(objects);
  for (const char* name : {"Please enter your name to identify your printout", "OK", "Cancel", "OK or Cancel"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// The prompt's field offers its default whole: its text, its selection (the prompt selects it, so
// that typing replaces it) and its text's attributes over all of it, by which a reader reads it;
// and it stays the editable, focused field Qt's own reading offers.
TEST_F(AssistiveTest, APromptsFieldOffersItsWholeDefault) {
  struct Offered {
    QString text, typed;
    std::vector<int> ranges;  // the attribute range at the first character and at the last
    int selectionStart = -1, selectionEnd = -1, selections = 0;
    bool editable = false, focused = false, insertionTold = false;
  };
  for (const char* given : {"14", "250"}) {
    SCOPED_TRACE(given);
    Offered offered;
    QTimer::singleShot(0, [&offered] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->activateWindow();
      (void)QTest::qWaitForWindowActive(dialog);
      auto* field = dialog->findChild<QLineEdit*>("promptText");
      QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(field);
      QAccessibleTextInterface* text = reading->textInterface();
      offered.text = text->text(0, text->characterCount());
      for (const int at : {0, text->characterCount() - 1}) {
        int start = -1, end = -1;
        text->attributes(at, &start, &end);
        offered.ranges.insert(offered.ranges.end(), {start, end});
      }
      offered.selections = text->selectionCount();
      text->selection(0, &offered.selectionStart, &offered.selectionEnd);
      offered.editable = reading->state().editable;
      offered.focused = reading->state().focused;
      ToldEvents told;
      QTest::keyClicks(field, "7");
      offered.typed = text->text(0, text->characterCount());
      offered.insertionTold = told.count(QAccessible::TextInserted, field) > 0;
      dialog->reject();
    });
    DialogPrompt().ask({"Enter the maximum value of pH", "Enzyme", given, 0, 0});
    const int length = static_cast<int>(std::strlen(given));
    EXPECT_EQ(offered.text.toStdString(), given);
    EXPECT_EQ(offered.ranges, (std::vector<int>{0, length, 0, length}));
    EXPECT_EQ(offered.selections, 1);
    EXPECT_EQ(offered.selectionStart, 0);
    EXPECT_EQ(offered.selectionEnd, length);
    EXPECT_TRUE(offered.editable);
    EXPECT_TRUE(offered.focused);
    EXPECT_EQ(offered.typed.toStdString(), "7") << "typing replaces the default";
    EXPECT_TRUE(offered.insertionTold);
  }
}

// A notice is heard by its text, its icon and its button, nothing in it without a name.
TEST_F(AssistiveTest, ANoticeIsHeardWholeByName) {
  Program::get().setTellHandler(nullptr);
  const std::vector<HeardObject> objects =
      readModalWindow([] { Program::get().tell("Your printout was saved as the PDF file /tmp/x.pdf"); });
  ASSERT_FALSE(objects.empty()) << "the notice did not show";
  for (const HeardObject& o : objects) EXPECT_EQ(unnamedReason(o).toStdString(), "") << o.path.toStdString();
  const std::vector<QString> names = namesOf(objects);
  for (const char* name : {"information", "OK"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// Shows a notice with this text and, once it is up, hands it to `look` and closes it.
void whileNoticeShows(const QString& text, const std::function<void(QWidget* dialog)>& look) {
  Program::get().setTellHandler(nullptr);
  QTimer::singleShot(0, [look] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    look(dialog);
    qobject_cast<QDialog*>(dialog)->reject();
  });
  Program::get().tell(text);
}

// In a notice only the button that has the focus is heard as focused, not the row around it.
TEST_F(AssistiveTest, ANoticeHasOneFocusedObject) {
  QStringList focused;
  whileNoticeShows("Your printout was saved as the PDF file /tmp/x.pdf", [&focused](QWidget* dialog) {
    dialog->activateWindow();
    (void)QTest::qWaitForWindowActive(dialog);  // offscreen windows may never report active
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(w);
      if (reading && reading->state().focused) focused << reading->text(QAccessible::Name);
    }
  });
  EXPECT_EQ(focused, QStringList{"OK"});
}

// Tab in a notice reaches its text, heard whole, and goes round to its OK again.
TEST_F(AssistiveTest, ANoticesTextIsATabStopHeardWhole) {
  QStringList reached;
  whileNoticeShows("There is no printer, so your printout was saved as the PDF file /tmp/x.pdf",
                   [&reached](QWidget* dialog) {
                     for (int i = 0; i < 2 && dialog->focusWidget(); ++i) {
                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                       QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(dialog->focusWidget());
                       reached << (reading ? reading->text(QAccessible::Name) : QString());
                     }
                   });
  EXPECT_EQ(reached, (QStringList{"There is no printer, so your printout was saved as the PDF file /tmp/x.pdf", "OK"}));
}

}  // namespace
