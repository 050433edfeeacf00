/*
 * Runs the same pattern, subject, flags and replacement through a default-constructed
 * PatternMatcher and through one set to Path::characters. Every value a caller can read from each
 * matcher must be identical.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz_check.h"
#include "text/pattern_matcher.h"

using quvolo::PatternMatcher;
using quvolo::fuzz::check;

namespace {

// Everything a caller can read of a run.
std::vector<std::string> everything_read(PatternMatcher& matcher, const std::string& pattern,
                                         const std::string& subject, bool case_sensitive,
                                         bool multiline, bool global,
                                         const std::string& replacement) {
    std::vector<std::string> read{
        matcher.run(pattern, subject, case_sensitive, multiline, global) ? "1" : "0"};
    // Reading is capped at 64 matches and groups 0 through 8, which bounds the work per input.
    // Group 0 is the whole match.
    for (int match = 1; match <= matcher.match_count() && match <= 64; ++match) {
        for (int group = 0; group <= matcher.submatch_count() && group <= 8; ++group) {
            // position is reset before each read, so positions are also compared when a call
            // leaves it unset.
            int position = 0;
            read.push_back(group == 0 ? matcher.match_text(match, &position)
                                      : matcher.submatch_text(match, group, &position));
            read.push_back(std::to_string(position));
        }
    }
    // replace_all works on the last run and comes after all the reads.
    read.push_back(matcher.replace_all(replacement));
    return read;
}

}  // namespace

// Matching on the bytes must read exactly as matching on the characters does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The order of the Consume calls decides how each input's bytes are split. Reordering them
    // changes what every saved corpus input means.
    FuzzedDataProvider input(data, size);
    const bool case_sensitive = input.ConsumeBool();
    const bool multiline = input.ConsumeBool();
    const bool global = input.ConsumeBool();
    const std::string pattern = input.ConsumeRandomLengthString(32);
    const std::string replacement = input.ConsumeRandomLengthString(8);
    // The subject takes every byte left over after the flags, the pattern of up to 32 characters
    // and the replacement of up to 8.
    const std::string subject = input.ConsumeRemainingBytesAsString();

    PatternMatcher fastest;
    PatternMatcher characters(PatternMatcher::Path::characters);
    check(everything_read(fastest, pattern, subject, case_sensitive, multiline, global,
                          replacement) == everything_read(characters, pattern, subject,
                                                          case_sensitive, multiline, global,
                                                          replacement));
    return 0;
}
