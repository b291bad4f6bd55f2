/*
 * Decodes one stream of a container into frames, while FFmpeg calls back into `Read` and `Seek`
 * for the bytes. The constructor opens the container, picks a stream of the wanted type and opens
 * its codec. From then on `Next` asks the codec for a frame and feeds it through `SendPacket`
 * until one comes. A failed read is kept as text by `Read` and thrown by `Check`, once control has
 * left FFmpeg.
 */
#include "platform/engine/video/plugin/track.h"

#include <algorithm>

#include "platform/base/failure.h"

namespace Engine {
namespace {

constexpr int kReadSize = 32 << 10;
// A limit on the area, not on the sides: 8192 by 2048 is just as large.
constexpr std::int64_t kMaxPixels = 4096 * 4096;
/// The most seconds from one frame to the next, so that a damaged time cannot make the game wait for hours.
constexpr double kLongestFrame = 10;
/// Other formats, such as playlists, could name further files and addresses to be opened.
constexpr char kContainers[] = "mov,matroska";

}  // namespace

int Checked(int result) {
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE];
  Fail("{}", av_make_error_string(text, sizeof text, result));
}

Track::Track(const VideoFile& file, AVMediaType type) : m_file(file) {
  OpenContainer();
  const int index = av_find_best_stream(m_container.get(), type, -1, -1, nullptr, 0);
  // `m_stream` stays null, by which `Next` knows that there is nothing to decode.
  if (index < 0) return;
  for (AVStream* stream : std::span(m_container->streams, m_container->nb_streams))
    stream->discard = stream->index == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  m_stream = m_container->streams[index];
  OpenCodec();
}

void Track::OpenContainer() {
  m_input.reset(
      avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kReadSize)), kReadSize, 0, this, Read, nullptr, Seek));
  AVFormatContext* container = avformat_alloc_context();
  container->pb = m_input.get();
  container->format_whitelist = av_strdup(kContainers);
  // This frees the container when it fails.
  Check(avformat_open_input(&container, "", nullptr, nullptr));
  m_container.reset(container);
  Check(avformat_find_stream_info(container, nullptr));
}

void Track::OpenCodec() {
  const AVCodec* codec = avcodec_find_decoder(m_stream->codecpar->codec_id);
  if (!codec) Fail("there is no decoder for {}", avcodec_get_name(m_stream->codecpar->codec_id));
  m_codec.reset(avcodec_alloc_context3(codec));
  Check(avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar));
  m_codec->pkt_timebase = m_stream->time_base;
  m_codec->max_pixels = kMaxPixels;
  Check(avcodec_open2(m_codec.get(), codec, nullptr));
}

const AVFrame* Track::Next() {
  if (!m_stream) return nullptr;
  int result;
  while ((result = avcodec_receive_frame(m_codec.get(), m_frame.get())) == AVERROR(EAGAIN)) SendPacket();
  if (result == AVERROR_EOF) return nullptr;
  Check(result);

  // A frame without a time of its own follows one period after the one before.
  double start = m_start + FramePeriod();
  if (m_frame->best_effort_timestamp != AV_NOPTS_VALUE) {
    start = static_cast<double>(m_frame->best_effort_timestamp) * av_q2d(m_stream->time_base);
    // Both tracks take off the same container start, so pictures and sound stay aligned. A
    // timestamp of 3000 in units of 1/1000 is 3 s; with a container start of 500000 microseconds
    // it becomes 2.5 s.
    if (m_container->start_time != AV_NOPTS_VALUE) start -= static_cast<double>(m_container->start_time) / AV_TIME_BASE;
  }
  // After a frame at 2 s, one at 1.5 s is kept at 2, and one at 500 s is brought forward to 12.
  if (start > m_start) m_start = std::min(start, m_start + kLongestFrame);
  return m_frame.get();
}

// 25 frames a second give 0.04; an unknown rate gives 0.
double Track::FramePeriod() const {
  const AVRational rate = av_guess_frame_rate(m_container.get(), m_stream, nullptr);
  return rate.num > 0 && rate.den > 0 ? std::min(1 / av_q2d(rate), kLongestFrame) : 0;
}

void Track::SendPacket() {
  do {
    av_packet_unref(m_packet.get());
    const int result = av_read_frame(m_container.get(), m_packet.get());
    if (result == AVERROR_EOF && m_readFailure.empty()) {
      // A null packet makes the codec hand out the frames it still holds, before it reports the
      // end itself.
      Check(avcodec_send_packet(m_codec.get(), nullptr));
      return;
    }
    Check(result);
  } while (m_packet->stream_index != m_stream->index);
  Check(avcodec_send_packet(m_codec.get(), m_packet.get()));
}

int Track::Check(int result) const {
  // The stored text comes first, as FFmpeg's own result would tell less about the cause.
  if (!m_readFailure.empty()) throw Failure(m_readFailure);
  return Checked(result);
}

int Track::Read(void* self, std::uint8_t* buffer, int size) {
  Track& track = *static_cast<Track*>(self);
  try {
    const auto count = static_cast<int>(track.m_file.read(track.m_position, std::span(buffer, size)));
    track.m_position += count;
    return count > 0 ? count : AVERROR_EOF;
  } catch (const std::exception& failure) {
    track.m_readFailure = failure.what();
    return AVERROR(EIO);
  }
}

std::int64_t Track::Seek(void* self, std::int64_t offset, int whence) {
  Track& track = *static_cast<Track*>(self);
  const auto size = static_cast<std::int64_t>(track.m_file.size);
  if (whence == AVSEEK_SIZE) return size;
  // The end itself is a valid position; the next read there reports the end of the file.
  if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
  return track.m_position = offset;
}

void Track::FreeInput(AVIOContext** input) {
  // Freed through the context, because FFmpeg may have replaced the buffer it was given.
  av_freep(&(*input)->buffer);
  avio_context_free(input);
}

}  // namespace Engine
