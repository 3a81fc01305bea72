#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "file_size_limit.h"
#include "printer_sink.h"

using namespace ombrelle;
using ombrelle::testing::FileSizeLimit;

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

// Without a printer, each printout goes to a PDF file of its own beside the results file: a name
// that is taken (an earlier printout, or a link planted in a shared folder) is passed over, and
// nothing is written through the link.
TEST_F(PdfPrintout, WithoutAPrinterEachPrintoutTakesAFreshName) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  unsetenv("OMBRELLE_PRINTOUT");
  const std::string results = folder_ + "/simout.txt";
  const std::string target = folder_ + "/essay.txt";
  std::ofstream(target) << "a student's essay";
  std::filesystem::create_symlink(target, folder_ + "/Enzyme-printout.pdf");
  for (const char* expected : {"/Enzyme-printout-2.pdf", "/Enzyme-printout-3.pdf"}) {
    PrinterSink sink("Enzyme", results);
    ASSERT_TRUE(printResults(enzymeStyle(), blocks(1), "Ann", sink));
    EXPECT_EQ(sink.destination(), folder_ + expected);
  }
  pdf_ = folder_ + "/Enzyme-printout-2.pdf";
  EXPECT_TRUE(pdfBytes().startsWith("%PDF-"));
  // Beside the results file, perhaps in the shared temporary folder: for the student alone.
  EXPECT_EQ(std::filesystem::status(pdf_).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::ifstream in(target);
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "a student's essay");
}

// A PDF that fails removes only what the printout made: a file put at its name meanwhile (by the
// student, or another program) stays. Nothing stands at the name until the PDF is whole.
TEST_F(PdfPrintout, AFailedPdfRemovesOnlyTheFileItMade) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  unsetenv("OMBRELLE_PRINTOUT");
  PrinterSink sink("Enzyme", folder_ + "/simout.txt");
  ASSERT_TRUE(sink.begin("courier new"));
  const std::string made = sink.destination();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(made)));
  std::ofstream(made) << "put there meanwhile";
  {
    FileSizeLimit full(100);
    EXPECT_FALSE(sink.end());
  }
  pdf_ = made;
  EXPECT_EQ(pdfBytes().toStdString(), "put there meanwhile");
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
