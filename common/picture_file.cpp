#include "picture_file.h"

#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace ombrelle {

QImage readPicture(const QString& relativeName) {
  // Relative to the working folder, as the programs name their files.
  QImageReader reader(QDir::current().filePath(relativeName));
  QImage image;
  if (!reader.read(&image)) return QImage();
  return image;
}

PictureBox::PictureBox(QWidget* parent) : Canvas(parent) {
  usePixels();
  setBorder(false);
}

void PictureBox::setPicture(const QImage& picture, const QString& description) {
  picture_ = picture;
  setAccessibleDescription(picture_.isNull() ? QString() : description);
  update();
}

bool PictureBox::loadPicture(const QString& relativeName) {
  setPicture(readPicture(relativeName), relativeName);
  return hasPicture();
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
