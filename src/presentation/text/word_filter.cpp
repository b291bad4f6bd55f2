/*
 * Keeps one shared filter in an engine service and builds its word list from a content file.
 */
#include "presentation/text/word_filter.h"

#include "content/file_utils.h"
#include "platform/base/text.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

struct SharedFilter {
  Ref<WordFilter> instance = New<WordFilter>();
};

}  // namespace

// A byte order mark left in would become part of the first word.
WordFilter::WordFilter()
    : m_words(SkipByteOrderMark(AsText(FileUtils::Instance().GetDataFromFile("Lang/badwords.txt").value_or(Bytes())))) {
}

WordFilter& WordFilter::GetInstance() { return *Engine::Service<SharedFilter>().instance; }

}  // namespace Zarn
