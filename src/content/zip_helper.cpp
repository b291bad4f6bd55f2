/*
 * Both functions gather the whole archive in memory and write it with one `Files::Replace` at the
 * end, so a source that fails to be checked or read leaves the target path as it was.
 */
#include "content/zip_helper.h"

#include "content/jobs/file_tree.h"
#include "platform/base/zip_writer.h"

namespace ZipHelper {

void ZipFile(const std::string& fileToZip, const std::string& zipedFile, int compressionLevel, int blockSize) {
  if (!Files::IsFile(fileToZip)) Fail("指定要压缩的文件: {} 不存在!", fileToZip);
  if (compressionLevel < 0 || compressionLevel > 9) Fail("a compression level runs from 0 to 9");
  if (blockSize < 1) Fail("a block has at least one byte");
  OpenFile source(fileToZip, O_RDONLY);
  Bytes content;
  Bytes block(blockSize);
  // A read may fill only part of the block, so `count` bytes are appended and not the whole block.
  // An empty file still gets its entry.
  while (const std::size_t count = source.Read(block))
    content.insert(content.end(), block.data(), block.data() + count);

  ZipWriter archive;
  archive.Add(std::string(Files::Name(fileToZip)), std::move(content), compressionLevel);
  Files::Replace(zipedFile, archive.Finish());
}

void ZipFileDirectory(const std::string& directory, const std::string& zipedFile) {
  if (!Files::IsFolder(directory)) Fail("there is no folder {}", directory);
  ZipWriter archive;
  for (const std::string& name : Zarn::FilesBelow(directory))
    archive.Add(name, Files::Read(Files::Join(directory, name)));
  Files::Replace(zipedFile, archive.Finish());
}

}  // namespace ZipHelper
