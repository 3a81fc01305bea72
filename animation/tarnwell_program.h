#pragma once
// What Tarnwell states about its window; common/ does the rest.
#include "form.h"

namespace tarnwell {

// The caption names the subject only; the logo box stands at the top right, above the trace box.
inline ombrelle::Furniture furniture() {
  ombrelle::Furniture f;
  f.caption = "Electron transport and oxidative phosphorylation";
  f.logo = {848, 8};
  return f;
}

}  // namespace tarnwell
