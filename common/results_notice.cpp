#include "results_notice.h"

namespace ombrelle {

namespace {

void join(std::vector<std::string>& lines, NoticeWording::Joint joint, const std::string& piece) {
  using Joint = NoticeWording::Joint;
  switch (joint) {
    case Joint::EmptyLine: lines.emplace_back(); [[fallthrough]];
    case Joint::NewLine: lines.push_back(piece); break;
    case Joint::Blank: lines.back() += " " + piece; break;
    case Joint::None: lines.back() += piece; break;
  }
}

}  // namespace

std::vector<std::string> resultsNotice(const NoticeWording& wording, const std::string& path) {
  std::vector<std::string> lines{kNoticeFirst};
  join(lines, wording.afterFirst, kNoticeSecond);
  if (path.empty()) {
    // The words before the path say where results go; without a file they would mislead.
    const bool ownLine = wording.afterSecond == NoticeWording::Joint::NewLine ||
                         wording.afterSecond == NoticeWording::Joint::EmptyLine;
    join(lines, ownLine ? wording.afterSecond : NoticeWording::Joint::Blank, kNoticeNoFile);
    return lines;
  }
  join(lines, wording.afterSecond, wording.savedIn + path);
  if (!wording.closing.empty()) lines.push_back(wording.closing);
  return lines;
}

}  // namespace ombrelle
