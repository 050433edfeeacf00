#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/byte_matching.h"

namespace quvolo {

// JavaScript-like regular expressions over GBK text: matching counts characters, not bytes
// ("." never matches CR or LF; with multiline "^"/"$" also match at line breaks). A global run
// finds all non-overlapping matches left to right, stepping one character past an empty match.
// One object belongs to one operation on one thread; a copy shares the compiled pattern and
// keeps its own subject and matches.
class PatternMatcher {
  public:
    // Where the engine may match: on the GBK bytes when that gives the same matches, else on
    // the subject as UTF-8; or always on UTF-8 (to compare the two).
    enum class Path { fastest, characters };

    explicit PatternMatcher(Path path = Path::fastest);
    ~PatternMatcher();
    PatternMatcher(const PatternMatcher& other);
    PatternMatcher& operator=(const PatternMatcher& other);

    // False, with no matches, when the pattern is rejected or matching gives up on a pattern
    // that would run away (catastrophic backtracking, too many matches to hold).
    bool run(std::string_view pattern, std::string_view subject, bool case_sensitive = false,
             bool multiline = true, bool global = true, bool quote_placeholder = false);
    std::string pattern_text() const;
    // The subject with the matches of the last run replaced; "$1".."$99", "$&", "$`", "$'" and
    // "$$" expand as in JavaScript. Empty when the last pattern was rejected.
    std::string replace_all(std::string_view replacement) const;
    int match_count() const;
    // Indexes from 1; position_out receives a byte offset from 0 into the subject, or -1. An index
    // outside the matches or groups gives empty text.
    std::string match_text(int index, int* position_out = nullptr) const;
    std::string submatch_text(int index, int group, int* position_out = nullptr) const;
    int submatch_count() const;
    // Whether the last run matched on the GBK bytes.
    bool matched_on_bytes() const { return byte_reading_ != ByteReading::none; }

  private:
    struct Compiled;

    // The matches' ends fell inside a character: only the UTF-8 path can answer.
    enum class Collected { all, refused, off_characters };

    bool run_on_bytes(const std::string& pattern, std::uint32_t options, bool global);
    Collected collect_matches(bool global);
    void forget_matches();
    std::size_t offsets_per_match() const;
    std::string text_at(int index, int group, int* position_out) const;
    int byte_position_of(std::string_view text, std::size_t match_begin) const;
    void append_expansion(std::string& out, std::string_view replacement, std::size_t match) const;
    // The text the offsets index: the subject as UTF-8, or on the byte path the subject itself.
    std::string_view source() const {
        return matched_on_bytes() ? std::string_view(subject_) : matched_;
    }
    // What the engine matched: the UTF-8 subject, the masked copy, or the subject itself.
    std::string_view engine_text() const {
        return byte_reading_ == ByteReading::as_is ? std::string_view(subject_) : matched_;
    }
    std::string_view span(std::size_t match, int group) const;

    std::shared_ptr<const Compiled> compiled_;  // shared on copy, like the component objects
    std::string subject_;
    // The subject as UTF-8, or, when an ASCII pattern allows matching on the bytes, nothing or
    // the subject with its trail bytes masked (see byte_matching.h), which spares converting the
    // subject and every match. Matches are kept as offsets into what the engine matched.
    std::string matched_;
    Path path_ = Path::fastest;
    ByteReading byte_reading_ = ByteReading::none;
    std::vector<std::size_t> offsets_;  // per match: begin and end of the match, then of each group
    int matches_ = 0;                   // kept apart: counting them from the offsets divides
};

}  // namespace quvolo
