/*
 * Builds the SDS-PAGE form, the last step. Besides End it has only a run button, a gel canvas with
 * two labels, and a box for the marker list. The run handler gets the origin line, the marker
 * bands, the sample bands and the list from sds_gel::electrophoresis, shows the gel, its labels
 * and the list, and draws the bands. With no step buttons on this form, the Navigation it is given
 * is not kept.
 */
#include "form6.h"

#include "cavolde_program.h"
#include "drawing.h"
#include "program.h"
#include "sds_gel.h"

namespace cavolde {

using ombrelle::Program;
namespace colour = ombrelle::colour;

Form6::Form6(State& state, Navigation&) : Form("Form6", furniture(), "logo", {"Label1"}), state_(state) {
  ombrelle::setFontOf(this, "MS Sans Serif", 9.75, true);
  logo = furnished().logo;
  Label1 = furnished().titles[0];

  Label4 = addLabel("Label4", "SDS-PAGE electrophoresis", {8, 8, 377, 33});
  ombrelle::markReadable(Label4);  // the heading, read first as the form opens
  Command2 = runButton(*this, "Command2", "start the electrophoresis");
  connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);

  gel = addCanvas("gel", "SDS gel", {392, 24, 312, 730});
  setSunkenBorder(gel);
  // Pixel units match the band geometry from sds_gel, whose origin line spans x 0 to 312, the
  // width of this canvas.
  gel->usePixels();
  gel->setDrawWidth(2);
  gel->setForeColor(colour::lightGrey);
  gel->hide();
  // The run of spaces sets the gap between the two lane headings within a single label.
  Label3 = addChartLabel(*this, gel, "Label3", "Mr standards" + QString(23, ' ') + "sample", {24, 48, 241, 25},
                         colour::blue, Qt::AlignLeft);
  Label2 = addChartLabel(*this, gel, "Label2", "origin", {120, 72, 65, 17}, QColor(128, 128, 128), Qt::AlignHCenter);
  gel->showsResult({Label3, Label2});

  Picture1 = addCanvas("Picture1", "markers", {16, 304, 369, 65});
  Picture1->setBorder(false);
  Picture1->setForeColor(colour::blue);
  Picture1->cls();
  Picture1->hide();

  end = endButton(*this);
  connect(end, &QPushButton::clicked, this, &Form6::end_Click);
}

void Form6::Command2_Click() {
  const sds_gel::Gel run = sds_gel::electrophoresis(state_);
  gel->show();
  gel->draw(run.origin);
  Label2->show();
  Label3->show();
  Command2->hide();
  ombrelle::printInto(*Picture1, run.markerList);
  Picture1->show();
  // Both sets of bands are drawn after the origin line.
  gel->draw(run.markerBands);
  gel->draw(run.sampleBands);
}

void Form6::end_Click() { Program::get().end(); }

}  // namespace cavolde
