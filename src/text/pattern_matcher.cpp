#include "text/pattern_matcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "text/byte_matching.h"
#include "text/codepage.h"
#include "text/gbk_literal.h"
#include "text/gbk_search.h"
#include "text/split.h"

namespace quvolo {

namespace {

// Bounds for a hostile subject or pattern: the engine's backtracking memory, the JIT stack, and
// the offsets kept for the matches of one run (16 M offsets, 128 MB).
constexpr std::uint32_t kHeapLimitKib = 64 * 1024;
constexpr std::size_t kJitStackStart = 32 * 1024;
constexpr std::size_t kJitStackMax = 1024 * 1024;
constexpr std::size_t kMaxStoredOffsets = std::size_t{1} << 24;

// JavaScript's reading of a pattern, as far as the engine offers it: \uHHHH and \xHH escapes,
// "[]" and "[^]" classes, a back reference to an unset group matching empty, "$" only at the very
// end outside multiline mode, an unknown escape standing for its letter.
constexpr std::uint32_t kJavaScriptOptions = PCRE2_UTF | PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS |
                                             PCRE2_MATCH_UNSET_BACKREF | PCRE2_DOLLAR_ENDONLY;

class ThreadMatchContext {
  public:
    ThreadMatchContext()
        : context_(pcre2_match_context_create(nullptr)),
          jit_stack_(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr)) {
        if (context_ != nullptr) {
            pcre2_set_heap_limit(context_, kHeapLimitKib);
            pcre2_jit_stack_assign(context_, nullptr, jit_stack_);
        }
    }
    ThreadMatchContext(const ThreadMatchContext&) = delete;
    ThreadMatchContext& operator=(const ThreadMatchContext&) = delete;
    ~ThreadMatchContext() {
        pcre2_match_context_free(context_);
        pcre2_jit_stack_free(jit_stack_);
    }

    pcre2_match_context* get() const { return context_; }

  private:
    pcre2_match_context* context_;
    pcre2_jit_stack* jit_stack_;
};

// The JIT stack may not be shared between threads that match at the same time.
thread_local ThreadMatchContext thread_match_context;

int match_once(const pcre2_code* code, std::string_view subject, std::size_t start,
               std::uint32_t options, pcre2_match_data* data) {
    const auto* bytes = reinterpret_cast<PCRE2_SPTR>(subject.data());
    pcre2_match_context* context = thread_match_context.get();
    const int result = pcre2_match(code, bytes, subject.size(), start, options, data, context);
    if (result != PCRE2_ERROR_JIT_STACKLIMIT) {
        return result;
    }
    // The interpreter keeps its backtracking on the heap, under the heap limit.
    return pcre2_match(code, bytes, subject.size(), start, options | PCRE2_NO_JIT, data, context);
}

std::size_t utf8_length_at(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) {
        return 1;
    }
    const auto lead = static_cast<unsigned char>(text[offset]);
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool is_utf8_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

struct PatternMatcher::Compiled {
    Compiled(std::string pattern_gbk, std::uint32_t options) : pattern(std::move(pattern_gbk)) {
        const std::string utf8 = gbk_to_utf8(pattern);
        pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
        if (context != nullptr) {
            pcre2_set_newline(context, PCRE2_NEWLINE_ANYCRLF);
            pcre2_set_compile_extra_options(context, PCRE2_EXTRA_BAD_ESCAPE_IS_LITERAL);
        }
        int error = 0;
        PCRE2_SIZE error_offset = 0;
        code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.data()), utf8.size(), options,
                             &error, &error_offset, context);
        pcre2_compile_context_free(context);
        if (code == nullptr) {
            return;
        }
        pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);  // without JIT the interpreter serves
        std::uint32_t captures = 0;
        pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
        group_count = static_cast<int>(captures);
    }
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    ~Compiled() { pcre2_code_free(code); }

    std::string pattern;
    pcre2_code* code = nullptr;
    int group_count = 0;
};

PatternMatcher::PatternMatcher(Path path) : path_(path) {}
PatternMatcher::~PatternMatcher() = default;
PatternMatcher::PatternMatcher(const PatternMatcher& other) = default;
PatternMatcher& PatternMatcher::operator=(const PatternMatcher& other) = default;

bool PatternMatcher::run(std::string_view pattern, std::string_view subject, bool case_sensitive,
                         bool multiline, bool global, bool quote_placeholder) {
    std::string effective_pattern =
        quote_placeholder ? quvolo::replace_all(pattern, GBK("#引号"), "\"") : std::string(pattern);
    std::uint32_t options = kJavaScriptOptions;
    if (!case_sensitive) {
        options |= PCRE2_CASELESS;
    }
    if (multiline) {
        options |= PCRE2_MULTILINE;
    }
    subject_.assign(subject);
    if (run_on_bytes(effective_pattern, options, global)) {
        return true;
    }
    compiled_ = std::make_shared<const Compiled>(std::move(effective_pattern), options);
    byte_reading_ = ByteReading::none;
    matched_ = gbk_to_utf8(subject);
    forget_matches();
    if (compiled_->code == nullptr || collect_matches(global) != Collected::all) {
        forget_matches();
        return false;
    }
    return true;
}

// True when the byte path found every match; anything else (a refusal included, since the
// engine's limits fall differently on bytes) is left to the UTF-8 path.
bool PatternMatcher::run_on_bytes(const std::string& pattern, std::uint32_t options, bool global) {
    if (path_ != Path::fastest || !pattern_suits_byte_matching(pattern)) {
        return false;
    }
    const ByteReading reading = byte_reading_of(subject_);
    if (reading == ByteReading::none) {
        return false;
    }
    compiled_ = std::make_shared<const Compiled>(pattern, options & ~PCRE2_UTF);
    if (compiled_->code == nullptr) {
        return false;
    }
    byte_reading_ = reading;
    matched_ = reading == ByteReading::masked ? masked_copy(subject_) : std::string();
    forget_matches();
    return collect_matches(global) == Collected::all;
}

PatternMatcher::Collected PatternMatcher::collect_matches(bool global) {
    const pcre2_code* code = compiled_->code;
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    if (!data) {
        return Collected::refused;
    }
    const std::size_t per_match = offsets_per_match();
    std::uint32_t options = 0;  // the first call checks the UTF-8, later ones need not
    const std::string_view text = engine_text();
    // Room for a match in every 64 bytes from the start spares regrowing the list of a long
    // answer's matches; the pages of a large reservation that no match reaches stay untouched.
    offsets_.reserve(std::min(kMaxStoredOffsets, per_match * (text.size() / 64 + 1)));
    std::size_t start = 0;
    std::size_t known_start = 0;  // a character start at or before the next match
    while (start <= text.size()) {
        const int result = match_once(code, text, start, options, data.get());
        if (result == PCRE2_ERROR_NOMATCH) {
            return Collected::all;
        }
        if (result < 0 || offsets_.size() + per_match > kMaxStoredOffsets) {
            return Collected::refused;
        }
        options = PCRE2_NO_UTF_CHECK;
        const PCRE2_SIZE* found = pcre2_get_ovector_pointer(data.get());
        if (matched_on_bytes()) {
            // The match's start first, from the last known start; its ends and groups from it.
            for (std::size_t i = 0; i < per_match; ++i) {
                const std::size_t known = i == 0 ? known_start : found[0];
                if (found[i] != PCRE2_UNSET &&
                    !is_character_start(text, byte_reading_, found[i], known)) {
                    return Collected::off_characters;
                }
            }
            known_start = found[1];
        }
        offsets_.insert(offsets_.end(), found, found + per_match);
        ++matches_;
        if (!global) {
            return Collected::all;
        }
        const std::size_t begin = found[0];
        const std::size_t end = found[1];
        const std::size_t step = matched_on_bytes() ? character_length_at(text, byte_reading_, end)
                                                    : utf8_length_at(text, end);
        start = end > begin ? end : end + step;
    }
    return Collected::all;
}

std::size_t PatternMatcher::offsets_per_match() const {
    return compiled_ ? 2 * (static_cast<std::size_t>(compiled_->group_count) + 1) : 2;
}

std::string PatternMatcher::pattern_text() const {
    return compiled_ ? compiled_->pattern : "";
}

int PatternMatcher::match_count() const {
    return matches_;
}

void PatternMatcher::forget_matches() {
    offsets_.clear();
    matches_ = 0;
}

int PatternMatcher::submatch_count() const {
    return match_count() > 0 ? compiled_->group_count : 0;
}

std::string PatternMatcher::match_text(int index, int* position_out) const {
    return text_at(index, 0, position_out);
}

std::string PatternMatcher::submatch_text(int index, int group, int* position_out) const {
    return text_at(index, group >= 1 ? group : -1, position_out);
}

std::string PatternMatcher::text_at(int index, int group, int* position_out) const {
    if (index < 1 || index > match_count() || group < 0 || group > submatch_count()) {
        if (position_out != nullptr) {
            *position_out = -1;
        }
        return {};
    }
    const std::size_t match = static_cast<std::size_t>(index - 1);
    const std::string_view matched = span(match, group);
    std::string text = matched_on_bytes() ? std::string(matched) : utf8_to_gbk(matched);
    if (position_out != nullptr) {
        *position_out = byte_position_of(text, offsets_[match * offsets_per_match()]);
    }
    return text;
}

std::string_view PatternMatcher::span(std::size_t match, int group) const {
    const std::size_t* ends = &offsets_[match * offsets_per_match() + 2 * group];
    if (ends[0] == PCRE2_UNSET) {
        return {};
    }
    return source().substr(ends[0], ends[1] - ends[0]);
}

// The text is looked for in the subject from the byte whose offset equals the match's
// character index: a character never takes fewer bytes than one, so that is at or before it.
int PatternMatcher::byte_position_of(std::string_view text, std::size_t match_begin) const {
    int characters = 0;
    if (matched_on_bytes()) {
        characters =
            static_cast<int>(quvolo::characters_before(engine_text(), byte_reading_, match_begin));
    } else {
        for (std::size_t i = 0; i < match_begin; ++i) {
            characters += is_utf8_continuation(matched_[i]) ? 0 : 1;
        }
    }
    const int found = find_text(subject_, text, characters + 1);
    return found == -1 ? -1 : found - 1;
}

std::string PatternMatcher::replace_all(std::string_view replacement) const {
    if (!compiled_ || compiled_->code == nullptr) {
        return {};
    }
    if (offsets_.empty()) {
        return subject_;
    }
    // Through UTF-8 and back, the replacement reads as the UTF-8 path reads it.
    const std::string replacement_utf8 = gbk_to_utf8(replacement);
    const std::string replacement_text =
        matched_on_bytes() ? utf8_to_gbk(replacement_utf8) : replacement_utf8;
    const std::string_view subject = source();
    std::string out;
    std::size_t copied = 0;
    for (std::size_t match = 0; match < static_cast<std::size_t>(match_count()); ++match) {
        const std::size_t begin = offsets_[match * offsets_per_match()];
        out.append(subject.substr(copied, begin - copied));
        append_expansion(out, replacement_text, match);
        copied = offsets_[match * offsets_per_match() + 1];
    }
    out.append(subject.substr(copied));
    return matched_on_bytes() ? out : utf8_to_gbk(out);
}

void PatternMatcher::append_expansion(std::string& out, std::string_view replacement,
                                      std::size_t match) const {
    const std::string_view subject = source();
    const std::size_t begin = offsets_[match * offsets_per_match()];
    const std::size_t end = offsets_[match * offsets_per_match() + 1];
    const int groups = compiled_->group_count;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        if (c != '$' || next == '\0') {
            out.push_back(c);
        } else if (next == '$') {
            out.push_back('$');
            ++i;
        } else if (next == '&') {
            out.append(subject.substr(begin, end - begin));
            ++i;
        } else if (next == '`') {
            out.append(subject.substr(0, begin));
            ++i;
        } else if (next == '\'') {
            out.append(subject.substr(end));
            ++i;
        } else if (is_digit(next)) {
            // "$nn" names a group when nn exists, else "$n" does and the digit after is literal.
            const int one_digit = next - '0';
            const bool has_second = i + 2 < replacement.size() && is_digit(replacement[i + 2]);
            const int two_digits = has_second ? one_digit * 10 + (replacement[i + 2] - '0') : 0;
            if (has_second && two_digits >= 1 && two_digits <= groups) {
                out.append(span(match, two_digits));
                i += 2;
            } else if (one_digit >= 1 && one_digit <= groups) {
                out.append(span(match, one_digit));
                ++i;
            } else {
                out.push_back('$');
            }
        } else {
            out.push_back('$');
        }
    }
}

}  // namespace quvolo
