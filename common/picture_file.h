#pragma once
// Pictures in picture boxes: a picture read from a file named relative to the working folder, or a
// bitmap that the program carries with a form. The box shows its picture at the picture's own
// size from its top-left corner, cut off at its edges, and keeps it until it is given another. A
// file that is missing or cannot be read as a picture leaves the box empty, and the program goes
// on. The box exposes what it shows as its accessible description.
#include <QImage>
#include <QString>

#include "canvas.h"

namespace ombrelle {

// The picture in a file named relative to the working folder; a null image when the file is
// missing or is not a picture.
QImage readPicture(const QString& relativeName);

// A picture box showing a picture: a canvas (its back colour, border and clicks, measured in
// pixels) with the picture laid over its drawing.
class PictureBox : public Canvas {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Shows this picture (a null image empties the box); `description` says what it shows.
  void setPicture(const QImage& picture, const QString& description);
  // Reads the file into the box; returns whether a picture came. Without one the box is empty.
  bool loadPicture(const QString& relativeName);
  const QImage& picture() const { return picture_; }
  bool hasPicture() const { return !picture_.isNull(); }

  bool border() const { return frameShape() != QFrame::NoFrame; }

  // A box that reacts to clicks is also reached by Tab, and Space or Return click it then.
  void setClickable(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace ombrelle
