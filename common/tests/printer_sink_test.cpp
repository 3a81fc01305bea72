#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "printer_sink.h"

using namespace ombrelle;

namespace {

// A printout written as a PDF at a path of its own, as OMBRELLE_PRINTOUT asks for.
class PdfPrintout : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ombrelle-printer-XXXXXX";
    folder_ = mkdtemp(pattern);
    pdf_ = folder_ + "/printout.pdf";
    setenv("OMBRELLE_PRINTOUT", pdf_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("OMBRELLE_PRINTOUT");
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  QByteArray pdfBytes() const {
    std::ifstream in(pdf_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return QByteArray::fromStdString(bytes);
  }
  // The fonts the PDF names, without the subset's prefix.
  QStringList fonts() const {
    QStringList names;
    const QRegularExpression baseFont(R"(/BaseFont\s*/(?:[A-Z]{6}\+)?([A-Za-z0-9_-]+))");
    auto it = baseFont.globalMatch(QString::fromLatin1(pdfBytes()));
    while (it.hasNext()) names << it.next().captured(1);
    return names;
  }
  int sheets() const {
    const QRegularExpression count(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))");
    const QRegularExpressionMatch m = count.match(QString::fromLatin1(pdfBytes()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }

  std::string folder_, pdf_;
};

PrintoutStyle enzymeStyle() {
  PrintoutStyle s;
  s.title = "Ombrelle: Enzyme Assay.";
  return s;
}

std::vector<std::string> blocks(int count) {
  std::vector<std::string> lines;
  for (int b = 1; b <= count; ++b)
    for (int i = 1; i <= 20; ++i) lines.push_back("block " + std::to_string(b) + " line " + std::to_string(i));
  return lines;
}

}  // namespace

TEST_F(PdfPrintout, PrintsInTheRegularWeightOfTheFixedPitchFace) {
  ASSERT_TRUE(QApplication::font().bold());  // the programs' own font, which the printer must not take
  PrinterSink sink("Enzyme", "");
  ASSERT_TRUE(printResults(enzymeStyle(), blocks(2), "Ann", sink));
  EXPECT_EQ(sink.destination(), pdf_);
  const QStringList names = fonts();
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    EXPECT_TRUE(name.startsWith("LiberationMono")) << name.toStdString();
    EXPECT_FALSE(name.contains("Bold")) << name.toStdString();
  }
}

TEST(PrinterFont, RegularWeightWhateverTheApplicationFont) {
  const QFontInfo info(PrinterSink::printerFont("courier new", 10));
  EXPECT_FALSE(info.bold());
  EXPECT_FALSE(info.italic());
  EXPECT_TRUE(info.fixedPitch());
  EXPECT_EQ(info.family(), "Liberation Mono");
}

struct SheetCountCase {
  const char* name;
  int blocks;
  int sheets;
};

void PrintTo(const SheetCountCase& c, std::ostream* os) { *os << c.name; }

class PdfSheets : public PdfPrintout, public ::testing::WithParamInterface<SheetCountCase> {};

TEST_P(PdfSheets, OnePagePerSheetAndNoBlankSheet) {
  PrinterSink sink("Enzyme", "");
  ASSERT_TRUE(printResults(enzymeStyle(), blocks(GetParam().blocks), "Ann", sink));
  EXPECT_EQ(sheets(), GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(Cases, PdfSheets,
                         ::testing::Values(SheetCountCase{"NoBlock", 0, 1}, SheetCountCase{"SevenBlocks", 7, 2},
                                           SheetCountCase{"EightBlocks", 8, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfPrintout, TheSheetIsMeasuredOnThePrinter) {
  PrinterSink sink("Enzyme", "");
  ASSERT_TRUE(sink.begin("courier new"));
  const SheetGeometry paper = sink.geometry();
  // A PDF's A4 page less its margins, and the fixed-pitch face's own metrics.
  EXPECT_NEAR(paper.width, 575, 1);
  EXPECT_NEAR(paper.height, 822, 1);
  EXPECT_NEAR(paper.face.advance, 0.6, 0.005);
  EXPECT_NEAR(paper.face.lineHeight, 1.133, 0.01);
  EXPECT_TRUE(sink.end());
}
