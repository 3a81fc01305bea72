#pragma once
// What differs between the programs that use the person form: the captions and titles, the
// Load handler, the summary after the weight, the refusal messages, "Study this person" and the
// study buttons, and the print button. A program gives the form one of these; everything else
// (the pickers, the checks, choosing another person, the converter) is the form's own.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "form.h"

namespace profile {

class PersonForm;

enum class PersonCheck { Age, Height, Weight };

struct StudyButton {
  QString name;     // the control's name, e.g. "Command6"
  QString caption;  // "Energy diary"
};

// The caption and the two title labels under the logo, shared with the unit converter.
struct FormLook {
  QString caption;
  QString title1;  // "Ombrelle", red
  QString title2;  // the subject, blue
  QString title2Name = "Label1";
  // The unit converter's caption where it is not the person form's.
  QString converterCaption = QString();
};

// The window furniture of every form of a program built on the person form: its caption, the logo
// at (848, 8), the two titles under it and the button column.
ombrelle::Furniture furniture(const FormLook& look);

class PersonVariant {
 public:
  virtual ~PersonVariant() = default;

  virtual FormLook look() const = 0;
  // Once the form is built: places or hides the controls that this program's design has elsewhere.
  virtual void arrange(PersonForm& form) { (void)form; }
  // The study buttons, top to bottom, hidden until "Study this person" shows them.
  virtual std::vector<StudyButton> studyButtons() const = 0;
  // Whether the button column carries "Print the results and end" (Command3).
  virtual bool hasPrintButton() const { return true; }
  // The line the message panel shows when a check refuses the value.
  virtual std::string refusal(PersonCheck check) const = 0;

  // The form's Load handler.
  virtual void load(PersonForm& form) = 0;
  // What the summary box shows after the height's OK button, accepted or not: by default the
  // line with the age and height at the top of the box.
  virtual void heightSummary(PersonForm& form);
  // What the summary box shows after the weight's OK button, accepted or not.
  virtual void weightSummary(PersonForm& form) = 0;
  // "Study this person": works out what the studies need, then shows the study buttons.
  virtual void studythis(PersonForm& form) = 0;
  // A study button's Click, by its position in studyButtons().
  virtual void study(PersonForm& form, size_t index) = 0;
  // "Print the results and end" (Command3).
  virtual void print(PersonForm& form) { (void)form; }
};

}  // namespace profile
