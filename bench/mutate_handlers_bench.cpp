// mutate's handlers, timed: the exercise is run through from sequencing to a second strain many
// times, offscreen, with the amino acid pictures read from the folder given (by default the one
// beside the mutate executable). Prints the median and the slowest time of each handler and exits
// with 1 when one took longer than 16 ms. Build it in a release build to judge the figure.
//
//   QT_QPA_PLATFORM=offscreen build/bench/mutate_handlers_bench [PICTURE_FOLDER]
#include <QDir>
#include <string>

#include "amino_acids.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "handler_timing.h"
#include "quiz.h"

namespace {

void choose(mutation::ExonQuiz* quiz, const std::string& aminoAcid) {
  quiz->Option[mutation::aminoAcidIndex(aminoAcid) + 1]->click();
}

void chooseCharge(mutation::ExonQuiz* quiz, int charge) {
  for (int n = mutation::kChargeOptionFirst; n <= mutation::kChargeOptionLast; ++n)
    if (mutation::chargeOption(n).value == charge) quiz->Option[n]->click();
}

}  // namespace

int main(int argc, char** argv) {
  bench::HandlerTiming timing(argc, argv, "mutate");
  QDir::setCurrent(argc > 1 ? QString(argv[1]) : QCoreApplication::applicationDirPath() + "/../mutation");

  for (int run = 0; run < 40; ++run) {
    mutation::State state;
    auto* form1 = new mutation::Form1(state, mutation::mutateEdition());
    form1->showForm();
    timing.timed("sequence the exon", [&] { form1->selectagene->click(); });
    for (int c = 1; c <= mutation::kCodons; ++c) {
      timing.timed("amino acid option", [&] { choose(form1->quiz, state.exon[c].aminoAcid); });
      timing.timed("OK (Form1)", [&] { form1->quiz->OK->click(); });
    }
    timing.timed("charge option", [&] { chooseCharge(form1->quiz, state.charge); });
    timing.timed("chargeOK", [&] { form1->quiz->chargeOK->click(); });
    timing.timed("screen mutations", [&] { form1->mutate->click(); });
    mutation::Form2* plates = form1->plates();
    timing.timed("blot", [&] { plates->blot->click(); });
    for (int k : {1, 2}) {
      timing.timed("colony click", [&] { plates->Picture_Click(k); });
      timing.timed("sequence the exon in this colony", [&] { plates->sequence->click(); });
      mutation::form3* strain = plates->strainForm();
      timing.timed("identify", [&] { strain->identify->click(); });
      choose(strain->quiz, state.mutaa);
      timing.timed("OK (form3)", [&] { strain->quiz->OK->click(); });
      chooseCharge(strain->quiz, state.charge);
      timing.timed("chargeOK", [&] { strain->quiz->chargeOK->click(); });
      timing.timed("select another mutant strain", [&] { strain->mutate->click(); });
    }
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
  }

  return timing.report();
}
