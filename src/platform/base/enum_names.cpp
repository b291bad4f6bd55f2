#include "platform/base/enum_names.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace {

// An enumeration is described at its first use, which may come on any thread.
constinit std::mutex catalogueLock;

std::map<std::string_view, const EnumNames*>& Catalogue() {
  static std::map<std::string_view, const EnumNames*> catalogue;
  return catalogue;
}

}  // namespace

EnumNames::EnumNames(std::string_view typeName, std::string_view memberNames) : m_typeName(typeName) {
  for (std::string_view name : Split(memberNames, ',')) m_members.push_back({Trim(name), 0});
  const std::scoped_lock lock(catalogueLock);
  Catalogue().emplace(typeName, this);
}

const EnumNames& EnumNames::Find(std::string_view typeName) {
  const std::scoped_lock lock(catalogueLock);
  const auto found = Catalogue().find(typeName);
  if (found == Catalogue().end()) Fail("there is no enumeration \"{}\"", typeName);
  return *found->second;
}

std::string_view EnumNames::NameOf(int value) const {
  const auto found = std::ranges::find(m_members, value, &Member::value);
  return found == m_members.end() ? std::string_view() : found->name;
}

int EnumNames::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(m_members, name, &Member::name);
  if (found != m_members.end()) return found->value;

  std::string choices;
  for (const Member& member : m_members) choices.append(choices.empty() ? "" : ", ").append(member.name);
  Fail("\"{}\" is no {}; expected one of: {}", name, m_typeName, choices);
}
