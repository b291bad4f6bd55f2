#pragma once

#include "presentation/gif/gif_data.h"

namespace Flicka {

/// Makes each image of a file into a picture of the whole canvas, in three steps that can be spread over frames:
///
///     for (GifComposer composer(gif); !composer.IsDone();) {
///       composer.Decode();
///       composer.PrepareCanvas();
///       pictures.push_back(composer.Draw());
///     }
///
/// Faulty pixels are logged, once for an image, and left out. Between the steps it holds the canvas, the image's
/// colour indices and at most one earlier picture; once the last picture is drawn, nothing.
class GifComposer {
 public:
  /// `gif` must outlive the composer.
  explicit GifComposer(const GifData& gif) : m_gif(gif) {}

  bool IsDone() const { return m_index == m_gif.images.size(); }
  void Decode();
  void PrepareCanvas();
  /// Moves on to the next image.
  Engine::Bitmap Draw();

 private:
  const ImageBlock& Image() const { return m_gif.images[m_index]; }
  bool IsLast() const { return m_index + 1 == m_gif.images.size(); }
  /// Whether the picture of that image replaces the kept one.
  bool Keeps(std::size_t image) const;
  const ColorTable& Colors() const;
  Engine::Color32 Background() const;
  void ReportStrayIndex() const;

  const GifData& m_gif;
  std::size_t m_index = 0;
  Bytes m_indices;
  Engine::Bitmap m_canvas;
  /// On a blank canvas transparent pixels are written; on any other they let it show through.
  bool m_blank = false;
  /// The last picture that a later one can start from, while one can.
  std::optional<Engine::Bitmap> m_kept;
};

}  // namespace Flicka
