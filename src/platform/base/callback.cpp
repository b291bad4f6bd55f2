/*
 * Implements callback lists as shared blocks of entries, so copying a list copies only a
 * reference. Combining and removing copy the entries into a new list and leave the old one as it
 * was, even while it is being raised.
 */
#include "platform/base/callback.h"

namespace {

const Object* IdentityOf(const Ref<CallbackEntry>& entry) { return entry->Identity(); }

}  // namespace

CallbackList::CallbackList(Ref<CallbackEntry> entry) : CallbackList(std::vector{std::move(entry)}) {}

CallbackList::CallbackList(std::vector<Ref<CallbackEntry>> entries) {
  // No block is made for an empty list, so one that has lost its last entry tests false.
  if (entries.empty()) return;
  m_shared = New<Shared>();
  m_shared->entries = std::move(entries);
}

std::span<const Ref<CallbackEntry>> CallbackList::Entries() const {
  if (!m_shared) return {};
  return m_shared->entries;
}

CallbackList CallbackList::With(const CallbackList& more) const {
  if (!m_shared) return more;
  auto entries = m_shared->entries;
  entries.insert(entries.end(), more.Entries().begin(), more.Entries().end());
  return CallbackList(std::move(entries));
}

CallbackList CallbackList::Without(const CallbackList& fewer) const {
  if (!m_shared) return {};
  auto entries = m_shared->entries;
  for (const auto& unwanted : fewer.Entries()) {
    const auto found = std::ranges::find(entries, unwanted->Identity(), IdentityOf);
    // Each unwanted entry takes away one match at most: a, b, a less a leaves b, a.
    if (found != entries.end()) entries.erase(found);
  }
  return CallbackList(std::move(entries));
}

bool CallbackList::operator==(const CallbackList& other) const {
  // Order counts: a, b is not equal to b, a.
  return std::ranges::equal(Entries(), other.Entries(), {}, IdentityOf, IdentityOf);
}
