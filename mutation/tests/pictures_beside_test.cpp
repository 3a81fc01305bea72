// mutate started from a folder without its pictures: this test program has the amino acid pictures
// beside it, as mutate has, and runs the forms in an empty working folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "exon_fixture.h"
#include "form1.h"
#include "program_fixture.h"

using namespace mutation;
using mutation::testing::scriptCodons;

namespace {

// Ala Lys Asp Trp His Gly Ser Thr.
const std::array<const char*, kCodons> kExon = {"GCU", "AAA", "GAU", "UGG", "CAU", "GGG", "UCA", "ACU"};

class PicturesBeside : public ombrelle::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath("Ala.bmp")).isFile())
        << "the build draws the pictures beside this program";
    oldFolder = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(temp));  // holds no picture
    scriptCodons(*random, kExon);
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    QDir::setCurrent(oldFolder);
  }
  Form1* sequence() {
    auto* form = new Form1(state, mutateEdition());  // the fixture deletes the windows
    form->showForm();
    form->selectagene->click();
    return form;
  }

  State state;
  QString oldFolder;
};

TEST_F(PicturesBeside, EveryPictureComesFromBesideTheProgram) {
  Form1* form = sequence();
  for (int c = 1; c <= kCodons; ++c) {
    EXPECT_TRUE(form->Picture[c]->hasPicture()) << c;
    EXPECT_EQ(form->Picture[c]->missingText(), "") << c;
    EXPECT_FALSE(form->Picture[c]->accessibleName().isEmpty()) << c;
  }
}

TEST_F(PicturesBeside, APictureInTheStartingFolderComesFirst) {
  QImage own(20, 10, QImage::Format_RGB32);
  own.fill(Qt::darkGreen);
  ASSERT_TRUE(own.save("Ala.bmp", "BMP"));
  Form1* form = sequence();
  EXPECT_EQ(form->Picture[1]->picture().size(), QSize(20, 10)) << "Ala.bmp of the starting folder";
  EXPECT_EQ(form->Picture[2]->picture().size(), QSize(105, 177)) << "Lys.bmp from beside the program";
}

}  // namespace
