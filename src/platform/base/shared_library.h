#pragma once

#include <atomic>
#include <mutex>
#include <string>

/// A library that is found at run time: "lib<name>.so" beside the program, or else wherever the system keeps libraries.
/// It is loaded when the first of its entries is needed, and stays loaded.
class SharedLibrary {
 public:
  /// A library of the system has a `version`, such as ".4", which follows the ".so".
  explicit constexpr SharedLibrary(const char* name, const char* version = "") : m_name(name), m_version(version) {}

  /// The address of an entry; a failure that names what is missing, the library or the entry.
  void* Find(const char* entry);
  /// Whether the library has an entry that it may leave out. A missing library is still a failure.
  bool Has(const char* entry) { return Lookup(entry) != nullptr; }

 private:
  void* Lookup(const char* entry);

  const char* m_name;
  const char* m_version;
  std::mutex m_lock;
  void* m_handle = nullptr;
};

/// An entry of a run-time library, declared once with its C signature and resolved at its first call:
///
///     inline LibraryEntry<void(int)> CAccountShowToolbar{core, "CAccountShowToolbar"};
template <class Signature>
class LibraryEntry {
 public:
  using Pointer = Signature*;

  constexpr LibraryEntry(SharedLibrary& library, const char* name) : m_library(library), m_name(name) {}

  /// Makes the entry callable like the function itself, a variadic one too.
  operator Pointer() const {
    void* address = m_address;
    if (!address) m_address = address = m_library.Find(m_name);
    return reinterpret_cast<Pointer>(address);
  }

 private:
  SharedLibrary& m_library;
  const char* m_name;
  mutable std::atomic<void*> m_address = nullptr;
};
