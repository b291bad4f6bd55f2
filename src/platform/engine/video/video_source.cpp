/*
 * Turns a path or an imported clip into a `VideoSource`, whose `open` gives the size of the video
 * and a function that reads from any position. The bytes may lie in the package's archive, on disk
 * or in memory. Each reading function shares ownership of what it reads from, which therefore
 * lives as long as the function does.
 */
#include "platform/engine/video/video_source.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/failure.h"
#include "platform/base/open_file.h"
#include "platform/engine/assets/importer.h"
#include "platform/engine/assets/package.h"

namespace Engine {
namespace {

// The bytes are moved on into the clip, so the maker is good for one call.
const Importer kVideos({".mp4", ".mov", ".mkv", ".webm"}, {&VideoClip::kType}, [](AssetFile file) -> Importer::Maker {
  return [content = std::move(file.content)](const AssetResolver&) mutable -> Importer::Assets {
    return {New<VideoClip>(std::move(content))};
  };
});

VideoFile OpenInArchive(const ZipReader& archive, const std::string& name) {
  const ZipEntry* entry = archive.Find(name);
  if (!entry) Fail("the package has no such file");
  const auto stream = std::make_shared<ZipStream>(archive.Open(*entry));
  return {entry->size, [stream](std::uint64_t position, std::span<std::uint8_t> buffer) {
            // Reads that follow one another need no seek.
            if (position != stream->Position()) stream->Seek(position);
            return stream->Read(buffer);
          }};
}

VideoFile OpenOnDisk(const std::string& path) {
  // Opening a pipe would otherwise wait for a writer.
  const auto file = std::make_shared<OpenFile>(path, O_RDONLY | O_NONBLOCK);
  return {file->Size(), [file](std::uint64_t position, std::span<std::uint8_t> buffer) {
            if (lseek(file->Descriptor(), static_cast<off_t>(position), SEEK_SET) < 0) file->FailTo("read");
            return file->Read(buffer);
          }};
}

VideoFile OpenInMemory(const std::shared_ptr<const Bytes>& content) {
  return {content->size(), [content](std::uint64_t position, std::span<std::uint8_t> buffer) {
            // Clamped, as `subspan` must not start past the end: position 120 in 100 bytes leaves
            // an empty rest and a count of 0.
            const ByteView rest = ByteView(*content).subspan(std::min<std::uint64_t>(position, content->size()));
            const std::size_t count = std::min(rest.size(), buffer.size());
            std::copy_n(rest.begin(), count, buffer.begin());
            return count;
          }};
}

}  // namespace

VideoSource VideoSource::At(const std::string& path) {
  const Package* package = FindService<Package>();
  if (!package || !path.starts_with(package->StreamingAssetsPath() + "/")) return {path, std::bind(OpenOnDisk, path)};
  // The slash after the prefix is kept, so `a.mp4` in that folder becomes `assets/a.mp4`.
  const std::string entry = "assets" + path.substr(package->StreamingAssetsPath().size());
  return {path, std::bind(OpenInArchive, package->Archive(), entry)};
}

// The bound pointer holds a share of the bytes, which outlasts the reset in `OnDestroy`.
VideoSource VideoClip::Source() const { return {Name(), std::bind(OpenInMemory, m_content)}; }

}  // namespace Engine
