/*
 * Keeps the module's six forms in guarded pointers indexed by FormId, and makes a form only when
 * none is loaded. load and show reuse a loaded form. unload empties the slot before calling the
 * form's unload, so any lookup made while the form goes away finds nothing.
 */
#include "peptide_module.h"

#include "form.h"
#include "pept1.h"
#include "pept2.h"
#include "pept3.h"
#include "pept4.h"
#include "pept5.h"
#include "pept6.h"

namespace peptide {

using navigation::FormId;

// QPointer::data yields nullptr once the form object has been destroyed, so a deleted form reads
// as not loaded.
PeptideForm* FormSet::loaded(FormId id) const { return forms_[static_cast<int>(id)].data(); }

PeptideForm* FormSet::make(FormId id) {
  switch (id) {
    case FormId::Pept1:
      return new pept1(module_);
    case FormId::Pept2:
      return new pept2(module_);
    case FormId::Pept3:
      return new pept3(module_);
    case FormId::Pept4:
      return new pept4(module_);
    case FormId::Pept5:
      return new pept5(module_);
    case FormId::Pept6:
      return new pept6(module_);
  }
  // Reached only for an id that no case names, such as the unused slot 0.
  return nullptr;
}

PeptideForm* FormSet::load(FormId id) {
  PeptideForm* form = loaded(id);
  // The constructor of the made form registers it through adopt, so its slot is filled without a
  // store here.
  if (!form) form = make(id);
  form->load();
  return form;
}

PeptideForm* FormSet::show(FormId id) {
  PeptideForm* form = load(id);
  form->showForm();
  return form;
}

void FormSet::unload(FormId id) {
  QPointer<PeptideForm>& slot = forms_[static_cast<int>(id)];
  if (PeptideForm* form = slot.data()) {
    slot = nullptr;
    form->unload();
  }
}

// Replaces whatever the slot held; the QPointer only watches the form and does not own it.
void FormSet::adopt(FormId id, PeptideForm* form) { forms_[static_cast<int>(id)] = form; }

}  // namespace peptide
