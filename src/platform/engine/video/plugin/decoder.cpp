extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <mutex>

#include "platform/base/failure.h"
#include "platform/engine/video/plugin/track.h"

namespace Engine {
namespace {

// Sound of another rate is converted to this one, so the output keeps one rate even when the
// stream's own changes midway.
constexpr int kSoundRate = 44100;
/// The scaler's fastest routines write a little past a row's end.
constexpr std::size_t kSlack = 64;

/// The width at which the picture's pixels are square.
std::int64_t ShownWidth(const AVFrame& frame) {
  // A frame 720 wide with pixels of 64:45 is shown 720 * 64 / 45 = 1024 wide. An unset shape has a
  // zero in it and leaves the width alone.
  const AVRational shape = frame.sample_aspect_ratio;
  return shape.num > 0 && shape.den > 0 ? av_rescale(frame.width, shape.num, shape.den) : frame.width;
}

// Pictures pass through `m_scaler` to become RGBA, sound through `m_resampler` to become 16-bit
// stereo. Each converter is made for the first frame, and made again when the frames change their
// form.
class Decoder final : public VideoDecoder {
 public:
  explicit Decoder(const VideoFile& file) : m_pictures(file, AVMEDIA_TYPE_VIDEO), m_sounds(file, AVMEDIA_TYPE_AUDIO) {}
  ~Decoder() override { sws_freeContext(m_scaler); }

  std::optional<Timed<Bitmap>> NextPicture() override {
    const AVFrame* frame = m_pictures.Next();
    // The first picture creates the scaler, so without one the track has ended before giving a
    // single frame.
    if (!frame && !m_scaler) Fail("it has no pictures");
    if (!frame) return std::nullopt;
    return Timed<Bitmap>{m_pictures.Start(), m_pictures.Start() + m_pictures.FramePeriod(), ToBitmap(*frame)};
  }

  std::optional<Timed<Samples>> NextSound() override {
    // The resampler may keep a short frame's samples back. Such a frame is skipped, since
    // returning nothing would mean that the sound has ended.
    while (const AVFrame* frame = m_sounds.Next()) {
      Samples samples = ToSamples(*frame);
      if (samples.values.empty()) continue;
      // Braced values are evaluated from left to right, so `Seconds` is read before the samples
      // are moved away.
      return Timed<Samples>{m_sounds.Start(), m_sounds.Start() + samples.Seconds(), std::move(samples)};
    }
    return std::nullopt;
  }

 private:
  Bitmap ToBitmap(const AVFrame& frame) {
    const std::int64_t width = ShownWidth(frame);
    if (width < 1 || width > Bitmap::kMaxSide || frame.height > Bitmap::kMaxSide)
      Fail("its pictures are {} by {} pixels", width, frame.height);
    Bitmap bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = frame.height;

    // This returns the same context while the parameters match, and otherwise frees it and makes
    // another, so the result must replace `m_scaler`.
    m_scaler =
        sws_getCachedContext(m_scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             bitmap.width, bitmap.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler) Fail("its pixel format cannot be converted");
    const int* colors = sws_getCoefficients(frame.colorspace);
    // Contrast and saturation are 16.16 fixed-point numbers, in which this is 1.0.
    constexpr int kUnchanged = 1 << 16;
    sws_setColorspaceDetails(m_scaler, colors, frame.color_range == AVCOL_RANGE_JPEG, colors, 1, 0, kUnchanged,
                             kUnchanged);

    const std::size_t rowSize = width * 4;
    // A picture 100 wide has rows of 400 bytes; with the slack that is 464, rounded up to 512. The
    // spare row below gives the last one room as well.
    const std::size_t stride = FFALIGN(rowSize + kSlack, kSlack);
    m_scaled.resize(stride * (frame.height + 1));
    std::uint8_t* const planes[4] = {m_scaled.data()};
    const int strides[4] = {static_cast<int>(stride)};
    Checked(sws_scale(m_scaler, frame.data, frame.linesize, 0, frame.height, planes, strides));

    bitmap.pixels.reserve(rowSize * frame.height);
    // Copied from the last row to the first, without the padding: the bitmap begins with the
    // bottom row.
    for (int y = frame.height - 1; y >= 0; --y) {
      const std::uint8_t* row = &m_scaled[y * stride];
      bitmap.pixels.insert(bitmap.pixels.end(), row, row + rowSize);
    }
    return bitmap;
  }

  Samples ToSamples(const AVFrame& frame) {
    const std::tuple form(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    if (!m_resampler || form != m_soundForm) OpenResampler(frame);
    m_soundForm = form;

    // An upper bound that counts samples still held in the resampler. The buffer is cut afterwards
    // to what came, two values for each sample.
    const int room = Checked(swr_get_out_samples(m_resampler.get(), frame.nb_samples));
    Samples samples{2, kSoundRate, std::vector<std::int16_t>(std::size_t(room) * 2)};
    auto* out = reinterpret_cast<std::uint8_t*>(samples.values.data());
    const auto** in = const_cast<const std::uint8_t**>(frame.extended_data);
    samples.values.resize(std::size_t(Checked(swr_convert(m_resampler.get(), &out, room, in, frame.nb_samples))) * 2);
    return samples;
  }

  void OpenResampler(const AVFrame& frame) {
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    SwrContext* resampler = nullptr;
    Checked(swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kSoundRate,
                                const_cast<AVChannelLayout*>(&frame.ch_layout),
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
    // Owned before `swr_init`, so that it is freed if that fails.
    m_resampler.reset(resampler);
    Checked(swr_init(resampler));
  }

  Track m_pictures;
  Track m_sounds;
  SwsContext* m_scaler = nullptr;
  Bytes m_scaled;
  Owned<SwrContext, swr_free> m_resampler;
  std::tuple<int, int, int> m_soundForm;
};

}  // namespace

VideoDecoder* ZarnOpenVideo(const VideoFile& file) {
  // Failures are reported by the player, in the game's log.
  static std::once_flag silenced;
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
  return new Decoder(file);
}

}  // namespace Engine
