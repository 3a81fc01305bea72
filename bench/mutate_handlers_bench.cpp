// mutate's handlers, timed: the exercise is run through from sequencing to a second strain many
// times, offscreen, with the amino acid pictures read from the folder given (by default the one
// beside the mutate executable). Prints the slowest and the median time of each handler and exits
// with 1 when one took longer than 16 ms. Build it in a release build to judge the figure.
//
//   QT_QPA_PLATFORM=offscreen build/bench/mutate_handlers_bench [PICTURE_FOLDER]
#include <QApplication>
#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "amino_acids.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "program.h"
#include "quiz.h"

namespace {

using Steady = std::chrono::steady_clock;
std::map<std::string, std::vector<double>> times;

void timed(const std::string& name, const std::function<void()>& handler) {
  const auto from = Steady::now();
  handler();
  times[name].push_back(std::chrono::duration<double, std::milli>(Steady::now() - from).count());
  QApplication::processEvents();
}

void choose(mutation::ExonQuiz* quiz, const std::string& aminoAcid) {
  quiz->Option[mutation::aminoAcidIndex(aminoAcid) + 1]->click();
}

void chooseCharge(mutation::ExonQuiz* quiz, int charge) {
  for (int n = mutation::kChargeOptionFirst; n <= mutation::kChargeOptionLast; ++n)
    if (mutation::chargeOption(n).value == charge) quiz->Option[n]->click();
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "mutate");
  QDir::setCurrent(argc > 1 ? QString(argv[1]) : QCoreApplication::applicationDirPath() + "/../mutation");
  ombrelle::Program::get().setEndHandler([] {});

  for (int run = 0; run < 40; ++run) {
    mutation::State state;
    auto* form1 = new mutation::Form1(state, mutation::mutateEdition());
    form1->showForm();
    timed("sequence the exon", [&] { form1->selectagene->click(); });
    for (int c = 1; c <= mutation::kCodons; ++c) {
      timed("amino acid option", [&] { choose(form1->quiz, state.exon[c].aminoAcid); });
      timed("OK (Form1)", [&] { form1->quiz->OK->click(); });
    }
    timed("charge option", [&] { chooseCharge(form1->quiz, state.charge); });
    timed("chargeOK", [&] { form1->quiz->chargeOK->click(); });
    timed("screen mutations", [&] { form1->mutate->click(); });
    mutation::Form2* plates = form1->plates();
    timed("blot", [&] { plates->blot->click(); });
    for (int k : {1, 2}) {
      timed("colony click", [&] { plates->Picture_Click(k); });
      timed("sequence the exon in this colony", [&] { plates->sequence->click(); });
      mutation::form3* strain = plates->strainForm();
      timed("identify", [&] { strain->identify->click(); });
      choose(strain->quiz, state.mutaa);
      timed("OK (form3)", [&] { strain->quiz->OK->click(); });
      chooseCharge(strain->quiz, state.charge);
      timed("chargeOK", [&] { strain->quiz->chargeOK->click(); });
      timed("select another mutant strain", [&] { strain->mutate->click(); });
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
  }

  bool slow = false;
  std::printf("%-36s %10s %10s\n", "handler", "median ms", "max ms");
  for (auto& [name, list] : times) {
    std::sort(list.begin(), list.end());
    std::printf("%-36s %10.2f %10.2f\n", name.c_str(), list[list.size() / 2], list.back());
    slow = slow || list.back() > 16;
  }
  return slow ? 1 : 0;
}
