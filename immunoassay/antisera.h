#pragma once
// The eight antisera of the practical: for each, the binding of the radioactive tracer alone, the
// non-specific binding left when saturating oestradiol is present, and how each of five steroids
// displaces the tracer. One line per antiserum. K enters the binding function as 10000 K.

namespace mondrit {

// Binding exponent n, binding constant K and maximum fraction bound a.
struct Binding {
  double n;
  double K;
  double a;
};

// Displacement of the tracer by a non-radioactive steroid: exponent n and constant K.
struct Displacement {
  double n;
  double K;
};

enum Steroid { kOestradiol, kOestrone, kOestriol, kEthynylOestradiol, kEquol, kSteroidCount };

struct Antiserum {
  Binding tracer;       // the tracer alone, as the antiserum is diluted
  Binding nonSpecific;  // the tracer with saturating oestradiol
  Displacement displacement[kSteroidCount];
};

inline constexpr int kAntiserumCount = 8;

// Antisera 1 and 3 are the same serum: only the noise tells them apart.
inline constexpr Antiserum kAntisera[kAntiserumCount] = {
    //  tracer n, K, a       non-specific n, K, a    oestradiol    oestrone    oestriol     ethynyl-E2   equol
    {{4.8, 700, 0.915}, {4.7, 321, 0.22}, {{4.9, 800}, {2, 2400}, {1.9, 2900}, {1.3, 999}, {4, 9009}}},
    {{4, 821, 0.55}, {3.9, 321, 0.42}, {{2.3, 500}, {2, 2000}, {1.9, 2100}, {1.8, 999}, {4, 9999}}},
    {{4.8, 700, 0.915}, {4.7, 321, 0.22}, {{4.9, 800}, {2, 2400}, {1.9, 2900}, {1.3, 999}, {4, 9009}}},
    {{5.1, 700, 0.89}, {5.7, 321, 0.12}, {{4.7, 750}, {2, 2400}, {4.9, 900}, {1.3, 999}, {4, 9009}}},
    {{4.6, 750, 0.819}, {4.57, 832, 0.49}, {{5.1, 700}, {2, 2400}, {4.9, 1900}, {4.3, 999}, {4, 9009}}},
    {{4.16, 550, 0.631}, {4.357, 832, 0.4322}, {{4.9, 1200}, {2, 2400}, {4.9, 1900}, {4.3, 9995}, {4, 9009}}},
    {{4.916, 750, 0.89}, {4.57, 832, 0.142}, {{5.3, 775}, {2, 2400}, {4.9, 4900}, {4.3, 9995}, {4, 9009}}},
    {{5.16, 650, 0.87}, {4.64, 532, 0.159}, {{4.9, 723}, {2, 1400}, {1.9, 1000}, {2.3, 995}, {4, 9009}}},
};

// The parameter of row 1 to 16 as the module state indexes the table: n, K, a of the
// tracer; n, K, a of the non-specific binding; then n, K of each steroid in Steroid order.
// 0 for a row outside 1 to 16.
constexpr double parameterRow(const Antiserum& s, int row) {
  switch (row) {
    case 1: return s.tracer.n;
    case 2: return s.tracer.K;
    case 3: return s.tracer.a;
    case 4: return s.nonSpecific.n;
    case 5: return s.nonSpecific.K;
    case 6: return s.nonSpecific.a;
    default:
      if (row < 7 || row > 16) return 0;
      const Displacement& d = s.displacement[(row - 7) / 2];
      return (row - 7) % 2 == 0 ? d.n : d.K;
  }
}

}  // namespace mondrit
