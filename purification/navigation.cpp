/*
 * Keeps at most one loaded form per step in QPointer slots indexed by the step's value, so a slot
 * empties itself once its form is destroyed. show reuses or creates the form; leave shows the
 * target before it drops and unloads the source.
 */
#include "navigation.h"

#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"

namespace cavolde {

ombrelle::Form* Navigation::make(Step step) {
  switch (step) {
    case Step::Form2: return new Form2(state_, *this);
    case Step::Form3: return new Form3(state_, *this);
    case Step::Form4: return new Form4(state_, *this);
    case Step::Form5: return new Form5(state_, *this);
    case Step::Form6: return new Form6(state_, *this);
  }
  return nullptr;
}

ombrelle::Form* Navigation::show(Step step) {
  QPointer<ombrelle::Form>& slot = forms_[static_cast<int>(step)];
  if (!slot) slot = make(step);
  slot->showForm();
  return slot;
}

void Navigation::leave(ombrelle::Form& from, Step step) {
  show(step);
  // Forget the form now: it is deleted only once the clicked button's handler has returned.
  for (QPointer<ombrelle::Form>& slot : forms_) {
    if (slot == &from) slot = nullptr;
  }
  from.unload();
}

ombrelle::Form* Navigation::loaded(Step step) const { return forms_[static_cast<int>(step)]; }

}  // namespace cavolde
