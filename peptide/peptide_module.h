#pragma once
// Everything a run of Peptide shares: the module state and which of the six forms are loaded. A
// form is not loaded, loaded and hidden, or shown; a form made again while the student is away
// keeps, hidden, what was changed on it until it is shown.
#include <QPointer>
#include <array>

#include "navigation.h"
#include "peptide_state.h"

namespace peptide {

class PeptideForm;
struct Module;

class FormSet {
 public:
  explicit FormSet(Module& module) : module_(module) {}
  FormSet(const FormSet&) = delete;
  FormSet& operator=(const FormSet&) = delete;

  // The loaded form, or nullptr.
  PeptideForm* loaded(navigation::FormId id) const;
  // The form, made and loaded (hidden) when it was not loaded.
  PeptideForm* load(navigation::FormId id);
  // The form, loaded if need be, shown maximised in front of the others.
  PeptideForm* show(navigation::FormId id);
  // Discards the form's window and the state of its controls; a later visit loads it afresh.
  void unload(navigation::FormId id);
  // A form just made (each form registers itself, the start-up form included).
  void adopt(navigation::FormId id, PeptideForm* form);

 private:
  PeptideForm* make(navigation::FormId id);
  Module& module_;
  std::array<QPointer<PeptideForm>, 7> forms_;  // by FormId; 0 unused
};

struct Module {
  Module() = default;
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  State state;
  FormSet forms{*this};
};

}  // namespace peptide
