#pragma once
// The results notice: what the start-up form tells the student about saving results, naming the
// results file. One wording for the suite; the programs differ only in how its pieces are joined,
// in the words before the path and in a closing sentence, which they state as values.
#include <string>
#include <vector>

namespace ombrelle {

struct NoticeWording {
  // How a piece of the notice follows the one before it.
  enum class Joint {
    NewLine,    // on a line of its own
    EmptyLine,  // after an empty line
    Blank,      // on the same line after one blank
    None,       // on the same line, at once
  };
  Joint afterFirst = Joint::NewLine;   // between the two sentences about saving and printing
  Joint afterSecond = Joint::NewLine;  // before the words that lead to the path
  // The words that lead to the path, with their own blanks.
  std::string savedIn = " Your selected results will be saved in a file called ";
  // A sentence on a line of its own after the path (empty: none).
  std::string closing;
};

inline constexpr const char* kNoticeFirst =
    "As you perform experiments, you are offered the choice of saving results to print out when you have "
    "completed your studies.";
inline constexpr const char* kNoticeSecond =
    "You do not have to print the results of all your experiments, only those you may wish to refer to later.";
// In place of the path and what follows it, when no folder would take the results file.
inline constexpr const char* kNoticeNoFile =
    "No folder would take the results file, so results cannot be saved in this run.";

// A path as the student is told it: its bytes where they are UTF-8, and every other byte written
// as \xE9, so that a name that is not UTF-8 is told as it is rather than with replacement marks.
std::string toldPath(const std::string& path);

// The notice's lines for the results file at `path` (empty: no results file in this run).
std::vector<std::string> resultsNotice(const NoticeWording& wording, const std::string& path);

}  // namespace ombrelle
