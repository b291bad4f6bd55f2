#pragma once

#include <nlohmann/json.hpp>

#include "session.h"

namespace Desktop {

/// One call of an entry. Making it shows it to the watcher and frees the dictionaries among its arguments.
class Call {
 public:
  using Json = nlohmann::ordered_json;

  template <class... Values>
  Call(const char* entry, std::string_view names, Values... values) : m_entry(entry) {
    Begin(names, {ToJson(values)...});
  }

  /// Appends the call to the journal, with the service's free-form values under "info".
  void Record(Store Session::*info) const;
  /// Keeps the argument "value" under the argument "key".
  void Write(Store Session::*store) const;
  /// What is kept under the argument "key", as a text result.
  char* Read(Store Session::*store) const;

  /// What a test has chosen for this call, if anything.
  std::optional<Outcome> Chosen() const { return TakeOutcome(m_entry); }
  Outcome ChosenOr(int code) const { return Chosen().value_or(Outcome{code}); }
  /// A text result: the chosen one, or else the usual one.
  char* TextOr(const Text& usual) const { return ToResult(Chosen().value_or(Outcome{0, usual}).text); }
  char* TextOr(Text Session::*usual) const;
  static std::optional<Outcome> TakeOutcome(const std::string& operation);

 private:
  static Json ToJson(int number) { return number; }
  static Json ToJson(double number) { return number; }
  static Json ToJson(const char* text) { return text ? Json(text) : Json(); }
  static Json ToJson(CDictionary* dictionary);

  Text Argument(const char* name) const;
  void Begin(std::string_view names, std::vector<Json> values);

  std::string m_entry;
  Json m_arguments = Json::object();
};

}  // namespace Desktop

/// The call of the entry that this stands in, given all its parameters.
#define THIS_CALL(...) ::Desktop::Call(__func__, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__)
