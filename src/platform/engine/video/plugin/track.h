#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

#include "platform/engine/video/video_decoder.h"

namespace Engine {

template <auto Free>
struct FreeByAddress {
  void operator()(auto* owned) const { Free(&owned); }
};

/// Owns what FFmpeg frees through the address of its pointer.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeByAddress<Free>>;

/// Passes on a result of FFmpeg's, unless it is an error: that is a failure.
int Checked(int result);

/// The decoded frames of a file's pictures or of its sound. Each track reads the file for itself, so that neither has
/// to hold back the other's data, however the two are interleaved.
class Track {
 public:
  /// A file that has no such track gives no frames.
  Track(const VideoFile& file, AVMediaType type);
  Track(const Track&) = delete;

  /// Good until the next call; null at the end.
  const AVFrame* Next();
  /// When the latest frame begins, in seconds.
  double Start() const { return m_start; }
  /// How long a picture usually lasts.
  double FramePeriod() const;

 private:
  static int Read(void* self, std::uint8_t* buffer, int size);
  static std::int64_t Seek(void* self, std::int64_t offset, int whence);
  static void FreeInput(AVIOContext** input);

  void OpenContainer();
  void OpenCodec();
  void SendPacket();
  int Check(int result) const;

  const VideoFile& m_file;
  std::int64_t m_position = 0;
  /// A failure cannot pass through FFmpeg, so it waits here.
  std::string m_readFailure;
  Owned<AVIOContext, FreeInput> m_input;
  Owned<AVFormatContext, avformat_close_input> m_container;
  Owned<AVCodecContext, avcodec_free_context> m_codec;
  Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
  AVStream* m_stream = nullptr;
  double m_start = 0;
};

}  // namespace Engine
