/*
 * Reads and writes the library format. parse() walks through the file with one shrinking view,
 * from which takeSound() cuts a header line and its bytes, and measureSound() then fills in format
 * and length. One sound that fails these checks makes parse() give nothing at all, while a file
 * with just the first line is a valid, empty library.
 */
#include "engine/audio/SoundLibrary.h"

#include <charconv>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view LIBRARY_LINE = "library 1\n";
constexpr std::string_view SOUND_WORD = "sound ";

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // Starting at the last byte leaves the first one lowest: 44 AC 00 00 becomes 0xAC44, which is
    // 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    return value;
}

/// Reads format and length from the first and the last Ogg page. Opening a decoder would tell them too, but builds its
/// code books first, for each of some fifty sounds in one frame.
bool measureSound(std::string_view ogg, SoundLibrary::Entry& entry) {
    constexpr std::string_view PAGE = "OggS";
    // The explicit length is needed because the literal holds a zero byte. The sixth byte has the
    // page's flags: 4 marks the end of the stream, and 5 is the same on a page that continues a
    // packet.
    constexpr std::string_view LAST_PAGE{"OggS\0\x04", 6};
    constexpr std::string_view LAST_PAGE_CONTINUED{"OggS\0\x05", 6};
    constexpr std::size_t POSITION = 6;
    constexpr std::size_t CODEC = 29;
    constexpr std::size_t CHANNELS = 39;
    constexpr std::size_t RATE = 40;
    constexpr std::uint64_t HIGHEST_RATE = 192'000;
    constexpr std::uint64_t LONGEST_SECONDS = 600;
    // The fixed offsets suit a first page with one entry in its segment table: 28 bytes of page
    // header, the packet type, then "vorbis" at 29. Requiring 44 bytes keeps each of these
    // substr() calls in range.
    if (ogg.size() < RATE + 4 || !ogg.starts_with(PAGE) || !ogg.substr(CODEC).starts_with("vorbis")) return false;

    std::size_t lastPage = ogg.rfind(LAST_PAGE);
    if (lastPage == ogg.npos) lastPage = ogg.rfind(LAST_PAGE_CONTINUED);
    if (lastPage == ogg.npos) return false;

    const std::uint64_t channels = littleEndian(ogg.substr(CHANNELS, 1));
    const std::uint64_t rate = littleEndian(ogg.substr(RATE, 4));
    // The last page's position is the count of sample frames in the whole stream, independent of
    // the number of channels.
    const std::uint64_t frames = littleEndian(ogg.substr(lastPage + POSITION, 8));
    // A rate of 0 is refused as well, since any frames at all exceed 0 * 600. Sound::length()
    // relies on this when it divides by the rate.
    if (channels < 1 || channels > 2 || rate > HIGHEST_RATE || frames == 0 || frames > rate * LONGEST_SECONDS)
        return false;
    entry.format = {static_cast<int>(channels), static_cast<int>(rate)};
    entry.sampleFrames = static_cast<std::size_t>(frames);
    return true;
}

/// Takes one sound off the front of `rest`.
std::optional<SoundLibrary::Entry> takeSound(std::string_view& rest) {
    const std::size_t lineEnd = rest.find('\n');
    if (lineEnd == rest.npos || !rest.starts_with(SOUND_WORD)) return {};
    const std::string_view fields = rest.substr(SOUND_WORD.size(), lineEnd - SOUND_WORD.size());
    rest.remove_prefix(lineEnd + 1);

    const std::size_t nameEnd = fields.find(' ');
    if (nameEnd == fields.npos) return {};
    std::size_t size = 0;
    const char* fieldsEnd = fields.data() + fields.size();
    // The number must fill the rest of the line, so a name cannot contain a space. A missing or
    // overflowing number leaves size at 0, and measureSound() refuses the empty sound that
    // follows.
    if (std::from_chars(fields.data() + nameEnd + 1, fieldsEnd, size).ptr != fieldsEnd || size > rest.size()) return {};
    const std::string_view ogg = rest.substr(0, size);
    rest.remove_prefix(size);

    SoundLibrary::Entry entry{std::string(fields.substr(0, nameEnd)), platform::toBytes(ogg)};
    if (!measureSound(ogg, entry)) return {};
    return entry;
}

} // namespace

std::optional<SoundLibrary> SoundLibrary::parse(platform::ByteView file) {
    std::string_view rest = platform::asText(file);
    if (!rest.starts_with(LIBRARY_LINE)) return {};
    rest.remove_prefix(LIBRARY_LINE.size());

    SoundLibrary library;
    while (!rest.empty()) {
        std::optional<Entry> entry = takeSound(rest);
        if (!entry) return {};
        library.entries.push_back(std::move(*entry));
    }
    return library;
}

platform::Bytes SoundLibrary::pack(const std::vector<Entry>& entries) {
    std::string file(LIBRARY_LINE);
    for (const Entry& entry : entries) {
        file.append(SOUND_WORD).append(entry.name + ' ' + std::to_string(entry.ogg.size()) + '\n');
        file.append(platform::asText(entry.ogg));
    }
    return platform::toBytes(file);
}

} // namespace engine
