#include "wrapped_caption.h"

#include <QFontMetrics>
#include <QStringList>

namespace ombrelle {

QString wrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join('\n');
}

void setWrappedCaption(QPushButton* button, const QString& caption) {
  // The room a push button leaves for its text: its frame and the style's margins on each side.
  constexpr int kMargins = 12;
  button->setText(wrapCaption(caption, button->fontMetrics(), button->width() - kMargins));
  button->setAccessibleName(caption);
}

}  // namespace ombrelle
