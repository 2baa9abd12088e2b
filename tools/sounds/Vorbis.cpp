/*
 * Encodes channels into an Ogg Vorbis file held in memory. `Encoder` writes the headers when
 * constructed, then takes samples in chunks: libvorbis turns them into packets, libogg packs those
 * into pages, and the pages are appended to a string. The file is complete only after a final
 * write of 0 samples.
 */
#include "sounds/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace sounds {
namespace {

class Encoder {
public:
    explicit Encoder(std::size_t channelCount) {
        constexpr float QUALITY = 0.25F;
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, static_cast<long>(channelCount), RATE, QUALITY) != 0)
            throw std::runtime_error("the Vorbis encoder refuses the format");
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // The serial number can be fixed because the file holds a single stream; it also keeps the
        // output repeatable.
        ogg_stream_init(&_stream, 1);

        ogg_packet identity;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&_state, &_comment, &identity, &comments, &codebooks);
        for (ogg_packet* header : {&identity, &comments, &codebooks})
            ogg_stream_packetin(&_stream, header);
        // Flushing forces the headers out at once, so that audio starts on a fresh page, as the
        // format requires.
        writePages(ogg_stream_flush);
    }

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    // The C structures own memory and point at one another, so a copy would be freed twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    /// A count of 0 ends the stream.
    void write(const Channels& channels, std::size_t first, std::size_t count) {
        float** buffers = vorbis_analysis_buffer(&_state, static_cast<int>(count));
        for (std::size_t i = 0; i < channels.size(); ++i)
            std::copy_n(channels[i].data() + first, count, buffers[i]);
        vorbis_analysis_wrote(&_state, static_cast<int>(count));

        // One chunk may complete no block or several, hence the loop.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
        }
        // Gives out pages only once they are full enough; the packet that ends the stream releases
        // the rest.
        writePages(ogg_stream_pageout);
    }

    const std::string& file() const { return _file; }

private:
    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&_stream, &page) != 0;) {
            // The page points into memory owned by the stream, so its bytes are copied before the
            // next call.
            _file.append(page.header, page.header + page.header_len);
            _file.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _file;
};

} // namespace

std::string encodeVorbis(const Channels& channels) {
    constexpr std::size_t CHUNK = 4096;
    const std::size_t length = channels.front().size();
    Encoder encoder(channels.size());
    // 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t first = 0; first < length; first += CHUNK)
        encoder.write(channels, first, std::min(CHUNK, length - first));
    encoder.write(channels, length, 0);
    return encoder.file();
}

} // namespace sounds
