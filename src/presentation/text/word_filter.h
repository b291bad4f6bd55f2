#pragma once

#include "platform/base/ref.h"
#include "presentation/text/word_list.h"

namespace Zarn {

/// Masks the words of "Lang/badwords.txt", which is read once, at the first use. Without the file, texts pass
/// unchanged.
class WordFilter : public Object {
  OBJECT(Object, "Zarn.WordFilter");

  WordFilter();

  static WordFilter& GetInstance();
  static std::string Filter(const std::string& text) { return GetInstance().Replace(text); }

  /// The text with "**" in place of each match.
  std::string Replace(const std::string& text) const { return m_words.Mask(text); }

 private:
  WordList m_words;
};

}  // namespace Zarn
