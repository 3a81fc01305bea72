#pragma once
// Pictures in picture boxes: a picture read from a file looked up in a list of folders, or a
// bitmap that the program carries with a form. The box shows its picture at the picture's own
// size from its top-left corner, cut off at its edges, and keeps it until it is given another. A
// file that no folder holds as a readable picture leaves the box without a picture and saying which
// file it lacks, and the program goes on. The box exposes what it shows as its accessible
// description.
#include <QImage>
#include <QString>
#include <QStringList>

#include "canvas.h"

namespace ombrelle {

// The working folder of the moment, as a folder of a search list.
inline const QString kWorkingFolder = QStringLiteral(".");

// The picture in the file of this name in the first of the folders that holds it as a picture (a
// relative folder is taken from the working folder of the moment); a null image when none does.
QImage readPicture(const QString& fileName, const QStringList& folders = {kWorkingFolder});

// A picture box showing a picture: a canvas (its back colour, border and clicks, measured in
// pixels) with the picture laid over its drawing.
class PictureBox : public Canvas {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Shows this picture (a null image empties the box); `description` says what it shows.
  void setPicture(const QImage& picture, const QString& description);
  // Reads the file from the first of the folders that holds it as a picture; returns whether a
  // picture came. Without one the box shows no picture and names the file it lacks.
  // The box is named by the program for what the picture shows, never by the file.
  bool loadPicture(const QString& fileName, const QStringList& folders = {kWorkingFolder});
  const QImage& picture() const { return picture_; }
  bool hasPicture() const { return !picture_.isNull(); }
  // What the box says in place of a picture it could not read; empty otherwise.
  const QString& missingText() const { return missing_; }

  bool border() const { return frameShape() != QFrame::NoFrame; }

  // A box that reacts to clicks is also reached by Tab, and Space or Return click it then.
  void setClickable(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage picture_;
  QString missing_;
};

}  // namespace ombrelle
