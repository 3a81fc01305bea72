// Draws the twenty amino acid pictures that mutate shows under its codons: each one names the
// amino acid and draws its structure, the backbone in grey and the side chain in blue, on a white
// ground the size of the picture boxes (105 x 177 pixels). Run at build time:
//   amino_acid_pictures OUTPUT_FOLDER
// writes Ala.bmp .. Val.bmp there.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <vector>

#include "../amino_acids.h"

namespace {

// Same 105 × 177 as the boxes addPictureRow places, so each picture fills its box.
constexpr int kWidth = 105;
constexpr int kHeight = 177;
// Grey is the sketch's starting colour; draw switches to the side-chain blue only after the
// backbone is done.
const QColor kBackboneColour(90, 90, 90);
const QColor kSideChainColour(0, 0, 170);

// An atom or group: a label centred at a point, or a bare corner of a ring.
struct Atom {
  // A corner has an empty label: nothing is drawn for it, and bonds run right up to its point.
  QPointF at;
  QString label;
};

// Draws as it goes: each atom or bond is painted at once, in the current colour, on the painter it
// wraps.
class Sketch {
 public:
  explicit Sketch(QPainter& painter) : p_(painter) {}

  void colour(const QColor& c) { colour_ = c; }

  // The label is centred in a 60 × 16 box on the point; the alpha carbon at (52, 62) gets the box
  // from (22, 54) to (82, 70). The pen is set each time because bond leaves a 1.4 px pen behind.
  Atom atom(double x, double y, const QString& label) {
    const Atom a{{x, y}, label};
    if (!label.isEmpty()) {
      p_.setPen(colour_);
      QFont f("Liberation Sans");
      f.setPixelSize(11);
      p_.setFont(f);
      const QRectF box(x - 30, y - 8, 60, 16);
      p_.drawText(box, Qt::AlignCenter, label);
    }
    return a;
  }
  Atom corner(double x, double y) { return {{x, y}, QString()}; }

  // A bond, kept clear of the labels at its ends; a double bond adds a second line, on the inner
  // side of a ring when `inside` is given.
  void bond(const Atom& a, const Atom& b, bool twice = false, const QPointF* inside = nullptr) {
    QPointF from = a.at, to = b.at;
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Two atoms at the same point draw nothing, which also avoids dividing by zero.
    if (length <= 0) return;
    const QPointF unit = d / length;
    // Each labelled end is pulled back by gap: the bond from "H₃N⁺" at (16, 62) to "C" at (52, 62)
    // runs from x 30.8 to x 46.8, with gaps of 14.8 and 5.2.
    if (!a.label.isEmpty()) from += unit * gap(a, unit);
    if (!b.label.isEmpty()) to -= unit * gap(b, -unit);
    p_.setPen(QPen(colour_, 1.4));
    const QPointF normal(-unit.y(), unit.x());
    if (!twice) {
      p_.drawLine(from, to);
    } else if (inside) {
      // In a ring the second line runs inside it, a little shorter.
      p_.drawLine(from, to);
      const QPointF toward = *inside - (from + to) / 2;
      // The sign of the normal's dot product with the vector from the bond's midpoint to the
      // centre picks the side that faces the centre.
      const double side = normal.x() * toward.x() + normal.y() * toward.y() < 0 ? -1 : 1;
      // The inner line sits 3.5 px inside and loses 15% of the centre-to-centre length at each
      // end.
      const QPointF shrink = unit * (length * 0.15);
      p_.drawLine(from + normal * 3.5 * side + shrink, to + normal * 3.5 * side - shrink);
    } else {
      // Outside a ring the two lines sit 1.8 px either side of the axis, with none on the axis
      // itself.
      p_.drawLine(from + normal * 1.8, to + normal * 1.8);
      p_.drawLine(from - normal * 1.8, to - normal * 1.8);
    }
  }

  // A chain of groups straight down from `top`, `step` pixels apart, each bonded to the last.
  std::vector<Atom> chainDown(const Atom& top, const std::vector<QString>& labels, double step) {
    // Returns only the new groups, not top; for Ala the one CH₃ lands at (52, 88), 26 px below the
    // alpha carbon.
    std::vector<Atom> atoms;
    Atom last = top;
    double y = top.at.y();
    for (const QString& label : labels) {
      y += step;
      const Atom a = atom(top.at.x(), y, label);
      bond(last, a);
      atoms.push_back(a);
      last = a;
    }
    return atoms;
  }

  // A regular ring of n corners around a centre, the first corner straight above it.
  std::vector<QPointF> ringCorners(QPointF centre, double radius, int n, double turn = 0) {
    std::vector<QPointF> corners;
    for (int i = 0; i < n; ++i) {
      // An angle of −π/2 points up because y grows downward, and rising angles turn clockwise on
      // screen; with n = 6, corner 3 lies straight below the centre.
      const double angle = -M_PI / 2 + turn + 2 * M_PI * i / n;
      corners.push_back(centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    return corners;
  }

  // A benzene ring hanging below `attach`: alternate double bonds drawn inside.
  std::vector<Atom> benzeneBelow(const Atom& attach, double radius) {
    // The centre is 10 + radius below attach, so corner 0 sits 10 px under it.
    const QPointF centre = attach.at + QPointF(0, 10 + radius);
    std::vector<Atom> ring;
    for (const QPointF& c : ringCorners(centre, radius, 6)) ring.push_back(corner(c.x(), c.y()));
    bond(attach, ring[0]);
    // Edges 0–1, 2–3 and 4–5 are doubled; corner 3 is the bottom one, where Tyr hangs its OH.
    for (int i = 0; i < 6; ++i) bond(ring[i], ring[(i + 1) % 6], i % 2 == 0, &centre);
    return ring;
  }

 private:
  // How far a bond stops short of a label, by the label's width along the bond's direction.
  double gap(const Atom& a, QPointF unit) const {
    // The label is taken as a box reaching 3.2 px per character plus 2 to each side and 7 px up
    // and down, and the bond stops where it leaves that box. An axis the bond does not move along
    // gets 1e9, so it never wins the min; a vertical bond from a single "C" stops 7 px short.
    const double halfWidth = 3.2 * a.label.size() + 2;
    const double halfHeight = 7;
    const double ux = std::abs(unit.x()), uy = std::abs(unit.y());
    const double tx = ux > 1e-9 ? halfWidth / ux : 1e9;
    const double ty = uy > 1e-9 ? halfHeight / uy : 1e9;
    return std::min(tx, ty);
  }

  // Refers to the painter that draw owns, so a Sketch must not outlive it.
  QPainter& p_;
  QColor colour_ = kBackboneColour;
};

// Where the backbone's alpha carbon stands.
constexpr double kAlphaX = 52;
// Draw places the nitrogen at x 16, the hydrogen 17 px above and the carboxyl at x 86 around this
// point.
constexpr double kAlphaY = 62;

struct Picture {
  // The three-letter name serves as the title, the key for the full name and the stem of the
  // output file.
  const char* name;
  // Draws the side chain hanging from the alpha carbon (Pro draws its ring back to the nitrogen).
  std::function<void(Sketch&, const Atom& alpha, const Atom& nitrogen)> sideChain;
};

// Each subscript is a single character, so gap counts "CH₂" as three characters.
const QString H2 = QStringLiteral("CH\u2082");
const QString H3 = QStringLiteral("CH\u2083");

// Puts a double-bonded O 22 px left of the carbon and `single` 22 px right of it, both on row y.
void carboxylate(Sketch& s, const Atom& carbon, double y, const QString& single) {
  const Atom o = s.atom(carbon.at.x() - 22, y, "O");
  const Atom other = s.atom(carbon.at.x() + 22, y, single);
  s.bond(carbon, o, true);
  s.bond(carbon, other);
}

const std::vector<Picture>& pictures() {
  // Twenty entries in alphabetical order; main writes one file for each.
  static const std::vector<Picture> list = {
      {"Ala", [](Sketch& s, const Atom& a, const Atom&) { s.chainDown(a, {H3}, 26); }},
      {"Arg",
       [](Sketch& s, const Atom& a, const Atom&) {
         // Five groups 16 px apart end with C at y 142; the two NH₂ groups then sit at y 159, and
         // their label boxes end at 167, inside the 177 px picture.
         const auto chain = s.chainDown(a, {H2, H2, H2, "NH", "C"}, 16);
         const Atom& c = chain.back();
         s.bond(c, s.atom(c.at.x() - 24, c.at.y() + 17, "NH\u2082"));
         s.bond(c, s.atom(c.at.x() + 24, c.at.y() + 17, "NH\u2082\u207A"), true);
       }},
      {"Asn",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2, "C"}, 24);
         carboxylate(s, chain.back(), chain.back().at.y() + 22, "NH\u2082");
       }},
      {"Asp",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2, "C"}, 24);
         carboxylate(s, chain.back(), chain.back().at.y() + 22, "O\u207B");
       }},
      {"Cys", [](Sketch& s, const Atom& a, const Atom&) { s.chainDown(a, {H2, "SH"}, 26); }},
      {"Gln",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2, H2, "C"}, 22);
         carboxylate(s, chain.back(), chain.back().at.y() + 22, "NH\u2082");
       }},
      {"Glu",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2, H2, "C"}, 22);
         carboxylate(s, chain.back(), chain.back().at.y() + 22, "O\u207B");
       }},
      {"Gly", [](Sketch& s, const Atom& a, const Atom&) { s.chainDown(a, {"H"}, 26); }},
      {"His",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2}, 24);
         // The five-membered ring of radius 18 is centred 34 px below the CH₂, so its top corner
         // sits 16 px under it; the NH label is nudged 4 px right.
         const QPointF centre = chain.back().at + QPointF(0, 34);
         const auto c = s.ringCorners(centre, 18, 5);
         const Atom top = s.corner(c[0].x(), c[0].y());
         const Atom n1 = s.atom(c[1].x() + 4, c[1].y(), "NH");
         const Atom c2 = s.corner(c[2].x(), c[2].y());
         const Atom n3 = s.atom(c[3].x(), c[3].y(), "N");
         const Atom c4 = s.corner(c[4].x(), c[4].y());
         s.bond(chain.back(), top);
         s.bond(top, n1);
         s.bond(n1, c2);
         s.bond(c2, n3, true, &centre);
         s.bond(n3, c4);
         s.bond(c4, top, true, &centre);
       }},
      {"Ile",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {"CH", H2, H3}, 24);
         // chain[0] is the CH, and the methyl branch sits 34 px to its right on the same row; Thr
         // does the same.
         s.bond(chain[0], s.atom(chain[0].at.x() + 34, chain[0].at.y(), H3));
       }},
      {"Leu",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2, "CH"}, 24);
         const Atom& ch = chain.back();
         s.bond(ch, s.atom(ch.at.x() - 22, ch.at.y() + 24, QStringLiteral("H\u2083C")));
         s.bond(ch, s.atom(ch.at.x() + 22, ch.at.y() + 24, H3));
       }},
      {"Lys", [](Sketch& s, const Atom& a, const Atom&) { s.chainDown(a, {H2, H2, H2, H2, "NH\u2083\u207A"}, 19); }},
      {"Met", [](Sketch& s, const Atom& a, const Atom&) { s.chainDown(a, {H2, H2, "S", H3}, 22); }},
      {"Phe",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2}, 22);
         s.benzeneBelow(chain.back(), 20);
       }},
      {"Pro",
       [](Sketch& s, const Atom& a, const Atom& n) {
         // The side chain closes a ring back to the backbone's nitrogen.
         const Atom beta = s.atom(a.at.x() + 6, a.at.y() + 30, H2);
         // With the alpha carbon at x 52 and the nitrogen at x 16, gamma lands at (32, 114),
         // between and below them.
         const Atom gamma = s.atom((a.at.x() + n.at.x()) / 2 - 2, a.at.y() + 52, H2);
         const Atom delta = s.atom(n.at.x() - 4, a.at.y() + 30, H2);
         s.bond(a, beta);
         s.bond(beta, gamma);
         s.bond(gamma, delta);
         // This bond closes the five-membered ring through the backbone nitrogen.
         s.bond(delta, n);
       }},
      {"Ser", [](Sketch& s, const Atom& a, const Atom&) { s.chainDown(a, {H2, "OH"}, 26); }},
      {"Thr",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {"CH", "OH"}, 26);
         s.bond(chain[0], s.atom(chain[0].at.x() + 34, chain[0].at.y(), H3));
       }},
      {"Trp",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2}, 20);
         // The indole: a five-membered ring hanging from the CH2, a benzene ring fused on its right.
         const QPointF five = chain.back().at + QPointF(-8, 30);
         // Corners run clockwise from the top, so p[1] and p[2] are the right-hand pair the
         // six-membered ring is built on.
         const auto p = s.ringCorners(five, 15, 5);
         const Atom c3 = s.corner(p[0].x(), p[0].y());
         const Atom c3a = s.corner(p[1].x(), p[1].y());
         const Atom c7a = s.corner(p[2].x(), p[2].y());
         const Atom n1 = s.atom(p[3].x() - 2, p[3].y() + 3, "NH");
         const Atom c2 = s.corner(p[4].x(), p[4].y());
         s.bond(chain.back(), c3);
         s.bond(c3, c3a);
         // No bond joins c3a and c7a here; the six-membered ring's loop draws that edge.
         s.bond(c7a, n1);
         s.bond(n1, c2);
         s.bond(c2, c3, true, &five);
         // The six-membered ring shares the edge c3a-c7a.
         const QPointF mid = (p[1] + p[2]) / 2;
         QPointF out = mid - five;
         out /= std::hypot(out.x(), out.y());
         const double edge = std::hypot(p[1].x() - p[2].x(), p[1].y() - p[2].y());
         // edge·√3/2 is the hexagon's apothem, so the centre sits that far out from the shared
         // edge's midpoint, and the hexagon's side equals its circumradius.
         const QPointF six = mid + out * (edge * std::sqrt(3.0) / 2);
         std::vector<Atom> ring;
         for (int i = 0; i < 6; ++i) {
           // Starting at p[1] and turning 60° clockwise each step, ring[5] lands back on p[2]; i =
           // 5 therefore draws the shared edge, doubled like edges 1 and 3.
           const double angle = std::atan2(p[1].y() - six.y(), p[1].x() - six.x()) + i * M_PI / 3;
           const QPointF c = six + QPointF(std::cos(angle), std::sin(angle)) * edge;
           ring.push_back(s.corner(c.x(), c.y()));
         }
         for (int i = 0; i < 6; ++i) s.bond(ring[i], ring[(i + 1) % 6], i % 2 == 1, &six);
       }},
      {"Tyr",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {H2}, 20);
         const auto ring = s.benzeneBelow(chain.back(), 18);
         // ring[3] is the bottom corner, and the OH goes 18 px below it.
         s.bond(ring[3], s.atom(ring[3].at.x(), ring[3].at.y() + 18, "OH"));
       }},
      {"Val",
       [](Sketch& s, const Atom& a, const Atom&) {
         const auto chain = s.chainDown(a, {"CH"}, 26);
         const Atom& ch = chain.back();
         s.bond(ch, s.atom(ch.at.x() - 22, ch.at.y() + 26, QStringLiteral("H\u2083C")));
         s.bond(ch, s.atom(ch.at.x() + 22, ch.at.y() + 26, H3));
       }},
  };
  return list;
}

QImage draw(const Picture& picture) {
  // The white ground comes first, then the name in bold 20 px type in the top 24 px, with the full
  // name in an 11 px line below it.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QFont title("Liberation Sans");
  title.setPixelSize(20);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, 0, kWidth, 24), Qt::AlignCenter, picture.name);
  QFont subtitle("Liberation Sans");
  subtitle.setPixelSize(11);
  p.setFont(subtitle);
  const std::string_view fullName = mutation::aminoAcidFullName(picture.name);
  p.drawText(QRectF(0, 22, kWidth, 14), Qt::AlignCenter,
             QString::fromLatin1(fullName.data(), static_cast<qsizetype>(fullName.size())));

  Sketch s(p);
  const bool proline = QString(picture.name) == "Pro";
  // Proline's nitrogen carries one hydrogen fewer, since its ring bonds to it.
  const Atom nitrogen = s.atom(16, kAlphaY, proline ? QStringLiteral("H\u2082N\u207A") : QStringLiteral("H\u2083N\u207A"));
  const Atom alpha = s.atom(kAlphaX, kAlphaY, "C");
  const Atom hydrogen = s.atom(kAlphaX, kAlphaY - 17, "H");
  const Atom carboxyl = s.atom(86, kAlphaY, QStringLiteral("COO\u207B"));
  s.bond(nitrogen, alpha);
  s.bond(alpha, hydrogen);
  s.bond(alpha, carboxyl);

  s.colour(kSideChainColour);
  // Of all the side chains, only Pro's uses the nitrogen.
  picture.sideChain(s, alpha, nitrogen);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the tool runs with no display during the build; a
  // platform already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Exit code 2 means wrong usage, 1 means the folder or a file could not be made, and 0 means all
  // twenty pictures were written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: amino_acid_pictures OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  for (const Picture& picture : pictures()) {
    const QString path = folder.filePath(QString(picture.name) + ".bmp");
    // Stops at the first failed save; files already written stay in place.
    if (!draw(picture).save(path, "BMP")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
