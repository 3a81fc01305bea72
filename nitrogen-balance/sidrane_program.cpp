/*
 * Sets out Sidrane's look: the person form's captions and titles, the study forms' caption, logo,
 * titles and button column, and a results frame whose only setting is the printout.
 */
#include "sidrane_program.h"

#include "sidrane_printout.h"

namespace sidrane {

namespace colour = ombrelle::colour;

profile::FormLook personLook() {
  profile::FormLook look;
  look.caption = "Ombrelle:  Nitrogen balance.";
  look.title1 = "Ombrelle";
  look.title2 = "Nitrogen balance and protein requirements";
  look.title2Name = "Label3";
  look.converterCaption = "Ombrelle:  Nitrogen balance";
  return look;
}

ombrelle::Furniture studyFurniture() {
  ombrelle::Furniture f;
  f.caption = "Kestrany: Nitrogen balance.";
  f.logo = {848, 8};
  // These title boxes, and the column left of 792 with width 225 below, are the same ones
  // SidranePerson::arrange gives the person form, so both kinds of form place them alike.
  f.titles = {{"Ombrelle", {832, 112, 177, 65}, colour::red, Qt::AlignRight},
              {"Nitrogen balance and protein requirements", {800, 184, 209, 97}, colour::blue, Qt::AlignRight}};
  f.columnLeft = 792;
  f.columnWidth = 225;
  return f;
}

ombrelle::ResultsFrame sidraneResults() {
  ombrelle::ResultsFrame frame;
  frame.printout = sidranePrintout();
  return frame;
}

}  // namespace sidrane
