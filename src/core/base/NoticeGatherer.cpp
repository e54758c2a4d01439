/*
 * Collects notices in order while sending yes/no questions straight to the wrapped prompter. The
 * collection can then be read as a short summary or as a full list with one notice a line, or
 * handed to another prompter as a single notice.
 */
#include "base/NoticeGatherer.h"

#include "base/Translate.h"

namespace {

// Only the first "%1" is replaced. A translation without "%1" comes back unchanged.
std::string WithNumber(std::string text, size_t number) {
    const size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
}

}  // namespace

void NoticeGatherer::Notice(const std::string& text, const std::string& caption) {
    // Only the first notice sets the caption; captions of later notices are dropped.
    if (texts_.empty()) caption_ = caption;
    texts_.push_back(text);
}

bool NoticeGatherer::AskYesNo(const std::string& text, const std::string& caption) {
    return questions_.AskYesNo(text, caption);
}

std::string NoticeGatherer::Summary() const {
    if (texts_.size() == 1) return texts_.front();
    std::string summary = WithNumber(tr("%1 problems were found:"), texts_.size());
    // With 8 notices and kQuoted at 5, the summary is the count line, five quoted lines, then "...
    // and 3 more."
    const size_t quoted = texts_.size() < kQuoted ? texts_.size() : kQuoted;
    for (size_t i = 0; i < quoted; ++i) summary += "\n- " + texts_[i];
    if (texts_.size() > quoted) summary += "\n" + WithNumber(tr("... and %1 more."), texts_.size() - quoted);
    return summary;
}

std::string NoticeGatherer::FullList() const {
    std::string list;
    for (const std::string& text : texts_) list += text + "\n";
    return list;
}

void NoticeGatherer::PassOn(Prompter& to) const {
    if (texts_.empty()) return;
    to.Notice(Summary(), caption_);
}
