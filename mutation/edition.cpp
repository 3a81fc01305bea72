#include "edition.h"

namespace mutation {

std::string pictureFile(const std::string& aminoAcid) { return aminoAcid + ".bmp"; }

namespace {

class PictureEdition : public Edition {
 public:
  std::string_view programName() const override { return "mutate"; }

  void sequencingPictures(State& state, PictureBoxes& boxes) const override {
    // Every codon gets its own load, also where an amino acid repeats.
    for (int c = 1; c <= kCodons; ++c) wildTypePicture(state, c, boxes);
  }
  void wildTypePicture(State& state, int position, PictureBoxes& boxes) const override {
    state.aaname = state.exon[position].aminoAcid;
    state.picfile = pictureFile(state.aaname);
    boxes.loadPicture(position, state.picfile);
  }
  void mutantPicture(const State& state, PictureBoxes& boxes) const override {
    boxes.loadPicture(state.mutpos, pictureFile(state.mutaa));
  }
  void revealMutantPicture(const State& state, PictureBoxes& boxes) const override {
    boxes.revealWithBorder(state.mutpos);
  }
};

// The edition that reads no file: no picture is loaded, picfile stays empty, and the box under
// the changed codon stays hidden and borderless.
class PlainEdition : public Edition {
 public:
  std::string_view programName() const override { return "Pelloric"; }

  void sequencingPictures(State&, PictureBoxes&) const override {}
  void wildTypePicture(State& state, int position, PictureBoxes&) const override {
    state.aaname = state.exon[position].aminoAcid;
  }
  void mutantPicture(const State&, PictureBoxes&) const override {}
  void revealMutantPicture(const State&, PictureBoxes&) const override {}
};

}  // namespace

const Edition& mutateEdition() {
  static const PictureEdition edition;
  return edition;
}

const Edition& pelloricEdition() {
  static const PlainEdition edition;
  return edition;
}

}  // namespace mutation
