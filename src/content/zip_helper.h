#pragma once

#include <string>

/// Writes zip archives. A missing source is a failure, before the archive is touched.
namespace ZipHelper {

/// One entry under the file's own name, compressed at a level from 0 to 9; the source is read `blockSize` at a time.
void ZipFile(const std::string& fileToZip, const std::string& zipedFile, int compressionLevel = 5,
             int blockSize = 64 << 10);

/// Every file below the folder, named by its path from there with "/" between the elements.
void ZipFileDirectory(const std::string& directory, const std::string& zipedFile);

}  // namespace ZipHelper
