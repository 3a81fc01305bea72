#include "drawing.h"

#include <QLabel>

#include "form.h"

namespace cavolde {

void setSunkenBorder(ombrelle::Canvas* canvas) {
  // Two pixels, shadowed on all four sides so that the box stands out on the white form.
  canvas->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  canvas->cls();  // the image takes the size inside the new border
}

QRect insideChart(const ombrelle::Canvas* chart, QRect geometry) {
  return geometry.translated(chart->contentsRect().topLeft());
}

ombrelle::Canvas* addChartCanvas(ombrelle::Form& form, const QString& spoken) {
  ombrelle::Canvas* c = form.addCanvas("graph1", spoken, {8, 360, 697, 385});
  setSunkenBorder(c);
  c->usePixels();
  c->setDrawWidth(2);
  c->setForeColor(ombrelle::colour::lightGrey);
  c->cls();
  return c;
}

ombrelle::Canvas* addFractionLegend(ombrelle::Form& form, ombrelle::Canvas* graph1) {
  // Placed, like the chart's labels, from the inside corner of the chart's border, where the
  // drawing's coordinates start.
  ombrelle::Canvas* legend = form.addCanvas("legend", "fractions", insideChart(graph1, {8, 344, 681, 25}), graph1);
  legend->setBorder(false);
  ombrelle::setFontOf(legend, "Courier New", 9.75, true);
  legend->cls();
  return legend;
}

QLabel* addChartLabel(ombrelle::Form& form, ombrelle::Canvas* graph1, const QString& name, const QString& caption,
                      QRect geometry, const QColor& colour, Qt::Alignment alignment) {
  QLabel* l = form.addLabel(name, caption, insideChart(graph1, geometry), graph1);
  ombrelle::setTextColor(l, colour);
  ombrelle::setBackColor(l, ombrelle::colour::white);
  l->setAlignment(alignment | Qt::AlignTop);
  l->hide();
  return l;
}

void showChromatogram(ombrelle::Canvas& graph1, ombrelle::Canvas& legend, QLabel& barsLabel, QLabel& gradientLabel,
                      ombrelle::Canvas& figuresBox, const DrawingPlan& bars, const DrawingPlan& gradient,
                      const ombrelle::Statements& figures) {
  graph1.draw(chart::grid());
  legend.cls();
  legend.print({chart::fractionLegend()});
  graph1.draw(bars);
  barsLabel.show();
  graph1.draw(gradient);
  gradientLabel.show();
  figuresBox.cls();
  figuresBox.show();
  ombrelle::printInto(figuresBox, figures);
}

}  // namespace cavolde
