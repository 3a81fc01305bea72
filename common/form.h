#pragma once
// The window conventions every form follows: a maximised white window with its caption, the
// 1024 x 768 design area at its top left (nothing rescaled, nothing drawn round it), the logo,
// title labels, the button column and a message panel. Controls are placed in pixels of the
// form's design and are named as the design names them, so a reader (and a screen reader, and a
// test) finds them by name.
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "canvas.h"
#include "keyboard_focus.h"

namespace ombrelle {

// Colours of the designs.
// The forms are designed in twips, 15 to the pixel, and laid out in pixels.
inline constexpr int kTwipsPerPixel = 15;
constexpr QPoint twips(int left, int top) { return {left / kTwipsPerPixel, top / kTwipsPerPixel}; }
constexpr QRect twips(int left, int top, int width, int height) {
  return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

namespace colour {
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor blue{0, 0, 255};
inline const QColor yellow{255, 255, 0};
inline const QColor lightYellow{255, 255, 128};
inline const QColor paleYellow{255, 255, 192};
inline const QColor lightGrey{192, 192, 192};
inline const QColor buttonGrey{224, 224, 224};
// A colour written &H00BBGGRR& in the designs: blue first.
inline QColor fromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}  // namespace colour

// An option button with the designs' semantics: a user's click selects it and runs its Click
// handler; selecting it by the arrow keys or by an accessible action runs Click once, as a click
// does (an accessible action returns first, and the click follows from the event loop); select()
// from code runs the handler only when the option was not selected already; clear() leaves it
// unselected and runs nothing.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(const QString& caption, QWidget* parent = nullptr);
  std::function<void()> onClick;
  void select();
  // Shown selected as the form's design starts it, running nothing (not a choice of the student's).
  void showSelected();
  void clear();
  bool value() const { return isChecked(); }

 protected:
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;
  // The whole box as the form's design places it takes a click, not only the circle and caption.
  bool hitButton(const QPoint& pos) const override;

 private:
  void runClick();
  bool fromCode_ = false;  // a change made by select() or clear()
  bool clicking_ = false;  // a click is under way: its clicked signal runs Click
};

// Clears every option of a group without running a handler.
void clearOptions(std::initializer_list<OptionButton*> options);

// A picture box used as a message panel: red, yellow text, hidden until a refusal shows it.
class MessagePanel : public Canvas {
  Q_OBJECT
 public:
  explicit MessagePanel(QWidget* parent = nullptr);
  // Clears the panel, prints the message at the column (going on below itself where it is wider
  // than the panel), shows the panel above its neighbours.
  void showMessage(const std::string& message, int column = 5);
};

// A title label under the logo.
struct TitleLook {
  QString text;
  QRect geometry;
  QColor colour;
  Qt::Alignment alignment = Qt::AlignRight;
};

// What every form of a program shows at the same places: the caption, the logo box at the top
// right, the title labels under it and the button column down the right-hand side. A program
// describes it once; a form that differs takes a copy and changes that.
struct Furniture {
  QString caption;
  QPoint logo{840, 8};
  std::vector<TitleLook> titles;
  int columnLeft = 784;
  int columnWidth = 233;
};

// The controls that furnish() made, for the form's members named as its design names them.
struct FurnitureControls {
  QLabel* logo = nullptr;
  std::vector<QLabel*> titles;
};

class Form : public QWidget {
  Q_OBJECT
 public:
  Form(const QString& name, const QString& caption);
  Form(const QString& name, const Furniture& furniture, const QString& logoName,
       const std::vector<QString>& titleNames);

  // The one-time set-up of a newly created form; the form's own Load handler.
  virtual void Form_Load() {}
  // Runs Form_Load once, then shows the form maximised.
  void showForm();
  // Runs Form_Load once without showing the form: a form that is loaded again, hidden, because a
  // control of it was changed while it was not loaded. A later showForm() does not load it again.
  void load();

  QPushButton* addButton(const QString& name, const QString& caption, QRect geometry, QWidget* parent = nullptr);
  QLabel* addLabel(const QString& name, const QString& caption, QRect geometry, QWidget* parent = nullptr);
  // A picture box, named for a screen reader by what it shows ("results table").
  Canvas* addCanvas(const QString& name, const QString& spoken, QRect geometry, QWidget* parent = nullptr);
  MessagePanel* addMessagePanel(const QString& name, QRect geometry, QWidget* parent = nullptr);
  QGroupBox* addFrame(const QString& name, const QString& caption, QRect geometry, const QColor& back,
                      QWidget* parent = nullptr);
  OptionButton* addOption(const QString& name, const QString& caption, QRect geometry, QWidget* parent = nullptr,
                          const QColor& back = colour::buttonGrey);
  // The logo box: borderless, 169 x 105 pixels, the suite's bitmap.
  QLabel* addLogo(const QString& name, QPoint topLeft);
  // A title label under the logo: 18-point bold, transparent, wrapped at the words.
  QLabel* addTitle(const QString& name, const QString& text, QRect geometry, const QColor& color,
                   Qt::Alignment alignment);

  // The program's furniture on this form: the caption, the logo and the title labels, named as
  // this form's design names them (the titles in the furniture's order).
  FurnitureControls furnish(const Furniture& furniture, const QString& logoName, const std::vector<QString>& titleNames);
  const FurnitureControls& furnished() const { return furnished_; }
  // A button of the button column: at the column's left edge and width, 25 pixels high.
  QPushButton* addColumnButton(const QString& name, const QString& caption, int top);

  bool loaded() const { return loaded_; }

  // Unloads the form: hidden at once and deleted once the handler that called this has returned
  // (its button is still on the call stack), so its controls and drawings go and a later visit
  // starts afresh from module state.
  void unload();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Tab and Shift+Tab follow the screen's reading order, the endings last (common/keyboard_focus.h).
  bool focusNextPrevChild(bool next) override;
  // What the window's close box does; by default the program ends as without printing.
  virtual void closeBox();

 private:
  bool loaded_ = false;
  Furniture look_;
  FurnitureControls furnished_;
};

// Leaves `from` for a newly made form: the target is loaded (its Load handler builds its display
// from module state) and shown maximised, then `from` is unloaded. Do nothing with `from` after.
void navigate(Form& from, Form* target);

// Label colours and look, as the designs set them at run time.
void setTextColor(QWidget* widget, const QColor& color);
void setBackColor(QWidget* widget, const QColor& color);
void setBorder(QLabel* label, bool on);
// A frame's caption changed at run time; a screen reader hears the new one.
void setFrameCaption(QGroupBox* frame, const QString& caption);
void setFontOf(QWidget* widget, const QString& family, double points, bool bold);

// Shows a form maximised; without a window manager it takes the screen's available geometry.
void showMaximised(QWidget* form);

// The hourglass while a long handler runs.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace ombrelle
