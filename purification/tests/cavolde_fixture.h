#pragma once
// A run of Cavolde for widget tests: a known enzyme (molecular mass 115 k of three equal subunits,
// precipitating at 50 per cent, pI 5.3, leaving the affinity column in fraction 12), the start-up
// form loaded and shown, and the step forms reached through their own buttons.
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPushButton>

#include "cavolde_state.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "program_fixture.h"

namespace cavolde {

class CavoldeRun : public ombrelle::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // mrnative 115, pattern 4, pptsat 50, amso4yield 90, supprot 18600, supact 10000, amso4vol 112,
    // pI 5.3, ionxyield 75, ionxfactor 150, affyield 90, afffactor 15, afffraction 12.
    for (double r : {0.5, 0.5, 0.5, 0.75, 0.2, 0.34, 0.5, 0.325, 0.5, 0.5, 0.5, 0.5, 0.32}) random->push(r);
    form1 = new Form1(state);
    form1->showForm();
  }

  // Lets the forms that navigation unloaded go, as the event loop would.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  template <class F>
  F* loaded(Step step) {
    return dynamic_cast<F*>(form1->navigation().loaded(step));
  }

  Form2* openForm2() {
    form1->amso4->click();
    return loaded<Form2>(Step::Form2);
  }
  // A fraction from 40 to 60 per cent: it holds the enzyme.
  Form3* throughFractionation() {
    Form2* f2 = openForm2();
    f2->Option[5]->click();
    f2->Option[14]->click();
    f2->Command1->click();
    f2->ionx->click();
    settle();
    return loaded<Form3>(Step::Form3);
  }
  // pH 6.0, above the pI.
  Form4* throughIonExchange() {
    Form3* f3 = throughFractionation();
    f3->Option[9]->click();
    f3->OK->click();
    f3->usethis->click();
    f3->affinity->click();
    settle();
    return loaded<Form4>(Step::Form4);
  }
  Form5* throughAffinity() {
    Form4* f4 = throughIonExchange();
    f4->Command1->click();
    f4->gelfilt->click();
    settle();
    return loaded<Form5>(Step::Form5);
  }
  Form6* throughGelFiltration() {
    Form5* f5 = throughAffinity();
    f5->Command2->click();
    f5->sdspage->click();
    settle();
    return loaded<Form6>(Step::Form6);
  }

  // Whether any pixel of the canvas's drawing in the rectangle has the colour.
  static bool anyPixel(const ombrelle::Canvas* canvas, QRect area, QColor colour) {
    const QImage& image = canvas->image();
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (image.valid(x, y) && QColor(image.pixel(x, y)) == colour) return true;
      }
    }
    return false;
  }

  // The column buttons a student can see on the form, by name.
  static std::vector<std::string> shownButtons(QWidget* form) {
    std::vector<std::string> names;
    for (QPushButton* b : form->findChildren<QPushButton*>()) {
      if (b->isVisibleTo(form)) names.push_back(b->objectName().toStdString());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  State state;
  Form1* form1 = nullptr;
};

}  // namespace cavolde
