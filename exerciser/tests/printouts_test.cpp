// The printout of every program that prints, in its own style, with the longest lines its results
// file really holds and a long student name: on an A4 PDF sheet, every line stands between equal
// margins, whole where the size allows, and otherwise going on below at the tab column.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brennick_program.h"
#include "enzyme_program.h"
#include "mondrit_results.h"
#include "printed_lines.h"
#include "printout.h"
#include "printout_pages.h"
#include "quorvel_printout.h"
#include "sidrane_printout.h"
#include "urea1.h"

namespace {

using Print = std::function<bool(const std::vector<std::string>&, const std::string&, ombrelle::PageSink&)>;

Print byStyle(const ombrelle::PrintoutStyle& style) {
  return [style](const std::vector<std::string>& lines, const std::string& name, ombrelle::PageSink& sink) {
    return ombrelle::printResults(style, lines, name, sink);
  };
}

Print brennickPrintout() {
  return [](const std::vector<std::string>& lines, const std::string& name, ombrelle::PageSink& sink) {
    return brennick::printout::printPages(brennick::printout::pages(lines, name), sink,
                                          brennick::resultsFrame().printout.fontName);
  };
}

// A long name: its page line in the banner is the widest line of every printout here but the one
// too long for any size.
const std::string kLongName = "Maximiliana Wilhelmina Featherstonehaugh-Cholmondeley of Llanfairpwllgwyngyll";

// A name of 5,000 characters, in words: far more rows than a banner has above Brennick's grid.
std::string nameOfFiveThousandCharacters() {
  std::string name;
  while (name.size() + kLongName.size() + 1 <= 5000) name += (name.empty() ? "" : " ") + kLongName;
  return name + " " + std::string(5000 - name.size() - 1, 'x');
}

struct ProgramCase {
  const char* program;
  Print print;
  int tabColumn;                    // where every line of the printout starts
  std::vector<std::string> lines;   // the results file: its longest lines
  bool smallest;                    // set at the smallest size
  int continued;                    // lines that go on below themselves
  std::string name = kLongName;     // the student's
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.program; }

// A line of a figure written out in hundreds of digits: too long for any size.
std::string ureaTinyLevels() {
  const std::string zeros(320, '0');
  return "        Orn = 0           Orn = 0." + zeros + "249997216795671 mmol /L Orn = 0." + zeros +
         "499994433591342 mmol /L  Orn =1e-320mmol /L ";
}

std::vector<std::string> brennickRun() {
  std::vector<std::string> run = {"Expt 40     Incubation of mitochondria with succinate and 1000 nmol ADP",
                                  "with potassium cyanide and no dinitrophenol"};
  for (int i = 0; i < 600; ++i) run.push_back(" 500 ");
  return run;
}

std::vector<std::string> twoBrennickRuns() {
  std::vector<std::string> runs = brennickRun();
  const std::vector<std::string> second = brennickRun();
  runs.insert(runs.end(), second.begin(), second.end());
  return runs;
}

std::vector<ProgramCase> cases() {
  return {
      {"Enzyme", byStyle(enzyme::resultsFrame().printout), 10,
       {" 2            varying substrate concentration from  101  -  250   mM",
        "                                                 incubation time = 14.0001 min",
        "temperature   µmol product formed (mean of 2 incubations at each point)"},
       false, 0},
      {"Urea", byStyle(urea::ureaPrintoutStyle()), 10,
       {"        Orn = 0           Orn = 0.00025 mmol /L Orn = 0.0005 mmol /L  Orn =0.001mmol /L "}, false, 0},
      {"UreaTooLongForAnySize", byStyle(urea::ureaPrintoutStyle()), 10, {ureaTinyLevels()}, true, 1},
      {"Quorvel", byStyle(quorvel::quorvelResults().printout), 10,
       {"", std::string(75, '_'), "", "",
        "Treadmill exercise for a woman age 45 :  weight =150.0 kg :  height = 199 cm  :  BMR = 12,345 kcal ", "",
        "          oxygen    energy    PAR       CO2       RQ        %carb     %fat      g fat",
        "at rest   8.5       170       1.16      6.1       0.725     6.14      93.86     4.31 ",
        " 10  kph  75.8      1517      10.38     66.7      0.88      59.04     40.96     16.79 "},
       false, 0},
      {"Sidrane", byStyle(sidrane::sidranePrintout()), 10,
       {std::string(75, '_'), "Nitrogen balance studies for a woman age 27 weighing  32  kg",
        "   10          9                429   416   404   353   303   174   -10 "},
       false, 0},
      {"Mondrit", byStyle(mondrit::printoutStyle()), 10,
       {"         diluted antiserum; tracer oestradiol (50,000 dpm); buffer ± oestradiol",
        "         200 µL charcoal suspension added;  200 µL aliquot taken for counting"},
       false, 0},
      {"Brennick", brennickPrintout(), 1, brennickRun(), false, 0},
      // The name goes on below each page's grid, never over the trace.
      {"BrennickNameOfFiveThousandCharacters", brennickPrintout(), 1, twoBrennickRuns(), true, 0,
       nameOfFiveThousandCharacters()},
  };
}

class ProgramPrintout : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramPrintout, EveryLineBetweenEqualMarginsAndNoneLost) {
  const ProgramCase& c = GetParam();
  ombrelle::RecordingSink sink;  // an A4 sheet as a PDF gets it
  ASSERT_TRUE(c.print(c.lines, c.name, sink));
  EXPECT_EQ(sink.pointSize == ombrelle::kSmallestPointSize, c.smallest) << sink.pointSize;
  EXPECT_LE(sink.pointSize, sink.paper.defaultPointSize);
  ombrelle::testing::expectWithinTheMargins(sink, c.tabColumn);
  EXPECT_EQ(ombrelle::testing::expectEveryLineKept(sink, c.tabColumn), c.continued);
  ombrelle::testing::expectNoTextOverTheDrawings(sink);
  // The name is there on every page, every character of it in order, and whole on one row where the
  // size lets it be.
  EXPECT_TRUE(ombrelle::testing::namedOnEveryPage(sink, c.name));
  if (c.name == kLongName) {
    bool named = false;
    for (const auto& sheet : sink.sheets)
      for (const ombrelle::Placement& p : sheet) named = named || p.text.find(kLongName) != std::string::npos;
    EXPECT_TRUE(named);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramPrintout, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
