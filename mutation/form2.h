#pragma once
// The plates: ten mutant strains as colonies on supplemented medium, replica plating onto minimal
// medium, and the choice of a colony whose exon form3 sequences.
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "canvas.h"
#include "edition.h"
#include "form.h"
#include "mutation_state.h"
#include "picture_file.h"
#include "shapes.h"

namespace mutation {

class form3;

class Form2 : public ombrelle::Form {
  Q_OBJECT
 public:
  Form2(State& state, const Edition& edition);

  void Form_Load() override;
  void blot_Click();
  void Picture_Click(int colony);  // Picture1 .. Picture10, one family
  void sequence_Click();
  void end_Click();

  // Brings the form the student is working on (the open strain, or the plates) to the front.
  void bringForward();
  form3* strainForm() const;

  ombrelle::Shape* Shape1;
  QLabel* Label1;
  QLabel* logo;
  ombrelle::Shape* Shape2;
  QLabel* Label2;
  ombrelle::Shape* Shape3;
  QLabel* Label3;
  // Colony k's boxes, k = 1..10: on the supplemented plate plain (Picture1 ..) and circled
  // (Picture1a ..); on the minimal plate full (Picture11 ..), small (Picture11a ..), empty ring
  // (Picture11b ..).
  ombrelle::PictureBox* colony[kStrains + 1] = {};
  ombrelle::PictureBox* circled[kStrains + 1] = {};
  ombrelle::PictureBox* fullReplica[kStrains + 1] = {};
  ombrelle::PictureBox* smallReplica[kStrains + 1] = {};
  ombrelle::PictureBox* emptyRing[kStrains + 1] = {};
  ombrelle::Canvas* Picture22;
  ombrelle::Canvas* Picture23;
  QPushButton* sequence;
  QPushButton* blot;
  QPushButton* end;

 private:
  State& state_;
  const Edition& edition_;
  QPointer<form3> form3_;
};

}  // namespace mutation
