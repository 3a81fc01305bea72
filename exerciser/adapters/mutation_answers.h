#pragma once
// What a student who knows the genetic code chooses on the forms that mutate and Pelloric share:
// the next step, the amino acid that the asked codon codes for and the OK that follows it, and the
// peptide's net charge counted from its codons. Without it a random student never names eight
// codons right in a row, and never reaches the plates.
#include <QWidget>
#include <string>

#include "../../mutation/amino_acids.h"
#include "../../mutation/form1.h"
#include "../../mutation/form2.h"
#include "../../mutation/form3.h"
#include "../../mutation/genetic_code.h"
#include "../../mutation/mutation_state.h"
#include "../../mutation/quiz.h"
#include "start_program.h"

namespace exerciser {

// The answer of the open quiz: a name asked about `codon`, or the charge of the peptide that
// `codons` (1..8) code for; then `next`, the step a right charge brings.
inline QWidget* mutationQuizAnswer(const mutation::State& state, mutation::ExonQuiz& quiz, const std::string& codon,
                                   const std::string (&codons)[mutation::kCodons + 1], QWidget* next) {
  using namespace mutation;
  if (quiz.Frame1->isVisible()) {
    // OK shows only once the right name is chosen.
    if (quiz.OK->isVisible()) return quiz.OK;
    const std::string name = geneticcode(codon);
    for (int n = kAminoOptionFirst; n <= kAminoOptionLast; ++n)
      if (aminoOptionCaption(n) == name) return quiz.Option[n];
    return nullptr;
  }
  if (quiz.Frame2->isVisible()) {
    int charge = 0;
    for (int c = 1; c <= kCodons; ++c) charge += residueCharge(geneticcode(codons[c]));
    if (quiz.chargeOK->isVisible() && state.chargeguess == charge) return quiz.chargeOK;
    for (int n = kChargeOptionFirst; n <= kChargeOptionLast; ++n)
      if (chargeOption(n).value == charge) return quiz.Option[n];
    return nullptr;
  }
  return next->isVisible() ? next : nullptr;
}

inline QWidget* mutationAnswer(const mutation::State& state, QWidget* window) {
  using namespace mutation;
  std::string codons[kCodons + 1];
  for (int c = 1; c <= kCodons; ++c) codons[c] = state.exon[c].codon;
  if (auto* form = qobject_cast<Form1*>(window)) {
    if (form->selectagene->isVisible()) return form->selectagene;
    const int asked = state.codonno >= 1 && state.codonno <= kCodons ? state.codonno : 1;
    return mutationQuizAnswer(state, *form->quiz, codons[asked], codons, form->mutate);
  }
  if (auto* form = qobject_cast<Form2*>(window)) {
    if (form->blot->isVisible()) return form->blot;
    if (form->sequence->isVisible()) return form->sequence;
    // A colony not chosen yet, one that grew less on minimal medium first: its strain is the one
    // worth sequencing.
    QWidget* any = nullptr;
    for (int k = 1; k <= kStrains; ++k) {
      if (!form->colony[k]->isVisible()) continue;
      if (state.mutants[k].activity < 1) return form->colony[k];
      if (!any) any = form->colony[k];
    }
    return any;
  }
  if (auto* form = qobject_cast<form3*>(window)) {
    if (form->identify->isVisible()) return form->identify;
    if (state.mutpos >= 1 && state.mutpos <= kCodons) codons[state.mutpos] = state.mutcodon;
    return mutationQuizAnswer(state, *form->quiz, state.mutcodon, codons, form->mutate);
  }
  return nullptr;
}

// The adapter's knownAnswer for the program whose start-up form is StartForm.
template <class StartForm>
QWidget* mutationAnswerOf(void* started, QWidget* window) {
  auto* program = static_cast<ombrelle::StartedProgramOf<mutation::State, StartForm>*>(
      static_cast<ombrelle::StartedProgram*>(started));
  return program ? mutationAnswer(program->state(), window) : nullptr;
}

}  // namespace exerciser
