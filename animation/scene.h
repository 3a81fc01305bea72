#pragma once
// The membrane scene: every shape, line, label and ion circle of the window with its place, look
// and whether it is shown at start; the order in which they lie in front of one another; and the
// state that the handlers change (which circles, chevrons and buttons are shown, the two covers).
// A form builds its controls from these tables and mirrors SceneState onto them after a handler.
#include <array>
#include <string>
#include <vector>

#include "colours.h"

namespace tarnwell {

// ---- The fixed scene (pixels of the window) ----

enum class Figure { Rectangle, Oval };

struct ShapeRow {
  const char* name;
  Figure figure;
  int left, top, width, height;
  Rgb fill;
  bool outline;  // a black 1-pixel border
  bool shownAtStart;
  // A gauge's name for a screen reader: the row (outlined, shown from the start) is built as a
  // picture box that shows a result. None: the shape only draws the scene, no reader is offered it.
  const char* spoken = nullptr;
};

inline constexpr ShapeRow kShapes[] = {
    // name       figure              left  top  width height fill        outline shown
    {"Shape2",  Figure::Rectangle,  104,   0, 265, 760, kMembrane, true,  true},   // membrane band
    {"Shape4",  Figure::Rectangle,  104,   0, 265, 760, kMembrane, true,  true},   // band over the uncoupler channel
    {"Shape1",  Figure::Rectangle,   96, 280, 281,  33, kWhite,    false, true},   // uncoupler channel
    {"Shape5",  Figure::Rectangle,   72, 560, 345,  49, kYellow,   false, true},   // proton channel
    {"Shape6",  Figure::Oval,       408, 512,  65, 137, kYellow,   true,  true},   // ATP synthase
    {"Shape7",  Figure::Rectangle,  104,  48, 265,  49, kGrey,     true,  true},   // electron transport chain
    {"Shape8",  Figure::Rectangle,  376, 544,  25,  81, kPurple,   true,  false},  // inhibitor block
    {"Shape52", Figure::Rectangle,  400, 312,  73, 193, kCyan,     true,  true, "ADP gauge"},
    {"Shape53", Figure::Rectangle,  496, 312,  73, 193, kGreen,    true,  true, "oxygen gauge"},
    {"Shape70", Figure::Rectangle,  400, 312,  73,  17, kWhite,    true,  true},   // ADP cover
    {"Shape71", Figure::Rectangle,  496, 312,  73,  17, kWhite,    true,  true},   // oxygen cover
    {"ATP",     Figure::Oval,       408, 672,  65,  25, kCyan,     true,  false},
};

struct LineRow {
  const char* name;
  int x1, y1, x2, y2;
  int width;
  bool shownAtStart;
};

inline constexpr LineRow kLines[] = {
    // name     from        to          width shown
    {"Line1",  104, 280, 368, 280, 1, true},   // edges of the uncoupler channel
    {"Line2",  104, 312, 368, 312, 1, true},
    {"Line7",   72, 560, 416, 560, 1, true},   // edges of the proton channel
    {"Line9",   72, 608, 416, 608, 1, true},
    {"Line8", -128,   0, 216,   0, 1, true},   // along the top of the window
    {"Line3",  424, 536, 440, 552, 5, false},  // the four chevrons, top to bottom
    {"Line4",  440, 552, 456, 536, 5, false},
    {"Line5",  424, 568, 440, 584, 5, false},
    {"Line6",  440, 584, 456, 568, 5, false},
    {"Line10", 424, 600, 440, 616, 5, false},
    {"Line11", 440, 616, 456, 600, 5, false},
    {"Line12", 424, 632, 440, 648, 5, false},
    {"Line13", 440, 648, 456, 632, 5, false},
};

// The lines of chevron positions 1 (highest) to 4.
inline constexpr const char* kChevronLines[4][2] = {
    {"Line3", "Line4"}, {"Line5", "Line6"}, {"Line10", "Line11"}, {"Line12", "Line13"}};

// Labels on the scene: 12-point bold, centred, transparent.
struct LabelRow {
  const char* name;
  int left, top, width, height;
  const char* text;
  Rgb colour;
  bool shownAtStart;
};

inline constexpr LabelRow kLabels[] = {
    {"Label1",   112,  64, 257, 17, "electron transport chain", kYellow, true},
    {"Label2",   400, 472,  73, 17, "ADP",                      kBlack,  true},
    {"Label3",   496, 472,  73, 25, "oxygen",                   kBlack,  true},
    {"ATPlabel", 408, 672,  65, 25, "ATP",                      kBlue,   false},
};

// ---- Ion circles ----

enum class Ion { Proton, Hydroxyl };

struct IonRow {
  const char* name;  // a pair told apart by an index is written name(0), name(1)
  Ion ion;
  int left, top, width, height;  // the circle is the largest one centred in this box
};

inline constexpr IonRow kIons[] = {
    {"proton1",     Ion::Proton,     72,  64, 17, 17},
    {"proton2",     Ion::Proton,     40,  64, 17, 17},
    {"proton3",     Ion::Proton,     40,  96, 17, 17},
    {"proton4",     Ion::Proton,     40, 128, 17, 17},
    {"proton5",     Ion::Proton,     40, 160, 17, 17},
    {"proton6",     Ion::Proton,     40, 192, 17, 17},
    {"proton7",     Ion::Proton,     40, 224, 17, 17},
    {"proton8",     Ion::Proton,     40, 256, 17, 17},
    {"proton9",     Ion::Proton,     40, 288, 17, 17},
    {"proton10",    Ion::Proton,     40, 320, 17, 17},
    {"proton11",    Ion::Proton,     40, 352, 17, 17},
    {"proton12",    Ion::Proton,     40, 384, 17, 17},
    {"proton13",    Ion::Proton,     40, 416, 17, 17},
    {"proton14",    Ion::Proton,     40, 448, 17, 17},
    {"proton15",    Ion::Proton,     40, 480, 17, 17},
    {"proton16",    Ion::Proton,     40, 512, 17, 17},
    {"proton17",    Ion::Proton,     40, 544, 17, 17},
    {"proton18",    Ion::Proton,     40, 576, 17, 17},
    {"proton19",    Ion::Proton,     72, 576, 17, 17},
    {"proton20",    Ion::Proton,    104, 576, 17, 17},
    {"proton21",    Ion::Proton,    136, 576, 17, 17},
    {"proton22",    Ion::Proton,    168, 576, 17, 17},
    {"proton23",    Ion::Proton,    200, 576, 17, 17},
    {"proton24",    Ion::Proton,    232, 576, 17, 17},
    {"proton25",    Ion::Proton,    256, 576, 33, 17},
    {"proton26",    Ion::Proton,    296, 576, 17, 17},
    {"proton27",    Ion::Proton,    328, 576, 17, 17},
    {"proton28",    Ion::Proton,    360, 576, 17, 17},
    {"proton29",    Ion::Proton,    400, 576, 17, 17},
    {"proton30",    Ion::Proton,    432, 576, 17, 17},
    {"proton31(0)", Ion::Proton,    464, 576, 17, 17},
    {"proton31(1)", Ion::Proton,    488, 576, 17, 17},
    {"proton32",    Ion::Proton,     72, 288, 17, 17},
    {"proton33",    Ion::Proton,    104, 288, 17, 17},
    {"proton34",    Ion::Proton,    136, 288, 17, 17},
    {"proton35",    Ion::Proton,    168, 288, 17, 17},
    {"proton36",    Ion::Proton,    200, 288, 17, 17},
    {"proton37",    Ion::Proton,    232, 288, 17, 17},
    {"proton38",    Ion::Proton,    264, 288, 17, 17},
    {"proton39",    Ion::Proton,    296, 288, 17, 17},
    {"proton40",    Ion::Proton,    328, 288, 17, 17},
    {"proton41",    Ion::Proton,    368, 288, 17, 17},
    {"hydroxyl1",   Ion::Hydroxyl,  384,  64, 17, 17},
    {"hydroxyl2",   Ion::Hydroxyl,  416,  64, 17, 17},
    {"hydroxyl3",   Ion::Hydroxyl,  448,  64, 17, 17},
    {"hydroxyl4",   Ion::Hydroxyl,  480,  64, 17, 17},
    {"hydroxyl5",   Ion::Hydroxyl,  512,  64, 17, 17},
    {"hydroxyl6",   Ion::Hydroxyl,  544,  64, 17, 17},
    {"hydroxyl7",   Ion::Hydroxyl,  568,  64, 17, 17},
    {"hydroxyl8",   Ion::Hydroxyl,  600,  64, 17, 17},
    {"hydroxyl9",   Ion::Hydroxyl,  632,  64, 17, 17},
    {"hydroxyl10",  Ion::Hydroxyl,  664,  64, 17, 17},
    {"hydroxyl11",  Ion::Hydroxyl,  664,  96, 17, 17},
    {"hydroxyl12",  Ion::Hydroxyl,  664, 128, 17, 17},
    {"hydroxyl13",  Ion::Hydroxyl,  664, 160, 17, 17},
    {"hydroxyl14",  Ion::Hydroxyl,  664, 192, 17, 17},
    {"hydroxyl15",  Ion::Hydroxyl,  664, 224, 17, 17},
    {"hydroxyl16",  Ion::Hydroxyl,  664, 256, 17, 17},
    {"hydroxyl17",  Ion::Hydroxyl,  664, 288, 17, 17},
    {"hydroxyl18",  Ion::Hydroxyl,  664, 320, 17, 17},
    {"hydroxyl19",  Ion::Hydroxyl,  664, 352, 17, 17},
    {"hydroxyl20",  Ion::Hydroxyl,  664, 384, 17, 17},
    {"hydroxyl21",  Ion::Hydroxyl,  664, 416, 17, 17},
    {"hydroxyl22",  Ion::Hydroxyl,  664, 448, 17, 17},
    {"hydroxyl23",  Ion::Hydroxyl,  664, 480, 17, 17},
    {"hydroxyl24",  Ion::Hydroxyl,  664, 512, 17, 17},
    {"hydroxyl25",  Ion::Hydroxyl,  664, 544, 17, 17},
    {"hydroxyl26",  Ion::Hydroxyl,  664, 576, 17, 17},
    {"hydroxyl27",  Ion::Hydroxyl,  640, 576, 17, 17},
    {"hydroxyl28",  Ion::Hydroxyl,  616, 576, 17, 17},
    {"hydroxyl29",  Ion::Hydroxyl,  584, 576, 17, 17},
    {"hydroxyl30",  Ion::Hydroxyl,  552, 576, 17, 17},
    {"hydroxyl31",  Ion::Hydroxyl,  520, 576, 17, 17},
    {"hydroxyl31a", Ion::Hydroxyl,  496, 576, 17, 17},
    {"hydroxyl32",  Ion::Hydroxyl,  632, 288, 17, 17},
    {"hydroxyl33",  Ion::Hydroxyl,  608, 288, 17, 17},
    {"hydroxyl34",  Ion::Hydroxyl,  576, 288, 17, 17},
    {"hydroxyl35",  Ion::Hydroxyl,  544, 288, 17, 17},
    {"hydroxyl36",  Ion::Hydroxyl,  512, 288, 17, 17},
    {"hydroxyl37",  Ion::Hydroxyl,  480, 288, 17, 17},
    {"hydroxyl38",  Ion::Hydroxyl,  448, 288, 17, 17},
    {"hydroxyl39",  Ion::Hydroxyl,  416, 288, 17, 17},
    {"hydroxyl40",  Ion::Hydroxyl,  384, 288, 17, 17},
};

inline constexpr int kIonCount = static_cast<int>(sizeof kIons / sizeof kIons[0]);
inline constexpr int kIonDiameter = 17;

// Indices into kIons by the circles' names.
constexpr int proton(int n) { return n <= 30 ? n - 1 : n == 31 ? 30 : n; }  // proton31: element 0
inline constexpr int kProton31Element1 = 31;
constexpr int hydroxyl(int n) { return n <= 31 ? 41 + n : 42 + n; }
inline constexpr int kHydroxyl31a = 73;

// The coupled cycle's paths, cut into eight tracks of four places.
inline constexpr int kProtonTracks[8][4] = {
    {proton(1), proton(2), proton(3), proton(4)},       {proton(5), proton(6), proton(7), proton(8)},
    {proton(9), proton(10), proton(11), proton(12)},    {proton(13), proton(14), proton(15), proton(16)},
    {proton(17), proton(18), proton(19), proton(20)},   {proton(21), proton(22), proton(23), proton(24)},
    {proton(25), proton(26), proton(27), proton(28)},   {proton(29), proton(30), proton(31), kProton31Element1},
};
inline constexpr int kHydroxylTracks[8][4] = {
    {hydroxyl(1), hydroxyl(2), hydroxyl(3), hydroxyl(4)},     {hydroxyl(5), hydroxyl(6), hydroxyl(7), hydroxyl(8)},
    {hydroxyl(9), hydroxyl(10), hydroxyl(11), hydroxyl(12)},  {hydroxyl(13), hydroxyl(14), hydroxyl(15), hydroxyl(16)},
    {hydroxyl(17), hydroxyl(18), hydroxyl(19), hydroxyl(20)}, {hydroxyl(21), hydroxyl(22), hydroxyl(23), hydroxyl(24)},
    {hydroxyl(25), hydroxyl(26), hydroxyl(27), hydroxyl(28)}, {hydroxyl(29), hydroxyl(30), hydroxyl(31), kHydroxyl31a},
};

// The leak cycle's paths, place 1 first: down the outer side, then through the uncoupler channel.
inline constexpr int kLeakProtonPath[19] = {
    proton(1),  proton(2),  proton(3),  proton(4),  proton(5),  proton(6),  proton(7),
    proton(8),  proton(9),  proton(32), proton(33), proton(34), proton(35), proton(36),
    proton(37), proton(38), proton(39), proton(40), proton(41)};
inline constexpr int kLeakHydroxylPath[26] = {
    hydroxyl(1),  hydroxyl(2),  hydroxyl(3),  hydroxyl(4),  hydroxyl(5),  hydroxyl(6),  hydroxyl(7),
    hydroxyl(8),  hydroxyl(9),  hydroxyl(10), hydroxyl(11), hydroxyl(12), hydroxyl(13), hydroxyl(14),
    hydroxyl(15), hydroxyl(16), hydroxyl(17), hydroxyl(32), hydroxyl(33), hydroxyl(34), hydroxyl(35),
    hydroxyl(36), hydroxyl(37), hydroxyl(38), hydroxyl(39), hydroxyl(40)};

// ---- Boxes and buttons ----

struct Place {
  int left, top, width, height;
};
inline constexpr Place kTraceBox{688, 120, 321, 305};  // Picture1
inline constexpr Place kLogoBox{848, 8, 161, 97};      // Picture2

struct ButtonRow {
  const char* name;
  const char* caption;
  int top;
  bool shownAtStart;
};
inline constexpr int kButtonLeft = 896, kButtonWidth = 97, kButtonHeight = 33;
// Command1 to Command6, in that order (kButtons[n - 1] is Commandn).
inline constexpr ButtonRow kButtons[] = {
    {"Command1", "end", 672, true},
    {"Command2", "normal", 432, true},
    {"Command3", "uncoupled", 480, true},
    {"Command4", "ATP synthase inhibited", 528, true},
    {"Command5", "add uncoupler", 576, false},
    {"Command6", "reset", 624, false},
};

// Labels inside the trace box, in its twips; opaque white, in front of the drawing.
enum class Align { Left, Right };
struct TraceLabelRow {
  const char* name;
  int left, top, width, height;
  const char* text;
  Rgb colour;
  double points;
  bool bold;
  Align align;
};
inline constexpr TraceLabelRow kTraceLabels[] = {
    {"Label4", 840, 120, 3495, 375, "Oxygen electrode trace", kDarkGreen, 12, true, Align::Right},
    {"Label7", 0, 480, 735, 375, "100% O2 saturation", kBlack, 8.25, false, Align::Left},
    {"Label5", 0, 3960, 735, 495, "0% O2 saturation", kBlack, 8.25, false, Align::Left},
};

// Every control of the scene by name, back to front: each lies in front of those before it. The
// boxes and buttons lie in front of all of them and are not listed.
std::vector<std::string> stackingBackToFront();

// ---- What the handlers change ----

inline constexpr double kCoverTop = 312;
inline constexpr double kCoverAtStart = 17;

struct SceneState {
  std::array<bool, kIonCount> ionShown{};  // every circle hidden at start
  bool shape4Shown = true;                  // the band that hides the uncoupler channel
  bool shape8Shown = false;                 // the inhibitor block
  bool atpShown = false;                    // the ATP oval and its label, always together
  std::array<bool, 4> chevronShown{};       // positions 1 to 4
  double shape70Height = kCoverAtStart;     // ADP cover, pixels
  double shape71Height = kCoverAtStart;     // oxygen cover, pixels
  std::array<bool, 7> commandShown{false, true, true, true, true, false, false};  // [n]: Commandn

  friend bool operator==(const SceneState& a, const SceneState& b) {
    return a.ionShown == b.ionShown && a.shape4Shown == b.shape4Shown && a.shape8Shown == b.shape8Shown &&
           a.atpShown == b.atpShown && a.chevronShown == b.chevronShown && a.shape70Height == b.shape70Height &&
           a.shape71Height == b.shape71Height && a.commandShown == b.commandShown;
  }
  friend bool operator!=(const SceneState& a, const SceneState& b) { return !(a == b); }
};

// Hides every ion circle but element 1 of proton31, which a coupled cycle may have left shown.
void clearIons(SceneState& scene);

}  // namespace tarnwell
