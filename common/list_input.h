#pragma once
// Reading a text file item by item, the way a program reads back lines it wrote: leading blanks
// are skipped, an item runs to a comma or to the end of its line, and an item that reads as a
// number comes back as that number. Whole lines can be read as they stand, too. Lines may end
// with CR LF or LF.
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "value.h"

namespace ombrelle {

class ListInput {
 public:
  // Reads from a stream that outlives the reader.
  explicit ListInput(std::istream& in) : in_(&in) {}
  // Opens the file at path for reading; isOpen() says whether it could be.
  explicit ListInput(const std::string& path);

  bool isOpen() const { return in_ != nullptr; }
  // Nothing is left to read (also when the file could not be opened).
  bool atEnd();

  // The next item: a number when all of it reads as one, otherwise its text as it stands.
  // Nothing past the end.
  std::optional<Value> item();
  // The next item read into a number: nothing past the end or when the item is not a number
  // (the item is consumed either way).
  std::optional<double> number();
  // The rest of the current line as it stands, its line end consumed. Nothing past the end.
  std::optional<std::string> line();

 private:
  void skipLineEnd();
  std::unique_ptr<std::ifstream> file_;
  std::istream* in_ = nullptr;
};

}  // namespace ombrelle
