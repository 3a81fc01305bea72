#pragma once
// A fresh run of Peptide for a form test: the module, the forms as the student reaches them, and
// clicks that refuse a control the student could not see.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <array>
#include <string>

#include "peptide.h"
#include "peptide_form.h"
#include "peptide_module.h"
#include "program_fixture.h"

namespace peptide::testing {

class PeptideFormTest : public ombrelle::testing::ProgramFixture {
 protected:
  // The draw that floor(15 r) + 1 turns into amino acid n.
  static double drawFor(int n) { return (n - 1 + 0.5) / 15.0; }

  // Scripts the draws of a new peptide whose residues need no redraw.
  void scriptPeptide(const std::array<int, 8>& residues) {
    for (int n : residues) random->push(drawFor(n));
  }
  // A current peptide, as if made or taken up earlier in the run.
  void givePeptide(const std::array<int, 8>& residues) {
    for (int i = 0; i < 8; ++i) module.state.seq[i + 1] = residues[i];
    deriveSitesAndCounts(module.state);
  }
  static constexpr std::array<int, 8> kWorked{kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal};

  template <class F>
  F* show(navigation::FormId id) {
    return static_cast<F*>(module.forms.show(id));
  }
  template <class F>
  F* loaded(navigation::FormId id) {
    return static_cast<F*>(module.forms.loaded(id));
  }

  // A click of a control the student can see and use.
  void press(QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->window()->isVisible()) << b->window()->objectName().toStdString() << " is not on screen";
    ASSERT_TRUE(b->isVisibleTo(b->window())) << b->objectName().toStdString() << " is not shown";
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    b->click();
  }
  // Unloaded forms go once the handler that unloaded them has returned.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  static std::string text(const QWidget* w);

  Module module;
};

inline std::string PeptideFormTest::text(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
  return {};
}

}  // namespace peptide::testing
