#pragma once

#include <cstdint>

namespace quvolo::biff8 {

// The record types the writer writes and the reader reads.
enum RecordType : std::uint16_t {
    kEof = 0x000A,
    kWindow1 = 0x003D,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kFont = 0x0031,
    kBoundSheet = 0x0085,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kExtSst = 0x00FF,
    kXf = 0x00E0,
    kDimensions = 0x0200,
    kLabel = 0x0204,
    kWindow2 = 0x023E,
    kStyle = 0x0293,
    kBof = 0x0809,
};

// The substream a BOF record opens.
inline constexpr std::uint16_t kGlobalsSubstream = 0x0005;
inline constexpr std::uint16_t kWorksheetSubstream = 0x0010;

}  // namespace quvolo::biff8
