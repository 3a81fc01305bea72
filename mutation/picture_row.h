#pragma once
// The row of amino acid picture boxes under the codons of Form1 and form3, as the editions see it.
#include "amino_acids.h"
#include "edition.h"
#include "mutate_program.h"
#include "mutation_state.h"
#include "picture_file.h"

namespace mutation {

// Makes boxes 1 to 8 (cell 0 unused), hidden, each under its codon.
inline void addPictureRow(QWidget* form, ombrelle::PictureBox** boxes) {
  for (int c = 1; c <= kCodons; ++c) {
    boxes[c] = new ombrelle::PictureBox(form);
    boxes[c]->setObjectName(QString("Picture%1").arg(c));
    boxes[c]->setGeometry(8 + (c - 1) * 104, 120, 105, 177);
    boxes[c]->hide();
  }
}

// A box is heard as the amino acid it stands for ("Valine"), in either edition.
inline void nameAminoAcidPicture(ombrelle::PictureBox* box, const std::string& aminoAcid) {
  const std::string_view fullName = aminoAcidFullName(aminoAcid);
  box->setAccessibleName(QString::fromLatin1(fullName.data(), static_cast<qsizetype>(fullName.size())));
}

class PictureRow : public PictureBoxes {
 public:
  // Boxes 1 to 8 of a form (cell 0 unused).
  explicit PictureRow(ombrelle::PictureBox* const* boxes) : boxes_(boxes) {}

  // A file that no folder holds as a picture leaves the box naming it; the exercise goes on.
  void loadPicture(int box, const std::string& file) override {
    boxes_[box]->loadPicture(QString::fromStdString(file), pictureFolders());
  }
  void revealWithBorder(int box) override {
    boxes_[box]->setBorder(true);
    boxes_[box]->show();
  }

 private:
  ombrelle::PictureBox* const* boxes_;
};

}  // namespace mutation
