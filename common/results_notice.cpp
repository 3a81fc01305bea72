/*
 * Builds the lines of the start-up notice from a wording and a path. resultsNotice begins with the
 * first sentence and joins the second by the wording's first joint. It then adds either the
 * no-file sentence or the lead-in words with the path, and an optional closing line. toldPath uses
 * utf8Length to copy each whole UTF-8 character and escape every other byte.
 */
#include "results_notice.h"

namespace ombrelle {

namespace {

void join(std::vector<std::string>& lines, NoticeWording::Joint joint, const std::string& piece) {
  using Joint = NoticeWording::Joint;
  switch (joint) {
    // EmptyLine falls through to NewLine: an empty line first, then the piece. Blank and None
    // extend the last line, which always exists because resultsNotice starts with kNoticeFirst.
    case Joint::EmptyLine: lines.emplace_back(); [[fallthrough]];
    case Joint::NewLine: lines.push_back(piece); break;
    case Joint::Blank: lines.back() += " " + piece; break;
    case Joint::None: lines.back() += piece; break;
  }
}

// How many bytes the UTF-8 character at `at` takes; 0 when none starts there (a stray byte, an
// overlong form, a surrogate, a character cut short, or one past U+10FFFF).
size_t utf8Length(const std::string& s, size_t at) {
  const auto byte = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  const auto follows = [&](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    return byte(i) >= low && byte(i) <= high;
  };
  const unsigned first = byte(at);
  if (first < 0x80) return 1;
  if (first >= 0xC2 && first <= 0xDF) return follows(at + 1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    // An E0 lead needs a second byte of at least A0, which refuses overlong forms. An ED lead caps
    // it at 9F, which refuses surrogates.
    const unsigned low = first == 0xE0 ? 0xA0 : 0x80, high = first == 0xED ? 0x9F : 0xBF;
    return follows(at + 1, low, high) && follows(at + 2) ? 3 : 0;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    // An F0 lead needs at least 90, which refuses overlong forms. An F4 lead caps at 8F, which
    // keeps characters at or below U+10FFFF.
    const unsigned low = first == 0xF0 ? 0x90 : 0x80, high = first == 0xF4 ? 0x8F : 0xBF;
    return follows(at + 1, low, high) && follows(at + 2) && follows(at + 3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

std::string toldPath(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string told;
  for (size_t at = 0; at < path.size();) {
    if (const size_t length = utf8Length(path, at)) {
      told.append(path, at, length);
      at += length;
    } else {
      const auto byte = static_cast<unsigned char>(path[at++]);
      // The high then low nibble: byte 0xE9 followed by an ASCII byte fails utf8Length and becomes
      // \xE9.
      told += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
  return told;
}

std::vector<std::string> resultsNotice(const NoticeWording& wording, const std::string& path) {
  std::vector<std::string> lines{kNoticeFirst};
  join(lines, wording.afterFirst, kNoticeSecond);
  if (path.empty()) {
    // The words before the path say where results go; without a file they would mislead.
    const bool ownLine = wording.afterSecond == NoticeWording::Joint::NewLine ||
                         wording.afterSecond == NoticeWording::Joint::EmptyLine;
    // None is turned into Blank, so the no-file sentence never runs straight onto the second
    // sentence.
    join(lines, ownLine ? wording.afterSecond : NoticeWording::Joint::Blank, kNoticeNoFile);
    return lines;
  }
  join(lines, wording.afterSecond, wording.savedIn + toldPath(path));
  if (!wording.closing.empty()) lines.push_back(wording.closing);
  return lines;
}

}  // namespace ombrelle
