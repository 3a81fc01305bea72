#pragma once
// What the six forms have in common: the module they work on and the navigation buttons, which
// move between the forms by the navigation table.
#include <QPushButton>

#include "form.h"
#include "navigation.h"
#include "peptide_module.h"
#include "peptide_program.h"

namespace peptide {

class PeptideForm : public ombrelle::Form {
  Q_OBJECT
 public:
  PeptideForm(Module& module, navigation::FormId id, const QString& name, const ombrelle::Furniture& furniture,
              const QString& logoName, const QString& titleName);

  navigation::FormId formId() const { return id_; }

  // The navigation buttons; a form has no button of its own study (nullptr).
  QPushButton* hplc = nullptr;
  QPushButton* cleavage = nullptr;
  QPushButton* amino = nullptr;
  QPushButton* checkseq = nullptr;
  QPushButton* quitbutton = nullptr;

  virtual void hplc_Click() { go(navigation::Button::Hplc); }
  virtual void cleavage_Click() { go(navigation::Button::Cleavage); }
  virtual void amino_Click() { go(navigation::Button::Amino); }
  virtual void checkseq_Click() { go(navigation::Button::Checkseq); }
  virtual void quitbutton_Click();

  // Shows or hides the three study buttons that this form has.
  void showStudies(bool on);

 protected:
  // Tops of the column's buttons in pixels; 0 for a button the form does not have.
  struct Column {
    int hplc;
    int cleavage;
    int amino;
    int checkseq;
  };
  // The navigation buttons, hidden but "END", at the furniture's column.
  void addNavigation(const Column& column);
  // Leaves this form by a navigation button. Do nothing with this form afterwards.
  void go(navigation::Button button);
  // Called before the form is left or the program ends from it: a run under way stops.
  virtual void stopWork() {}
  void closeBox() override;

  Module& module_;
  State& state_;
  FormSet& forms_;

 private:
  navigation::FormId id_;
};

}  // namespace peptide
