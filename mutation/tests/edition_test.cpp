/*
 * Runs the whole exercise under both editions with the same scripted draws, then compares what
 * each leaves in the state and which pictures it loads. RecordingBoxes takes the place of the
 * form's picture boxes and logs each load and reveal. outcome flattens the state into one string,
 * so whole runs can be compared with a single equality.
 */
#include "edition.h"

#include <gtest/gtest.h>

#include <sstream>

#include "exon_fixture.h"
#include "plates.h"
#include "screening.h"
#include "sequencing.h"
#include "strain.h"

using namespace mutation;
using namespace mutation::testing;

namespace {

class RecordingBoxes : public PictureBoxes {
 public:
  void loadPicture(int box, const std::string& file) override { log.push_back("load " + std::to_string(box) + " " + file); }
  void revealWithBorder(int box) override { log.push_back("reveal " + std::to_string(box)); }
  std::vector<std::string> log;
};

// Everything a run leaves in the module state that the student's answers are judged by.
std::string outcome(const State& s) {
  std::ostringstream out;
  for (int c = 1; c <= kCodons; ++c) out << s.exon[c].codon << "=" << s.exon[c].aminoAcid << " ";
  out << "| charge " << s.charge << " | ";
  for (int k = 1; k <= kStrains; ++k) {
    const Strain& m = s.mutants[k];
    out << m.codon << "." << m.position << " " << m.codonText << " " << m.aminoAcid << " " << m.activity << "; ";
  }
  out << "| " << s.mutpos << " " << s.mutcodon << " " << s.mutaa << " " << s.aaname << " " << s.codonno;
  return out.str();
}

struct ExerciseRun {
  std::vector<std::string> outcomes;  // after sequencing, screening, and each chosen strain
  std::vector<std::string> form1Pictures;
  std::vector<std::string> form3Pictures;
  std::string places;
  std::string picfile;
};

// The exercise as the forms drive it, with the same 64 draws for either edition.
ExerciseRun runExercise(const Edition& edition) {
  ombrelle::Random random;  // unseeded: the same sequence each time (sequencing's seeding aside)
  ombrelle::ScriptedRandom scripted;
  // Copying the uniforms into a ScriptedRandom lets both editions consume identical numbers. The
  // 64 draws cover 24 for sequencing, 20 for screening and 20 for placing colonies.
  for (int i = 0; i < 64; ++i) scripted.push(random.uniform());

  ExerciseRun run;
  State state;
  RecordingBoxes form1;
  sequenceExon(state, scripted);
  edition.sequencingPictures(state, form1);
  run.outcomes.push_back(outcome(state));
  run.form1Pictures = form1.log;

  screenMutations(state, scripted);
  run.outcomes.push_back(outcome(state));
  for (const Place& p : placeColonies(scripted)) run.places += std::to_string(p.left) + "," + std::to_string(p.top) + " ";

  // Each colony loads into fresh boxes but the same State, so each outcome shows what loadStrain
  // and the reveal leave on top of the previous strain's values.
  for (int colony : {4, 10, 1}) {
    RecordingBoxes form3;
    state.colonyno = colony;
    loadStrain(state, edition, form3);
    edition.revealMutantPicture(state, form3);
    run.outcomes.push_back(outcome(state));
    run.form3Pictures.insert(run.form3Pictures.end(), form3.log.begin(), form3.log.end());
  }
  run.picfile = state.picfile;
  return run;
}

TEST(Editions, GiveTheSameExonStrainsAndChargesForTheSameDraws) {
  const ExerciseRun mutate = runExercise(mutateEdition());
  const ExerciseRun pelloric = runExercise(pelloricEdition());
  EXPECT_EQ(mutate.outcomes, pelloric.outcomes);
  EXPECT_EQ(mutate.places, pelloric.places);
}

TEST(Editions, OnlyMutateReadsPictures) {
  const ExerciseRun mutate = runExercise(mutateEdition());
  const ExerciseRun pelloric = runExercise(pelloricEdition());
  EXPECT_TRUE(pelloric.form1Pictures.empty());
  EXPECT_TRUE(pelloric.form3Pictures.empty());
  EXPECT_EQ(pelloric.picfile, "") << "Pelloric never writes picfile";

  ASSERT_EQ(mutate.form1Pictures.size(), 8u) << "one load per codon, repeats included";
  EXPECT_EQ(mutate.form3Pictures.size(), 3u * 10u) << "eight wild-type pictures, the mutant's, the reveal";
  EXPECT_EQ(mutateEdition().programName(), "mutate");
  EXPECT_EQ(pelloricEdition().programName(), "Pelloric");
}

TEST(Editions, MutateLoadsEachCodonsPictureByItsName) {
  State state = exonOf({"GCU", "GCU", "GAU", "UGG", "AUG", "ACU", "GUU", "CAU"});
  ombrelle::ScriptedRandom random;
  for (int k = 1; k <= kStrains; ++k) {
    // drawFor(3, 8) = 2.5 / 8 picks codon 3 and drawFor(2, 3) = 1.5 / 3 picks position 2. Every
    // strain therefore mutates the A of GAU.
    random.push(drawFor(3, kCodons));
    random.push(drawFor(2, 3));  // GAU -> GCU: Asp becomes Ala
  }
  screenMutations(state, random);
  RecordingBoxes form1;
  mutateEdition().sequencingPictures(state, form1);
  EXPECT_EQ(form1.log, (std::vector<std::string>{"load 1 Ala.bmp", "load 2 Ala.bmp", "load 3 Asp.bmp", "load 4 Trp.bmp",
                                                 "load 5 Met.bmp", "load 6 Thr.bmp", "load 7 Val.bmp",
                                                 "load 8 His.bmp"}));
  // After sequencingPictures, picfile holds the last file loaded, which is codon 8's.
  EXPECT_EQ(state.picfile, "His.bmp");

  RecordingBoxes form3;
  state.colonyno = 2;
  loadStrain(state, mutateEdition(), form3);
  mutateEdition().revealMutantPicture(state, form3);
  // Entries 0 to 7 are the eight wild-type loads, 8 is the mutant's load and 9 is the reveal. This
  // follows loadStrain's order (wild-type pictures, then the mutant picture) followed by
  // revealMutantPicture.
  ASSERT_EQ(form3.log.size(), 10u);
  EXPECT_EQ(form3.log[2], "load 3 Asp.bmp");
  EXPECT_EQ(form3.log[8], "load 3 Ala.bmp") << "the mutant's picture replaces the wild type's";
  EXPECT_EQ(form3.log[9], "reveal 3");
  EXPECT_EQ(state.picfile, "His.bmp") << "picfile names the last wild-type picture";
}

}  // namespace
