#pragma once
// The start-up form: the wild-type exon is sequenced and translated, the student names each
// codon's amino acid and the peptide's charge, then screens ten mutant strains.
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "canvas.h"
#include "edition.h"
#include "exon_quiz.h"
#include "form.h"
#include "mutation_state.h"
#include "picture_file.h"
#include "shapes.h"

namespace mutation {

class Form2;

class Form1 : public ombrelle::Form {
  Q_OBJECT
 public:
  Form1(State& state, const Edition& edition);

  void selectagene_Click();
  void mutate_Click();
  void end_Click();

  ombrelle::Shape* Shape1;
  QLabel* title1;
  QLabel* logo;
  QLabel* Label9;
  QLabel* Label[kCodons + 1] = {};                  // Label1 .. Label8
  ombrelle::PictureBox* Picture[kCodons + 1] = {};  // Picture1 .. Picture8
  ombrelle::Canvas* Picture9;                       // the trace, never shown
  ombrelle::Canvas* Picture10;
  ExonQuiz* quiz;
  QPushButton* selectagene;
  QPushButton* mutate;
  QPushButton* end;

  Form2* plates() const;

 private:
  void codonNamed();
  State& state_;
  const Edition& edition_;
  QPointer<Form2> form2_;
};

// The start-up form of each program: Form1 with that edition's handlers.
class MutateForm1 : public Form1 {
 public:
  explicit MutateForm1(State& state) : Form1(state, mutateEdition()) {}
};
class PelloricForm1 : public Form1 {
 public:
  explicit PelloricForm1(State& state) : Form1(state, pelloricEdition()) {}
};

}  // namespace mutation
