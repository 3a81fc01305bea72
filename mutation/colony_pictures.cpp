/*
 * Draws each of the four colony pictures once into a white image of kColonyWidth by kColonyHeight
 * and hands out references to those cached images. colonyArt sets the size of each picture's
 * shaded disc and black ring, and a zero width leaves that part out.
 */
#include "colony_pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include "canvas.h"

namespace mutation {

namespace {

QImage draw(ColonyPicture picture) {
  const ColonyArt art = colonyArt(picture);
  QImage image(kColonyWidth, kColonyHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(kColonyWidth / 2.0, kColonyHeight / 2.0);
  // The disc is painted before the ring, so a ring drawn over a disc stays fully visible.
  if (art.discWidth > 0) {
    // The shade runs from the centre colour at the middle to the rim colour at half the disc's
    // width.
    QRadialGradient shade(centre, art.discWidth / 2);
    shade.setColorAt(0, ombrelle::toQColor(kColonyCentre));
    shade.setColorAt(1, ombrelle::toQColor(kColonyRim));
    // The gradient is round; the disc is a little flatter than it is wide.
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, art.discWidth / 2, art.discHeight / 2);
  }
  if (art.ringWidth > 0) {
    p.setPen(QPen(Qt::black, art.ringThickness));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, art.ringWidth / 2, art.ringHeight / 2);
  }
  return image;
}

}  // namespace

const QImage& colonyBitmap(ColonyPicture picture) {
  // The function-local array is built on the first call and kept for the rest of the program. Its
  // order must follow the enum's numbering because static_cast<int>(picture) indexes it.
  static const QImage bitmaps[] = {draw(ColonyPicture::Full), draw(ColonyPicture::Circled),
                                   draw(ColonyPicture::Small), draw(ColonyPicture::EmptyRing)};
  return bitmaps[static_cast<int>(picture)];
}

}  // namespace mutation
