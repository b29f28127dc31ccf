/*
 * Encodes mono float samples as WAV, Ogg Vorbis or MP3. Each writer builds the complete file in
 * memory and hands it to ToolFiles::write only once encoding has succeeded, so an encoder error
 * leaves the target path untouched. The WAV header is put together by hand, while the other two
 * drive libvorbis with libogg and LAME, whose setup, encode, flush and cleanup calls must keep
 * their order. WAV and MP3 share the 16-bit conversion; Vorbis takes the floats as they are.
 */
#include "tools/sounds/AudioWriters.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "tools/common/ToolFiles.h"
#include "tools/sounds/Synth.h"

namespace {

// Low byte first, as WAV requires, whatever the host's byte order: 0x1234 is stored as 0x34, 0x12.
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Clamping first keeps the cast in range. 0.5 becomes 16383.5 and rounds to 16384; -1 becomes
// -32767, so -32768 is not produced.
std::int16_t toPcm(float v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
}

// The page only points into the stream's own memory, so its bytes must be copied before the stream
// is used again.
void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// Runs the analysis for whatever the encoder holds and collects the finished pages.
void drainVorbis(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::string& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        // No packet is requested here because the bitrate manager hands them out in the loop
        // below.
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            // Yields a page only when enough data has gathered; the remainder waits in the stream
            // for a later call or the final flush.
            while (ogg_stream_pageout(&stream, &page)) {
                appendPage(out, page);
            }
        }
    }
}

bool encodeOgg(const std::vector<float>& samples, std::string& out) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, Synth::kSampleRate, 0.3f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "quillon sound tool");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x51554C4C);  // fixed serial: same input, same file
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing, rather than waiting for full pages, ends the headers on a page of their own, since
    // Ogg Vorbis audio must begin on a fresh page.
    while (ogg_stream_flush(&stream, &page)) {
        appendPage(out, page);
    }
    const std::size_t chunk = 4096;
    // Feeds the encoder in pieces to limit its buffer: 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < samples.size(); at += chunk) {
        int n = static_cast<int>(std::min(chunk, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        std::memcpy(buffer[0], samples.data() + at, static_cast<std::size_t>(n) * sizeof(float));
        vorbis_analysis_wrote(&dsp, n);
        drainVorbis(dsp, block, stream, out);
    }
    // A count of zero tells the encoder that the input has ended. Without it the last blocks would
    // stay inside and the stream would lack its end mark.
    vorbis_analysis_wrote(&dsp, 0);
    drainVorbis(dsp, block, stream, out);
    while (ogg_stream_flush(&stream, &page)) {
        appendPage(out, page);
    }
    // The block and dsp state go before the info they were set up from, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}

}  // namespace

bool AudioWriters::writeWav(const std::string& path, const std::vector<float>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the 44-byte header: 1000 samples give 2000
    // data bytes and a size of 2036.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, Synth::kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must change
    // together with the sample format or channel count.
    put32(out, Synth::kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (float v : samples) {
        put16(out, static_cast<std::uint16_t>(toPcm(v)));
    }
    return ToolFiles::write(path, out);
}

bool AudioWriters::writeOgg(const std::string& path, const std::vector<float>& samples) {
    std::string out;
    return encodeOgg(samples, out) && ToolFiles::write(path, out);
}

bool AudioWriters::writeMp3(const std::string& path, const std::vector<float>& samples) {
    lame_t lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, Synth::kSampleRate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_quality(lame, 5);
    // The tag frame would have to be filled in after encoding, and this writer stores the
    // encoder's bytes just as they come.
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), toPcm);
    // LAME's worst case of 1.25 bytes per sample plus 7200, with extra room for the flush: 44100
    // samples reserve 78709 bytes.
    std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200 + 16384);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), buffer.data(),
                               static_cast<int>(buffer.size()));
    // The flush appends after the n bytes already written, so it is skipped when n is an error
    // code and not an offset.
    int tail = n < 0 ? -1 : lame_encode_flush(lame, buffer.data() + n, static_cast<int>(buffer.size()) - n);
    lame_close(lame);
    if (n < 0 || tail < 0) {
        return false;
    }
    return ToolFiles::write(path, std::string(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(n + tail)));
}
