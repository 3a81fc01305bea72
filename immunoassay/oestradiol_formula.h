#pragma once
// The structural formula of oestradiol that stands on every Mondrit form: the four fused rings,
// the phenolic ring drawn aromatic, the 3- and 17-hydroxyl groups and the 13-methyl group, in
// black on pale yellow, 176 x 120 pixels.
#include <QImage>
#include <QPoint>
#include <QString>

#include "picture_file.h"

namespace mondrit {

QImage oestradiolFormula();

// The formula's picture box, named `name`, at `at` (pixels) on `parent`.
ombrelle::PictureBox* addOestradiolFormula(QWidget* parent, const QString& name, QPoint at);

}  // namespace mondrit
