#pragma once
// The six forms are single windows, as the steps name them: a navigation button shows its target
// (loading it first when it is not loaded) and then unloads the form that holds the button. The
// start-up form owns this and lives for the whole run, so it is never unloaded.
#include <QPointer>

#include "cavolde_state.h"
#include "form.h"

namespace cavolde {

enum class Step { Form2 = 2, Form3, Form4, Form5, Form6 };

class Navigation {
 public:
  explicit Navigation(State& state) : state_(state) {}

  // Shows the step's form, loading it when it is not loaded; returns it.
  ombrelle::Form* show(Step step);
  // Shows the step's form, then unloads `from`.
  void leave(ombrelle::Form& from, Step step);
  // The step's form while it is loaded, else nullptr.
  ombrelle::Form* loaded(Step step) const;

 private:
  ombrelle::Form* make(Step step);
  State& state_;
  QPointer<ombrelle::Form> forms_[7];
};

}  // namespace cavolde
