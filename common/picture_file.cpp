#include "picture_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace ombrelle {

namespace {

// Where the file of this name would lie in each folder, in the order they are searched.
QStringList candidates(const QString& fileName, const QStringList& folders) {
  QStringList out;
  for (const QString& folder : folders) out.push_back(QDir::current().filePath(QDir(folder).filePath(fileName)));
  return out;
}

}  // namespace

QImage readPicture(const QString& fileName, const QStringList& folders) {
  for (const QString& path : candidates(fileName, folders)) {
    QImageReader reader(path);
    QImage image;
    if (reader.read(&image)) return image;
  }
  return QImage();
}

PictureBox::PictureBox(QWidget* parent) : Canvas(parent) {
  usePixels();
  setBorder(false);
}

void PictureBox::setPicture(const QImage& picture, const QString& description) {
  picture_ = picture;
  missing_.clear();
  setAccessibleDescription(picture_.isNull() ? QString() : description);
  update();
}

bool PictureBox::loadPicture(const QString& fileName, const QStringList& folders) {
  // A file's name tells a reader nothing: the program names the box for what its picture shows.
  setPicture(readPicture(fileName, folders), QString());
  if (hasPicture()) return true;
  // Said in the box, so that a picture that did not come is not taken for a blank one.
  bool present = false;
  for (const QString& path : candidates(fileName, folders)) present = present || QFileInfo(path).isFile();
  missing_ = present ? fileName + " cannot be read" : fileName + " is missing";
  setAccessibleDescription(missing_);
  update();
  return false;
}


void PictureBox::setClickable(bool on) {
  Canvas::setClickable(on);
  // Reached by Tab, not taken by a mouse click, so a click leaves the focus where it was.
  setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
  setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  Canvas::paintEvent(event);
  QPainter p(this);
  const QRect inside = contentsRect();
  p.setClipRect(inside);
  if (!picture_.isNull()) p.drawImage(inside.topLeft(), picture_);
  if (!missing_.isEmpty()) {
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(inside.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, missing_);
  }
  if (hasFocus()) {
    p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    p.drawRect(inside.adjusted(0, 0, -1, -1));
  }
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (clickable() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    // A handler may take the box away (a form unloaded); the second signal then goes to no one.
    const QPointer<PictureBox> self(this);
    emit clicked();
    if (self) emit clickedAt(0, 0);
    return;
  }
  Canvas::keyPressEvent(event);
}

}  // namespace ombrelle
