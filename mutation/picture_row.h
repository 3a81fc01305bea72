#pragma once
// The row of amino acid picture boxes under the codons of Form1 and form3, as the editions see it.
#include "edition.h"
#include "mutation_state.h"
#include "picture_file.h"

namespace mutation {

class PictureRow : public PictureBoxes {
 public:
  // Boxes 1 to 8 of a form (cell 0 unused).
  explicit PictureRow(ombrelle::PictureBox* const* boxes) : boxes_(boxes) {}

  // A missing or unreadable file leaves the box empty; the exercise goes on without it.
  void loadPicture(int box, const std::string& file) override {
    boxes_[box]->loadPicture(QString::fromStdString(file));
  }
  void revealWithBorder(int box) override {
    boxes_[box]->setBorder(true);
    boxes_[box]->show();
  }

 private:
  ombrelle::PictureBox* const* boxes_;
};

}  // namespace mutation
