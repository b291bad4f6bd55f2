#pragma once

#include <string>
#include <vector>

#include "platform/base/bytes.h"

/// Puts a zip archive together in memory. The same entries in the same order give the same bytes.
class ZipWriter {
 public:
  static constexpr int kStored = 0;

  /// `level` runs from `kStored` to 9. A name that ends with "/" is a folder.
  void Add(std::string name, Bytes content, int level = 6);
  /// The archive; a failure when two entries have the same name.
  Bytes Finish() const;

 private:
  struct Entry {
    std::string name;
    Bytes content;
    int level;
  };

  std::vector<Entry> m_entries;
};
