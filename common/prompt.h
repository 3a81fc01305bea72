#pragma once
// The input prompt: a modal box at a position on the screen (in twips from its top-left corner)
// with a prompt text, an optional title and a default text. Behind an interface, so that tests
// and the exerciser answer prompts from a script.
#include <deque>
#include <optional>
#include <string>
#include <vector>

class QDialog;

namespace ombrelle {

struct PromptRequest {
  std::string text;
  std::string title;  // empty: the program's name
  std::string defaultText;
  int leftTwips = 0;
  int topTwips = 0;
};

struct PromptAnswer {
  bool cancelled = false;
  std::string text;  // "" when cancelled
};

class Prompt {
 public:
  virtual ~Prompt() = default;
  virtual PromptAnswer ask(const PromptRequest& request) = 0;
};

// Answers from a list, in order; an answer of nullopt is a Cancel, and so is every prompt
// past the end of the list. Keeps what was asked.
class ScriptedPrompt : public Prompt {
 public:
  ScriptedPrompt() = default;
  ScriptedPrompt(std::initializer_list<std::optional<std::string>> answers) : answers_(answers) {}
  void push(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
  PromptAnswer ask(const PromptRequest& request) override;
  const std::vector<PromptRequest>& asked() const { return asked_; }
  size_t pending() const { return answers_.size(); }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<PromptRequest> asked_;
};

// The real prompt: a modal dialog on the screen.
class DialogPrompt : public Prompt {
 public:
  PromptAnswer ask(const PromptRequest& request) override;
};

// The parts Qt puts into a prompt or a notice without a name: its row of buttons, heard by their
// captions ("OK or Cancel"), and a notice's icon, heard as "information". Call once the dialog is made.
void nameDialogParts(QDialog* dialog);

}  // namespace ombrelle
