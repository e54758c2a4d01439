#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "base/Prompter.h"

/// Gathers the notices of one long operation (a read or a write of a whole
/// neighborhood) instead of passing each on: a damaged file can raise one per
/// family, thousands of them, and nobody can click through thousands of boxes.
/// Questions still go to the prompter at once, since their answer is needed.
/// Once the operation is over, its owner shows the gathered notices together.
class NoticeGatherer : public Prompter {
public:
    /// How many notices the summary quotes; the rest are only counted there.
    static constexpr size_t kQuoted = 5;

    explicit NoticeGatherer(Prompter& questions) : questions_(questions) {}

    void Notice(const std::string& text, const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;

    const std::vector<std::string>& Texts() const { return texts_; }
    /// The caption of the first notice (they all share one in practice).
    const std::string& Caption() const { return caption_; }
    size_t Count() const { return texts_.size(); }

    /// "14 problems were found.", then the first few notices, then how many more
    /// there are. A single notice is its own text.
    std::string Summary() const;
    /// Every notice, one a line: the full list to look through or keep.
    std::string FullList() const;
    /// Passes the notices on to `to` as they are, or when there are several,
    /// as one notice holding the summary.
    void PassOn(Prompter& to) const;

private:
    Prompter& questions_;
    std::vector<std::string> texts_;
    std::string caption_;
};
