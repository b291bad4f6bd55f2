#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/engine_object.h"
#include "platform/engine/video/video_decoder.h"

namespace Engine {

/// Where a video comes from. It is made on the main thread; a missing file shows only when it is opened.
struct VideoSource {
  /// A place under the package's streaming-assets path, which is read in the archive, or else a file.
  static VideoSource At(const std::string& path);

  /// For messages.
  std::string name;
  /// Any thread may call this, any number of times.
  std::function<VideoFile()> open;
};

/// A video in a bundle. It is held in memory as it is stored, and decoded while it plays.
class VideoClip : public Asset {
  OBJECT(Asset, "Engine.Video.VideoClip");

  explicit VideoClip(Bytes content) : m_content(std::make_shared<const Bytes>(std::move(content))) {}

  /// Of a live clip. The source stays good after the clip is unloaded.
  VideoSource Source() const;

 private:
  void OnDestroy() override { m_content.reset(); }

  std::shared_ptr<const Bytes> m_content;
};

}  // namespace Engine
