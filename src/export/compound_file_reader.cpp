/*
 * Reads one named stream out of a compound document held in memory. read_header must run first: it
 * checks the signature, byte order and sector size, then loads the whole FAT, which chain,
 * chain_bytes and stream all follow. stream reads the directory chain and finds the entry;
 * stream_of gathers its bytes from regular sectors or, below the cutoff, from mini sectors inside
 * the root entry's stream. Each failure stores a reason in the caller's error string and yields
 * false or nothing.
 */
#include "export/compound_file_reader.h"

#include <cstdint>
#include <vector>

#include "export/compound_file_format.h"
#include "export/little_endian.h"

namespace quvolo {
namespace {

using namespace cfb;

class CompoundFile {
  public:
    CompoundFile(std::string_view file, std::string& error) : file_(file), error_(error) {}

    // Sector shift 9 or 12 allows 512- or 4096-byte sectors; sectors_ counts the whole sectors
    // after the first, which the header occupies, so a 10240-byte file at 512 has 19.
    bool read_header() {
        if (file_.size() < 512 || file_.substr(0, 8) != kSignature) {
            return fail("not a compound document (an .xls file of Excel 97-2003)");
        }
        const std::uint16_t shift = get_u16(file_, 0x1E);
        if (get_u16(file_, 0x1C) != 0xFFFE || (shift != 9 && shift != 12)) {
            return fail("a compound document of an unknown layout");
        }
        sector_size_ = std::size_t{1} << shift;
        sectors_ = file_.size() / sector_size_ - 1;  // the header takes the first sector's room
        cutoff_ = get_u32(file_, 0x38);
        return read_fat();
    }

    // The sectors of a chain of the FAT, each checked; false on a broken or looping chain.
    bool chain(std::uint32_t start, std::vector<std::uint32_t>& out) const {
        out.clear();
        // Stopping once the chain holds as many sectors as the file ends a looping chain; each
        // sector number is checked before fat_ is indexed by it.
        for (std::uint32_t at = start; at != kEndOfChain; at = fat_[at]) {
            if (at >= fat_.size() || at >= sectors_ || out.size() >= sectors_) {
                return fail("a broken sector chain");
            }
            out.push_back(at);
        }
        return true;
    }

    // The bytes of a chain, cut to `size`; false when the chain is shorter.
    bool chain_bytes(std::uint32_t start, std::uint64_t size, std::string& out) const {
        std::vector<std::uint32_t> sectors;
        if (!chain(start, sectors)) {
            return false;
        }
        // Every sector that chain accepts lies wholly inside the file, so each sector_bytes below
        // is a full sector.
        if (size > static_cast<std::uint64_t>(sectors.size()) * sector_size_) {
            return fail("a stream longer than its sectors");
        }
        out.clear();
        out.reserve(static_cast<std::size_t>(size));
        for (const std::uint32_t sector : sectors) {
            const std::size_t left = static_cast<std::size_t>(size) - out.size();
            if (left == 0) {
                break;
            }
            out.append(sector_bytes(sector).substr(0, left));
        }
        return true;
    }

    // Takes the first stream entry, in directory order, whose name equals `name` exactly; entry 0
    // is handed on as the root, whose stream holds the mini sectors.
    std::optional<std::string> stream(std::u16string_view name) {
        std::string directory;
        std::vector<std::uint32_t> sectors;
        if (!chain(get_u32(file_, 0x30), sectors)) {
            return std::nullopt;
        }
        for (const std::uint32_t sector : sectors) {
            directory.append(sector_bytes(sector));
        }
        if (directory.size() < kDirectoryEntrySize) {
            fail("a compound document without a directory");
            return std::nullopt;
        }
        for (std::size_t at = 0; at + kDirectoryEntrySize <= directory.size();
             at += kDirectoryEntrySize) {
            const std::string_view entry =
                std::string_view(directory).substr(at, kDirectoryEntrySize);
            if (static_cast<std::uint8_t>(entry[0x42]) == kStreamObject &&
                entry_name(entry) == name) {
                return stream_of(entry, directory.substr(0, kDirectoryEntrySize));
            }
        }
        fail("the file holds no workbook");
        return std::nullopt;
    }

  private:
    // Sets the caller's string through the reference; returns false so callers can return it
    // directly.
    bool fail(const char* reason) const {
        error_ = reason;
        return false;
    }

    // Sector n starts at n + 1 sector sizes, past the header's sector.
    std::string_view sector_bytes(std::uint32_t sector) const {
        return file_.substr((static_cast<std::size_t>(sector) + 1) * sector_size_, sector_size_);
    }

    // The FAT's sectors: 109 named in the header, the rest in the DIFAT chain, whose sectors
    // each end with the next one's number.
    bool read_fat() {
        // The count comes from 0x2C; the first 109 locations from 0x4C on, the rest from the DIFAT
        // chain starting at 0x44, each of whose sectors holds one location fewer than it has
        // entries.
        const std::uint32_t fat_sectors = get_u32(file_, 0x2C);
        if (fat_sectors > sectors_) {
            return fail("a FAT larger than the file");
        }
        std::vector<std::uint32_t> locations;
        for (std::size_t i = 0; i < kFatSectorsInHeader && locations.size() < fat_sectors; ++i) {
            locations.push_back(get_u32(file_, 0x4C + 4 * i));
        }
        const std::size_t per_sector = sector_size_ / 4;
        std::uint32_t difat = get_u32(file_, 0x44);
        for (std::size_t hops = 0; locations.size() < fat_sectors; ++hops) {
            // A chain that ends (end of chain is past any sector) or loops before the count is
            // reached fails here.
            if (difat >= sectors_ || hops >= sectors_) {
                return fail("a broken DIFAT chain");
            }
            const std::string_view bytes = sector_bytes(difat);
            for (std::size_t i = 0; i + 1 < per_sector && locations.size() < fat_sectors; ++i) {
                locations.push_back(get_u32(bytes, 4 * i));
            }
            difat = get_u32(bytes, 4 * (per_sector - 1));
        }
        fat_.reserve(locations.size() * per_sector);
        for (const std::uint32_t location : locations) {
            if (location >= sectors_) {
                return fail("a FAT sector outside the file");
            }
            const std::string_view bytes = sector_bytes(location);
            for (std::size_t i = 0; i < per_sector; ++i) {
                fat_.push_back(get_u32(bytes, 4 * i));
            }
        }
        return true;
    }

    // The length at 0x40 counts bytes with the terminator and is capped at the 64-byte field; the
    // name also stops at its first zero unit.
    static std::u16string entry_name(std::string_view entry) {
        const std::size_t bytes = std::min<std::size_t>(get_u16(entry, 0x40), 64);
        std::u16string name;
        for (std::size_t i = 0; i + 1 < bytes; i += 2) {
            const char16_t unit = get_u16(entry, i);
            if (unit == 0) {
                break;
            }
            name.push_back(unit);
        }
        return name;
    }

    std::optional<std::string> stream_of(std::string_view entry, std::string_view root) const {
        // Only the low 32 bits of the size are read; streams at or past the header's cutoff use
        // regular sectors.
        const std::uint64_t size = get_u32(entry, 0x78);
        if (size > file_.size()) {
            fail("a stream larger than the file");
            return std::nullopt;
        }
        std::string bytes;
        if (size >= cutoff_) {
            if (!chain_bytes(get_u32(entry, 0x74), size, bytes)) {
                return std::nullopt;
            }
            return bytes;
        }
        // A short stream lives in mini sectors of the root's stream, chained by the mini FAT.
        std::string mini_stream, mini_fat_bytes;
        std::vector<std::uint32_t> mini_fat_sectors;
        // The mini stream's size is capped at the file's before chain_bytes checks it against the
        // root's chain; the mini FAT starts at the sector named at 0x3C.
        if (!chain_bytes(get_u32(root, 0x74),
                         std::min<std::uint64_t>(get_u32(root, 0x78), file_.size()), mini_stream) ||
            !chain(get_u32(file_, 0x3C), mini_fat_sectors)) {
            return std::nullopt;
        }
        for (const std::uint32_t sector : mini_fat_sectors) {
            mini_fat_bytes.append(sector_bytes(sector));
        }
        const std::size_t mini_sectors = mini_stream.size() / kMiniSectorSize;
        // Each mini sector number is checked against both the mini stream and the mini FAT before
        // use, and a full 64 bytes exist for it, so every pass adds bytes: the loop ends once
        // `size` is reached, even on a looping chain, or fails. A size of 0 returns empty.
        for (std::uint32_t at = get_u32(entry, 0x74); bytes.size() < size;) {
            if (at >= mini_sectors ||
                4 * (static_cast<std::size_t>(at) + 1) > mini_fat_bytes.size()) {
                fail("a broken mini sector chain");
                return std::nullopt;
            }
            bytes.append(mini_stream.substr(
                at * kMiniSectorSize, std::min<std::size_t>(kMiniSectorSize, size - bytes.size())));
            at = get_u32(mini_fat_bytes, 4 * static_cast<std::size_t>(at));
        }
        return bytes;
    }

    std::string_view file_;
    std::string& error_;
    std::size_t sector_size_ = 512;
    std::size_t sectors_ = 0;
    std::uint32_t cutoff_ = 4096;
    // Every FAT entry in sector order: entry n is the sector after n in its chain.
    std::vector<std::uint32_t> fat_;
};

}  // namespace

std::optional<std::string> compound_file_stream(std::string_view file, std::u16string_view name,
                                                std::string& error) {
    CompoundFile compound(file, error);
    if (!compound.read_header()) {
        return std::nullopt;
    }
    return compound.stream(name);
}

}  // namespace quvolo
