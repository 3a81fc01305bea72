#include "form2.h"

#include "colony_pictures.h"
#include "form3.h"
#include "keyboard_focus.h"
#include "mutate_program.h"
#include "plates.h"
#include "program.h"

namespace mutation {

using ombrelle::Program;

namespace {

// A colony's box; a screen reader names it by its colony and plate, and says what it shows.
ombrelle::PictureBox* addColonyBox(ombrelle::Form& form, const QString& name, const QString& spoken,
                                   ColonyPicture picture) {
  auto* box = new ombrelle::PictureBox(&form);
  box->setObjectName(name);
  box->setAccessibleName(spoken);
  box->resize(kColonyWidth, kColonyHeight);
  box->setPicture(colonyBitmap(picture), colonyDescription(picture));
  box->hide();
  return box;
}

// A colony of the minimal plate, heard with how it grew: its growth is what tells the student
// which strain is worth sequencing, so the keyboard reaches it too. It is read, never chosen (only
// the colonies of the supplemented plate are), so no key on it does anything.
ombrelle::PictureBox* addReplicaBox(ombrelle::Form& form, const QString& name, int k, ColonyPicture picture) {
  const QString spoken = QString("colony %1 on minimal medium: %2").arg(k).arg(colonyDescription(picture));
  ombrelle::PictureBox* box = addColonyBox(form, name, spoken, picture);
  box->setFocusPolicy(Qt::TabFocus);
  return box;
}

QLabel* addPlateLabel(ombrelle::Form& form, const char* name, const char* caption, QRect at) {
  QLabel* label = form.addLabel(name, caption, at);
  ombrelle::setBackColor(label, ombrelle::colour::lightYellow);
  ombrelle::setTextColor(label, ombrelle::colour::red);
  ombrelle::setBorder(label, true);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

Form2::Form2(State& state, const Edition& edition)
    : Form("Form2", furnitureOfLaterForms(), "logo", {"Label1"}), state_(state), edition_(edition) {
  useFormFont(this);
  logo = furnished().logo;
  Label1 = furnished().titles[0];
  Shape1 = ombrelle::addShape(this, "Shape1", ombrelle::Shape::Kind::Rectangle, {8, -32, 1024, 768});
  Shape1->setBorderWidth(3);
  ombrelle::sendToBack(Shape1);

  Shape2 = ombrelle::addShape(this, "Shape2", ombrelle::Shape::Kind::Circle, {0, 90, 401, 353});
  Shape2->setBorderWidth(2);
  Shape2->setAccessibleName("plate of supplemented medium");
  Label2 = addPlateLabel(*this, "Label2", "supplemented medium", {88, 56, 233, 25});
  Shape3 = ombrelle::addShape(this, "Shape3", ombrelle::Shape::Kind::Circle, {392, 90, 401, 353});
  Shape3->setBorderWidth(2);
  Shape3->setAccessibleName("plate of minimal medium");
  Shape3->hide();
  Label3 = addPlateLabel(*this, "Label3", "minimal medium", {464, 56, 233, 25});
  Label3->hide();

  for (int k = 1; k <= kStrains; ++k) {
    const QString supplemented = QString("colony %1").arg(k);
    colony[k] = addColonyBox(*this, QString("Picture%1").arg(k), supplemented, ColonyPicture::Full);
    colony[k]->setClickable(true);
    ombrelle::beginsSteps(colony[k]);
    connect(colony[k], &ombrelle::Canvas::clicked, this, [this, k] { Picture_Click(k); });
    // A chosen colony is no choice any more, but the student still reads it where it was.
    circled[k] = addColonyBox(*this, QString("Picture%1a").arg(k), supplemented + ", chosen", ColonyPicture::Circled);
    circled[k]->setFocusPolicy(Qt::TabFocus);
    fullReplica[k] = addReplicaBox(*this, QString("Picture%1").arg(k + 10), k, ColonyPicture::Full);
    smallReplica[k] = addReplicaBox(*this, QString("Picture%1a").arg(k + 10), k, ColonyPicture::Small);
    emptyRing[k] = addReplicaBox(*this, QString("Picture%1b").arg(k + 10), k, ColonyPicture::EmptyRing);
  }

  Picture22 = addCanvas("Picture22", "instruction", {32, 464, 361, 41});
  Picture22->setBorder(false);
  Picture22->setForeColor(ombrelle::colour::red);
  Picture22->hide();
  Picture23 = addCanvas("Picture23", "selected colony", {32, 520, 361, 49});
  Picture23->setBorder(false);
  ombrelle::setFontOf(Picture23, "MS Sans Serif", 12, true);
  Picture23->hide();

  sequence = addButton("sequence", "sequence the exon in this colony", kUpperButton);
  sequence->hide();
  connect(sequence, &QPushButton::clicked, this, &Form2::sequence_Click);
  blot = addButton("blot", "blot colonies onto minimal medium", kLowerButton);
  connect(blot, &QPushButton::clicked, this, &Form2::blot_Click);
  end = addButton("end", "End", kEndButton);
  ombrelle::markEnding({end});
  connect(end, &QPushButton::clicked, this, &Form2::end_Click);
}

void Form2::Form_Load() {
  const auto places = placeColonies(Program::get().random());
  for (int k = 1; k <= kStrains; ++k) {
    const Place at = places[k];
    const Place replica = replicaPlace(at);
    colony[k]->move(at.left, at.top);
    fullReplica[k]->move(replica.left, replica.top);
    smallReplica[k]->move(replica.left, replica.top);
    emptyRing[k]->move(replica.left, replica.top);
    colony[k]->show();
    circled[k]->move(at.left, at.top);
  }
}

void Form2::blot_Click() {
  blot->hide();
  Shape3->show();
  Label3->show();
  for (int k = 1; k <= kStrains; ++k) {
    switch (growthOf(state_.mutants[k].activity)) {
      case Growth::None: emptyRing[k]->show(); break;
      case Growth::Small: smallReplica[k]->show(); break;
      case Growth::Full: fullReplica[k]->show(); break;
    }
  }
  for (const PrintLine& line : blotInstruction()) Picture22->print(line);
  Picture22->show();
}

void Form2::Picture_Click(int k) {
  circled[k]->show();
  colony[k]->hide();
  state_.colonyno = k;
  Picture23->cls();
  Picture23->print(selectedColonyLine(state_.colonyno));
  Picture23->show();
  // The focus goes on to the colony selected, as to any step's results.
  sequence->show();
}

void Form2::sequence_Click() {
  form3_ = new form3(state_, edition_, *this);
  form3_->showForm();
  // The strain is heard by its result, the codon its mutation changed, not by the wild type's
  // heading that opens the form above it.
  ombrelle::focusAfterStep(form3_->changedCodon());
  hide();
  Picture23->cls();
  Picture23->hide();
  Picture22->show();
  sequence->hide();
}

void Form2::bringForward() {
  QWidget* current = form3_ && form3_->isVisible() ? static_cast<QWidget*>(form3_.data()) : this;
  ombrelle::showMaximised(current);
  current->raise();
  current->activateWindow();
}

form3* Form2::strainForm() const { return form3_; }

void Form2::end_Click() { Program::get().end(); }

}  // namespace mutation
