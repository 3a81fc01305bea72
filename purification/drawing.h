#pragma once
// The picture boxes of the steps: the chart of the column steps with its legend and labels.
#include <QColor>
#include <QLabel>

#include "canvas.h"
#include "chart.h"
#include "form.h"
#include "print_line.h"

namespace cavolde {

// The standard sunken border of a picture box that is drawn on.
void setSunkenBorder(ombrelle::Canvas* canvas);
// A place given from the inside corner of a bordered picture box, where its drawing starts.
QRect insideChart(const ombrelle::Canvas* chart, QRect geometry);

// The chart canvas of the column steps, heard as `spoken`: 697 x 385 pixels with a sunken border, drawn in pixels
// with lines 2 pixels wide, light grey foreground.
ombrelle::Canvas* addChartCanvas(ombrelle::Form& form, const QString& spoken);
// Its fraction legend: a borderless fixed-pitch box under the grid.
ombrelle::Canvas* addFractionLegend(ombrelle::Form& form, ombrelle::Canvas* graph1);
// A label on the chart (or the gel), coloured on white, hidden until a run shows it.
QLabel* addChartLabel(ombrelle::Form& form, ombrelle::Canvas* graph1, const QString& name, const QString& caption,
                      QRect geometry, const QColor& colour, Qt::Alignment alignment);

// What a column step shows once it has run, on its cleared chart: the grid and the fraction legend,
// the bars and the salt gradient each with its label, and the step's figures in their box.
void showChromatogram(ombrelle::Canvas& graph1, ombrelle::Canvas& legend, QLabel& barsLabel, QLabel& gradientLabel,
                      ombrelle::Canvas& figuresBox, const DrawingPlan& bars, const DrawingPlan& gradient,
                      const ombrelle::Statements& figures);

}  // namespace cavolde
