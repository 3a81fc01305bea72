// Stand-ins for the study forms that are not part of this build yet: a study button then opens a
// plain form that says so and leads back to the person form, so no button ever leads nowhere.
#include <QLabel>
#include <QPushButton>

#include "form.h"
#include "quorvel_person.h"
#include "quorvel_printout.h"
#include "study_forms.h"

namespace quorvel {

namespace {

class PlaceholderForm : public ombrelle::Form {
 public:
  PlaceholderForm(QuorvelState& state, const QString& name, const QString& study) : Form(name, quorvelLook().caption) {
    ombrelle::setFontOf(this, "MS Sans Serif", 9.75, true);
    const profile::FormLook look = quorvelLook();
    addLogo("logo", {848, 8});
    addTitle("Label4", look.title1, {824, 112, 192, 60}, ombrelle::colour::red, Qt::AlignRight);
    addTitle("Label1", look.title2, {824, 176, 192, 136}, ombrelle::colour::blue, Qt::AlignRight);
    QLabel* note = addLabel("notready", QString("The study \"%1\" is not part of this version of the program.").arg(study),
                            {32, 64, 700, 60});
    ombrelle::setFontOf(note, "MS Sans Serif", 12, true);
    QPushButton* back = addButton("goactivity", "Choose a person to study", {784, 400, 225, 25});
    QPushButton* yesprint = addButton("yesprint", "Print the results and end", {784, 680, 225, 25});
    QPushButton* endit = addButton("endit", "End without printing", {784, 712, 225, 25});
    connect(back, &QPushButton::clicked, this, [this, &state] { navigate(*this, makePerson(state)); });
    connect(yesprint, &QPushButton::clicked, this, [] { printResultsAndEnd(); });
    connect(endit, &QPushButton::clicked, this, [] { endWithoutPrinting(); });
  }
};

}  // namespace

#ifndef QUORVEL_HAS_ACTIVIT
ombrelle::Form* makeActivit(QuorvelState& state) { return new PlaceholderForm(state, "Activit", "Energy diary"); }
#endif
#ifndef QUORVEL_HAS_VARYEN
ombrelle::Form* makeVaryen(QuorvelState& state) { return new PlaceholderForm(state, "varyen", "Vary food intake"); }
#endif
#ifndef QUORVEL_HAS_EXERCISE
ombrelle::Form* makeExercise(QuorvelState& state) {
  return new PlaceholderForm(state, "exercise", "Exercise on a treadmill");
}
#endif

}  // namespace quorvel
