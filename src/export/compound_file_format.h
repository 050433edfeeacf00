#pragma once

#include <cstdint>
#include <string_view>

namespace quvolo::cfb {

// The fixed values of a compound document (version 3, 512-byte sectors) that both the writer
// and the reader of .xls files rely on.
inline constexpr std::string_view kSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
inline constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
inline constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
inline constexpr std::uint32_t kFatSectorMark = 0xFFFFFFFD;
inline constexpr std::uint32_t kDifatSectorMark = 0xFFFFFFFC;
inline constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
// FAT sector locations the header itself holds.
inline constexpr std::uint32_t kFatSectorsInHeader = 109;
inline constexpr std::uint32_t kDirectoryEntrySize = 128;
// Streams shorter than this live in the mini stream, in sectors of kMiniSectorSize.
inline constexpr std::uint32_t kMiniStreamCutoff = 4096;
inline constexpr std::uint32_t kMiniSectorSize = 64;
// Directory entry object types.
inline constexpr std::uint8_t kStreamObject = 2;
inline constexpr std::uint8_t kStorageRoot = 5;

}  // namespace quvolo::cfb
