#include "platform/base/shared_library.h"

#include <dlfcn.h>
#include <elf.h>

#include <cstring>

#include "platform/base/failure.h"
#include "platform/base/files.h"

namespace {

/// Whether a segment that the loader maps lies past the file's end. The loader takes such a file for whole, and the
/// process dies of a bus error where it first touches what is missing. Other damage the loader reports by itself.
bool IsCutShort(const std::string& path) {
  const Bytes content = Files::Read(path);
  Elf64_Ehdr header;
  if (content.size() < sizeof header) return false;
  std::memcpy(&header, content.data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return false;

  Elf64_Phdr segment;
  if (header.e_phoff > content.size() || header.e_phentsize < sizeof segment) return true;
  for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
    const std::uint64_t at = header.e_phoff + i * header.e_phentsize;
    if (at + sizeof segment > content.size()) return true;
    std::memcpy(&segment, content.data() + at, sizeof segment);
    if (segment.p_type == PT_LOAD &&
        (segment.p_filesz > content.size() || segment.p_offset > content.size() - segment.p_filesz))
      return true;
  }
  return false;
}

}  // namespace

void* SharedLibrary::Lookup(const char* entry) {
  const std::scoped_lock lock(m_lock);
  if (!m_handle) {
    const std::string file = fmt::format("lib{}.so{}", m_name, m_version);
    const std::string beside = Files::Join(Files::ProgramFolder(), file);
    const bool isBeside = Files::IsFile(beside);
    if (isBeside && IsCutShort(beside))
      Fail("cannot load the library \"{}\" for its entry {}: {} is cut short", m_name, entry, beside);
    m_handle = dlopen((isBeside ? beside : file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) Fail("cannot load the library \"{}\" for its entry {}: {}", m_name, entry, dlerror());
  }
  return dlsym(m_handle, entry);
}

void* SharedLibrary::Find(const char* entry) {
  void* address = Lookup(entry);
  if (!address) Fail("the library \"{}\" has no entry {}", m_name, entry);
  return address;
}
