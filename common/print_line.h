#pragma once
// The print statement, once for every target: items follow each other on the current line, an
// item at tab column n starts at column n (counted from 1), numbers print in the number form and
// texts unchanged, and a statement ends its line unless it is marked to continue it.
#include <initializer_list>
#include <string>
#include <vector>

#include "value.h"

namespace ombrelle {

// What a tab does when the line is already past its column.
enum class PastColumn {
  NextLine,  // canvases and the printer: column n of the next line
  OneBlank,  // the results file: one blank, so that a block keeps its number of lines
};

struct PrintItem {
  // NOLINTBEGIN(google-explicit-constructor): items are written inline as in a print statement
  PrintItem(const char* s) : text(s) {}
  PrintItem(std::string s) : text(std::move(s)) {}
  PrintItem(double v) : text(Value(v).printed()) {}
  PrintItem(float v) : text(Value(v).printed()) {}
  PrintItem(int v) : text(Value(v).printed()) {}
  PrintItem(const Value& v) : text(v.printed()) {}
  // NOLINTEND(google-explicit-constructor)
  static PrintItem tab(int column) {
    PrintItem item("");
    item.column = column < 1 ? 1 : column;
    return item;
  }
  std::string text;
  int column = 0;  // > 0: a tab to this column
};

inline PrintItem tab(int column) { return PrintItem::tab(column); }

enum class LineEnd { End, Continue };

// A target made of lines of characters: the results file's blocks, the printer's lines, and the
// text record that a canvas keeps of what was printed into it.
class TextLines {
 public:
  explicit TextLines(PastColumn rule) : rule_(rule) {}

  void print(std::initializer_list<PrintItem> items, LineEnd end = LineEnd::End) {
    print(std::vector<PrintItem>(items), end);
  }
  void print(const std::vector<PrintItem>& items, LineEnd end = LineEnd::End);
  // An empty print statement: ends the current line, or makes an empty line.
  void endLine();

  // The two halves of a print statement, for a target that measures its line itself (a canvas in
  // its font): a tab to `column`, which the target found already `passed` or not, and a text.
  void tab(int column, bool passed);
  void text(const std::string& text);

  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& current() const { return current_; }
  // The finished lines, taken away (a line still open stays open).
  std::vector<std::string> take();
  // The finished lines and the open line, if any, as a block.
  std::vector<std::string> finish();
  void clear();

 private:
  PastColumn rule_;
  std::vector<std::string> lines_;
  std::string current_;
};

// Print statements kept as data: a model says what a box or a block shows, statement by statement
// with its tab columns, and a form prints them into a canvas (a test into plain text lines).
struct Statement {
  std::vector<PrintItem> items;
  LineEnd end = LineEnd::End;
};
using Statements = std::vector<Statement>;

template <typename Target>
void printInto(Target& target, const Statements& statements) {
  for (const Statement& s : statements) target.print(s.items, s.end);
}

// The tab column of a figure printed right-aligned by its size: a figure below 10 starts at
// unitsColumn, one from 10 to below 100 a column further left, one of 100 or more two columns
// further left, judged by the figure as it reads once formatted (9.996 formatted "10.00" is a
// figure of two digits).
int figureColumn(const std::string& formatted, int unitsColumn);

// Convenience: the lines of a results block are built with the file's tab rule.
class BlockLines : public TextLines {
 public:
  BlockLines() : TextLines(PastColumn::OneBlank) {}
};

}  // namespace ombrelle
