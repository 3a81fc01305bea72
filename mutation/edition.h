#pragma once
// The two editions of the exercise. mutate reads a picture of each amino acid from its working
// folder or, failing that, from beside itself; Pelloric reads no file. They differ in three
// handlers only: the pictures of sequencing (Form1), the pictures of form3's Load, and the reveal
// of the mutant's picture on form3. Each program is built with one of these objects; everything
// else is the same code.
#include <string>
#include <string_view>

#include "mutation_state.h"

namespace mutation {

// A form's row of picture boxes under the codons, 1 to 8, as the editions use them.
class PictureBoxes {
 public:
  virtual ~PictureBoxes() = default;
  // Reads the picture file of this name into box n; a missing or unreadable file leaves the box
  // without a picture, naming the file.
  virtual void loadPicture(int box, const std::string& file) = 0;
  // Gives box n a fixed single border and shows it.
  virtual void revealWithBorder(int box) = 0;
};

class Edition {
 public:
  virtual ~Edition() = default;
  // The deliverable's own name ("mutate", "Pelloric").
  virtual std::string_view programName() const = 0;

  // Sequencing: the picture of each codon's amino acid into the (hidden) box under it.
  virtual void sequencingPictures(State& state, PictureBoxes& boxes) const = 0;
  // form3's Load: position k's wild-type residue, and its picture.
  virtual void wildTypePicture(State& state, int position, PictureBoxes& boxes) const = 0;
  // form3's Load: the mutant amino acid's picture into the hidden box of the changed codon.
  virtual void mutantPicture(const State& state, PictureBoxes& boxes) const = 0;
  // form3's OK after the new amino acid is named: the picture of the changed codon is shown.
  virtual void revealMutantPicture(const State& state, PictureBoxes& boxes) const = 0;
};

// The file of an amino acid's picture: its three-letter name and ".bmp".
std::string pictureFile(const std::string& aminoAcid);

const Edition& mutateEdition();
const Edition& pelloricEdition();

}  // namespace mutation
