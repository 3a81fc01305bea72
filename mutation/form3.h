#pragma once
// The chosen mutant strain: the wild-type exon with its pictures, the changed codon marked in red,
// the quiz on the new amino acid and the mutant peptide's charge, and the way back to the plates.
// Made anew for each strain and unloaded when the student goes back.
#include <QLabel>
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

class form3 : public ombrelle::Form {
  Q_OBJECT
 public:
  form3(State& state, const Edition& edition, Form2& plates);

  void Form_Load() override;
  // The strain's changed codon, in red: its result.
  QLabel* changedCodon() const { return Label[state_.mutpos + 10]; }
  void identify_Click();
  void mutate_Click();
  void end_Click();

  ombrelle::Shape* Shape1;
  QLabel* title1;
  QLabel* logo;
  QLabel* Label9;
  QLabel* Label[19] = {};  // Label1 .. Label8 the wild type, Label10 the strain line, Label11 .. Label18 red
  ombrelle::PictureBox* Picture[kCodons + 1] = {};  // Picture1 .. Picture8
  ombrelle::Canvas* Picture10;
  ExonQuiz* quiz;
  QPushButton* identify;
  QPushButton* mutate;
  QPushButton* end;

 private:
  void aminoAcidNamed();
  State& state_;
  const Edition& edition_;
  Form2& plates_;
};

}  // namespace mutation
