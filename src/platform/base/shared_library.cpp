#include "platform/base/shared_library.h"

#include <dlfcn.h>

#include "platform/base/failure.h"
#include "platform/base/files.h"

void* SharedLibrary::Lookup(const char* entry) {
  const std::scoped_lock lock(m_lock);
  if (!m_handle) {
    const std::string file = fmt::format("lib{}.so{}", m_name, m_version);
    const std::string beside = Files::Join(Files::ProgramFolder(), file);
    m_handle = dlopen((Files::IsFile(beside) ? beside : file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) Fail("cannot load the library \"{}\" for its entry {}: {}", m_name, entry, dlerror());
  }
  return dlsym(m_handle, entry);
}

void* SharedLibrary::Find(const char* entry) {
  void* address = Lookup(entry);
  if (!address) Fail("the library \"{}\" has no entry {}", m_name, entry);
  return address;
}
