/*
 * Byte helpers for little-endian integers in a std::string: put_* append a value with its low byte
 * first, patch_* overwrite bytes at an offset already written, and get_* read them back from a
 * view. None of them checks bounds.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quvolo {

inline void put_u8(std::string& out, std::uint8_t value) {
    out.push_back(static_cast<char>(value));
}

inline void put_u16(std::string& out, std::uint16_t value) {
    // 0x1234 is appended as 0x34 then 0x12.
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.append(bytes, 2);
}

inline void put_u32(std::string& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
    out.append(bytes, 4);
}

// Overwrites bytes already written, for lengths and offsets known only later.
inline void patch_u16(std::string& out, std::size_t at, std::uint16_t value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>(value >> 8);
}

inline void patch_u32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Reads at `at`; the caller has checked that the bytes are there.
inline std::uint16_t get_u16(std::string_view in, std::size_t at) {
    // Each byte is cast to uint8_t first so that a negative char does not sign-extend into the
    // upper bits.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(in[at]) |
                                      (static_cast<std::uint8_t>(in[at + 1]) << 8));
}

inline std::uint32_t get_u32(std::string_view in, std::size_t at) {
    // Built from two u16 reads: the lower two bytes, then the upper two shifted by 16.
    return static_cast<std::uint32_t>(get_u16(in, at)) |
           (static_cast<std::uint32_t>(get_u16(in, at + 2)) << 16);
}

}  // namespace quvolo
