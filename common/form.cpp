#include "form.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <algorithm>

#include "program.h"

namespace ombrelle {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  // The options of one container form one group, and only those: Qt's own rule would also take in
  // the options of frames nested inside the container.
  if (parent) {
    auto* group = parent->findChild<QButtonGroup*>("optionGroup", Qt::FindDirectChildrenOnly);
    if (!group) {
      group = new QButtonGroup(parent);
      group->setObjectName("optionGroup");
      group->setExclusive(true);
    }
    group->addButton(this);
  }
  // A click (mouse, Space, an accessible action) runs Click through clicked; any other way the
  // option becomes selected but code (arrow keys) through toggled.
  connect(this, &QRadioButton::clicked, this, [this] {
    clicking_ = false;
    runClick();
  });
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !fromCode_ && !clicking_) runClick();
  });
}

void OptionButton::nextCheckState() {
  clicking_ = true;
  QRadioButton::nextCheckState();
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
  // The arrow keys go through the group in the order the student reads it, however its options
  // stand in columns: Down and Right to the next, Up and Left to the one before, round from the
  // last to the first. The option reached is selected as a click selects it (Qt would go by where
  // the options stand, stop at the foot of a column, and select only where the option it left was
  // selected).
  int step = 0;
  if (!(event->modifiers() & ~Qt::KeypadModifier)) switch (event->key()) {
      case Qt::Key_Down:
      case Qt::Key_Right: step = 1; break;
      case Qt::Key_Up:
      case Qt::Key_Left: step = -1; break;
      default: break;
    }
  const std::vector<QRadioButton*> options = step ? optionsInReadingOrder(this) : std::vector<QRadioButton*>{};
  const auto at = std::find(options.begin(), options.end(), this);
  if (options.size() < 2 || at == options.end()) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(options.size());
  QRadioButton* reached = options[static_cast<size_t>(((at - options.begin()) + step + count) % count)];
  reached->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  if (!reached->isChecked()) reached->click();
  event->accept();
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionButton::runClick() {
  if (onClick) onClick();
}

void OptionButton::select() {
  if (isChecked()) return;
  showSelected();
  runClick();
}

void OptionButton::showSelected() {
  fromCode_ = true;
  setChecked(true);
  fromCode_ = false;
}

void OptionButton::clear() {
  if (!isChecked()) return;
  fromCode_ = true;
  // An exclusive group will not let its checked button go; lift the rule for this one change.
  if (QButtonGroup* g = group()) {
    g->setExclusive(false);
    setChecked(false);
    g->setExclusive(true);
  } else {
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
  }
  fromCode_ = false;
}

void clearOptions(std::initializer_list<OptionButton*> options) {
  for (OptionButton* option : options) option->clear();
}

MessagePanel::MessagePanel(QWidget* parent) : Canvas(parent) {
  // Heard as what it is; the message itself is its text, spoken as it appears.
  setAccessibleName("message");
  setBackColor(colour::red);
  setForeColor(colour::yellow);
  hide();
}

void MessagePanel::showMessage(const std::string& message, int column) {
  cls();
  // A message wider than the panel would be cut off: it goes on from the same column on the next
  // line, broken at a blank. One that fits is printed exactly as it is, blanks included.
  const QFontMetrics fm(font());
  const int digit = fm.horizontalAdvance(QLatin1Char('0'));
  const int room = contentsRect().width() - (column - 1) * digit;
  auto width = [&fm](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
  std::string rest = message;
  while (width(rest) > room) {
    size_t cut = std::string::npos;
    for (size_t at = rest.find(' '); at != std::string::npos && at > 0; at = rest.find(' ', at + 1)) {
      if (width(rest.substr(0, at)) > room) break;
      cut = at;
    }
    if (cut == std::string::npos) break;
    print({tab(column), rest.substr(0, cut)});
    rest = rest.substr(cut + 1);
  }
  print({tab(column), rest});
  // A message answers what the student just did: a screen reader speaks it as it appears, and a
  // new message in a panel already showing appears anew.
  const bool showing = isVisible();
  show();
  raise();
  if (showing && QAccessible::isActive()) {
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
  }
}

Form::Form(const QString& name, const QString& caption) {
  setObjectName(name);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose, false);
  QPalette p = palette();
  p.setColor(QPalette::Window, colour::white);
  setPalette(p);
  setAutoFillBackground(true);
  manageKeyboardFocus(this);
}

Form::Form(const QString& name, const Furniture& furniture, const QString& logoName,
           const std::vector<QString>& titleNames)
    : Form(name, furniture.caption) {
  furnish(furniture, logoName, titleNames);
}

FurnitureControls Form::furnish(const Furniture& furniture, const QString& logoName,
                                const std::vector<QString>& titleNames) {
  look_ = furniture;
  setWindowTitle(furniture.caption);
  furnished_.logo = addLogo(logoName, furniture.logo);
  furnished_.titles.clear();
  for (size_t i = 0; i < furniture.titles.size() && i < titleNames.size(); ++i) {
    const TitleLook& t = furniture.titles[i];
    furnished_.titles.push_back(addTitle(titleNames[i], t.text, t.geometry, t.colour, t.alignment));
  }
  return furnished_;
}

QPushButton* Form::addColumnButton(const QString& name, const QString& caption, int top) {
  return addButton(name, caption, QRect(look_.columnLeft, top, look_.columnWidth, 25));
}

void Form::showForm() {
  load();
  showMaximised(this);
}

void Form::load() {
  if (loaded_) return;
  loaded_ = true;
  Form_Load();
}

void Form::unload() {
  hide();
  deleteLater();
}

void navigate(Form& from, Form* target) {
  target->showForm();
  from.unload();
}

void Form::closeEvent(QCloseEvent* event) {
  if (Program::get().ended()) {
    event->accept();
    return;
  }
  event->ignore();
  closeBox();
}

void Form::closeBox() { Program::get().end(); }

bool Form::focusNextPrevChild(bool next) {
  // Qt's own chain follows the order the controls were made in, and enters a group of options at
  // the one that had the focus last.
  if (isWindow() && moveFocusInReadingOrder(this, next)) return true;
  return QWidget::focusNextPrevChild(next);
}

QPushButton* Form::addButton(const QString& name, const QString& caption, QRect geometry, QWidget* parent) {
  auto* b = new QPushButton(caption, parent ? parent : this);
  b->setObjectName(name);
  b->setAccessibleName(caption);
  b->setGeometry(geometry);
  b->setAutoDefault(false);
  // Connected first, so that a step the student's click begins has begun when the handler runs.
  beginsSteps(b);
  return b;
}

QLabel* Form::addLabel(const QString& name, const QString& caption, QRect geometry, QWidget* parent) {
  auto* l = new QLabel(caption, parent ? parent : this);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

Canvas* Form::addCanvas(const QString& name, const QString& spoken, QRect geometry, QWidget* parent) {
  auto* c = new Canvas(parent ? parent : this);
  c->setObjectName(name);
  c->setAccessibleName(spoken);
  c->setGeometry(geometry);
  c->setBorder(true);
  c->cls();
  // Connected first, as a button is: a click on the picture, once it is made clickable, is a step.
  beginsSteps(c);
  return c;
}

MessagePanel* Form::addMessagePanel(const QString& name, QRect geometry, QWidget* parent) {
  auto* m = new MessagePanel(parent ? parent : this);
  m->setObjectName(name);
  m->setGeometry(geometry);
  m->setBorder(true);
  m->cls();
  return m;
}

QGroupBox* Form::addFrame(const QString& name, const QString& caption, QRect geometry, const QColor& back,
                          QWidget* parent) {
  auto* f = new QGroupBox(caption, parent ? parent : this);
  f->setObjectName(name);
  // Named by its own caption: without a name Qt reads a frame inside another by the outer caption.
  f->setAccessibleName(caption);
  f->setGeometry(geometry);
  f->setStyleSheet(QString("QGroupBox#%1 { background-color: %2; border: 1px solid #808080; margin-top: 8px; }"
                           "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px; background-color: %2; }")
                       .arg(name, back.name()));
  return f;
}

void setFrameCaption(QGroupBox* frame, const QString& caption) {
  frame->setTitle(caption);
  frame->setAccessibleName(caption);
}

OptionButton* Form::addOption(const QString& name, const QString& caption, QRect geometry, QWidget* parent,
                              const QColor& back) {
  auto* o = new OptionButton(caption, parent ? parent : this);
  o->setObjectName(name);
  o->setAccessibleName(caption);
  o->setGeometry(geometry);
  setBackColor(o, back);
  return o;
}

// The suite's bitmap, decoded once per run for every form that shows it. It is read as the PNG it
// is: left to guess, the reader would load every image plugin to ask whether it knows the file.
static QPixmap suiteLogo() {
  static const QString key = QStringLiteral("ombrelle-logo");
  QPixmap logo;
  if (QPixmapCache::find(key, &logo)) return logo;
  QImageReader reader(QStringLiteral(":/ombrelle/logo.png"), "png");
  reader.setAutoDetectImageFormat(false);
  logo = QPixmap::fromImage(reader.read());
  QPixmapCache::insert(key, logo);
  return logo;
}

QLabel* Form::addLogo(const QString& name, QPoint topLeft) {
  auto* l = new QLabel(this);
  l->setObjectName(name);
  l->setGeometry(QRect(topLeft, QSize(169, 105)));
  l->setPixmap(suiteLogo());
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setAccessibleName("Ombrelle logo");
  return l;
}

QLabel* Form::addTitle(const QString& name, const QString& text, QRect geometry, const QColor& color,
                       Qt::Alignment alignment) {
  QLabel* l = addLabel(name, text, geometry);
  setFontOf(l, "MS Sans Serif", 18, true);
  setTextColor(l, color);
  l->setAlignment(alignment | Qt::AlignTop);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

void setTextColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::ButtonText, color);
  p.setColor(QPalette::Text, color);
  widget->setPalette(p);
}

void setBackColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::Button, color);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

namespace {

// A label's single border is a black line whatever the colour of its text; Qt draws a plain frame
// in the text's colour, so the label paints itself and the line is drawn over its frame.
class BlackBorder : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* label = static_cast<QLabel*>(watched);
    static_cast<QObject*>(label)->event(event);
    QPainter painter(label);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(label->rect().adjusted(0, 0, -1, -1));
    return true;
  }
};

}  // namespace

void setBorder(QLabel* label, bool on) {
  label->setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  label->setLineWidth(1);
  auto* border = label->findChild<BlackBorder*>(QString(), Qt::FindDirectChildrenOnly);
  if (on && !border) label->installEventFilter(new BlackBorder(label));
  if (!on) delete border;
}

void setFontOf(QWidget* widget, const QString& family, double points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  widget->setFont(f);
}

void showMaximised(QWidget* form) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) form->setGeometry(screen->availableGeometry());
  form->showMaximized();
  form->raise();
  form->activateWindow();
}

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace ombrelle
