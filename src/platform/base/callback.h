#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/ref.h"

/// One function that a callback calls.
class CallbackEntry : public Object {
 public:
  /// Entries with the same identity are equal: every entry made from one script function has the same.
  virtual const Object* Identity() const { return this; }
};

template <class Signature>
class Invoker;

template <class Result, class... Args>
class Invoker<Result(Args...)> : public CallbackEntry {
 public:
  virtual Result Call(const Args&... args) = 0;
};

/// The entries of a callback of any kind. They never change once made, so a raise is safe from whatever it causes.
class CallbackList {
 public:
  CallbackList() = default;
  explicit CallbackList(Ref<CallbackEntry> entry);

  explicit operator bool() const { return static_cast<bool>(m_shared); }
  std::span<const Ref<CallbackEntry>> Entries() const;

  CallbackList With(const CallbackList& more) const;
  /// Less the first entry equal to each of `fewer`'s.
  CallbackList Without(const CallbackList& fewer) const;
  bool operator==(const CallbackList& other) const;

 private:
  struct Shared : Object {
    std::vector<Ref<CallbackEntry>> entries;
  };

  explicit CallbackList(std::vector<Ref<CallbackEntry>> entries);

  Ref<Shared> m_shared;
};

/// The name of a callback kind, as a template argument.
template <std::size_t Size>
struct KindName {
  constexpr KindName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
  char text[Size] = {};
};

/// None, one or several functions behind one call; `+` combines callbacks and `-` takes them apart.
///
/// A callback that scripts can supply has a name, the path of its script constructor, which makes it a kind of its own:
///
///     using DidLoginFinished = Callback<void(Ref<Error>), "Zarn.Account.DidLoginFinished">;
///
/// Raising an empty callback does nothing and gives a default result; a combined one gives its last entry's.
template <class Signature, KindName Name = "">
class Callback;

template <class Result, class... Args, KindName Name>
class Callback<Result(Args...), Name> {
 public:
  using Signature = Result(Args...);
  static constexpr std::string_view kName = Name.text;

  Callback() = default;
  Callback(std::nullptr_t) {}
  explicit Callback(CallbackList list) : m_list(std::move(list)) {}
  template <class Function>
  requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, const Args&...>)
      Callback(Function function)
      : m_list(New<FunctionEntry<Function>>(std::move(function))) {}

  /// Calls a member of `owner` for as long as `owner` has not been destroyed.
  template <class Owner, class Member>
  Callback(Owner* owner, Member member)
      : Callback([handle = Handle<Owner>(owner), member](const Args&... args) {
          return handle ? (handle.Get()->*member)(args...) : Result();
        }) {}

  explicit operator bool() const { return static_cast<bool>(m_list); }
  const CallbackList& List() const { return m_list; }

  Result operator()(const Args&... args) const {
    const CallbackList held = m_list;
    const auto entries = held.Entries();
    if (entries.empty()) return Result();
    for (const auto& entry : entries.first(entries.size() - 1)) Typed(entry).Call(args...);
    return Typed(entries.back()).Call(args...);
  }

  Callback operator+(const Callback& more) const { return Callback(m_list.With(more.m_list)); }
  Callback operator-(const Callback& fewer) const { return Callback(m_list.Without(fewer.m_list)); }
  Callback& operator+=(const Callback& more) { return *this = *this + more; }
  Callback& operator-=(const Callback& fewer) { return *this = *this - fewer; }
  bool operator==(const Callback&) const = default;

 private:
  template <class Function>
  struct FunctionEntry final : Invoker<Signature> {
    explicit FunctionEntry(Function source) : function(std::move(source)) {}
    Result Call(const Args&... args) override { return static_cast<Result>(function(args...)); }
    Function function;
  };

  static Invoker<Signature>& Typed(const Ref<CallbackEntry>& entry) {
    return static_cast<Invoker<Signature>&>(*entry.Get());
  }

  CallbackList m_list;
};

/// The general callback without arguments.
using Action = Callback<void(), "Lib.Action">;
using FloatAction = Callback<void(float), "Lib.Action_float">;
