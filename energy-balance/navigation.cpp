#include "navigation.h"

namespace quorvel {

void navigate(ombrelle::Form& from, ombrelle::Form* target) {
  target->setAttribute(Qt::WA_DeleteOnClose, false);
  target->showForm();
  from.hide();
  // Deferred: the button whose handler called this is still on the call stack.
  from.deleteLater();
}

}  // namespace quorvel
