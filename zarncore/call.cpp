/*
 * Turns each call of an entry into a JSON object of its arguments, shows it to the watcher and
 * works out its result. A chosen outcome goes before the value kept in the session. Session data
 * is copied out under a short lock, so that no lock from here is held while the watcher runs.
 */
#include "call.h"

#include <cstdio>
#include <ctime>
#include <fstream>

namespace Desktop {
namespace {

// Bytes that are not UTF-8 are replaced, where the default would throw. The text has no line
// breaks, so a journal record stays on one line.
std::string Dump(const Call::Json& json) { return json.dump(-1, ' ', false, Call::Json::error_handler_t::replace); }

template <class Pairs>
Call::Json ToObject(const Pairs& pairs) {
  auto object = Call::Json::object();
  for (const auto& [key, value] : pairs) object[key] = value ? Call::Json(*value) : Call::Json();
  return object;
}

}  // namespace

Call::Json Call::ToJson(CDictionary* dictionary) { return dictionary ? ToObject(TakeDictionary(dictionary)) : Json(); }

void Call::Begin(std::string_view names, std::vector<Json> values) {
  for (Json& value : values) {
    const std::string_view name = names.substr(0, names.find(", "));
    // The 2 is for the comma and space. From "key, value" the first turn drops 5 characters and
    // leaves "value"; the last has no separator, so min cuts 7 down to 5.
    names.remove_prefix(std::min(names.size(), name.size() + 2));
    m_arguments[std::string(name)] = std::move(value);
  }

  const auto [watcher, context] = Watcher(Locked()->watcher);
  if (!watcher) return;
  std::string list;
  for (const Json& value : m_arguments) list += (list.empty() ? "" : ",") + Dump(value);
  watcher(context, (m_entry + "(" + list + ")").c_str());
}

Text Call::Argument(const char* name) const {
  // at throws for an unknown name, so an entry that uses Read or Write needs a parameter called
  // exactly "key", and Write also "value".
  const Json& value = m_arguments.at(name);
  return value.is_string() ? Text(value.get<std::string>()) : std::nullopt;
}

void Call::Write(Store Session::*store) const {
  if (const Text key = Argument("key")) (*Locked().*store)[*key] = Argument("value");
}

char* Call::Read(Store Session::*store) const {
  // The copy ends this lock before TextOr takes its own to look for an outcome.
  const Store values = *Locked().*store;
  const Text key = Argument("key");
  return TextOr(key && values.contains(*key) ? values.at(*key) : std::nullopt);
}

char* Call::TextOr(Text Session::*usual) const {
  const Text text = *Locked().*usual;
  return TextOr(text);
}

void Call::Record(Store Session::*info) const {
  const Locked session;
  if (session->folder.empty()) return;
  Json line = {{"time", std::time(nullptr)}, {"entry", m_entry}, {"arguments", m_arguments}};
  if (const Store& values = *session.*info; !values.empty()) line["info"] = ToObject(values);

  const std::string path = session->folder + "/zarncore.jsonl";
  std::ofstream journal(path, std::ios::app);
  // endl flushes, so the test below also notices a failed write.
  journal << Dump(line) << std::endl;
  if (!journal) std::fprintf(stderr, "zarncore: cannot write %s\n", path.c_str());
}

std::optional<Outcome> Call::TakeOutcome(const std::string& operation) {
  // extract removes the outcome, so it serves one call and the next gets the usual result.
  const auto chosen = Locked()->outcomes.extract(operation);
  return chosen ? std::optional(chosen.mapped()) : std::nullopt;
}

}  // namespace Desktop
