#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"

/// Whole files and their paths. Every failure names the file and the system's reason.
namespace Files {

/// `name` inside `folder`; a rooted `name` stands alone.
std::string Join(std::string_view folder, std::string_view name);
/// What stands before the last "/"; empty when there is none.
std::string_view Folder(std::string_view path);
/// What stands after the last "/".
std::string_view Name(std::string_view path);
/// The folder of the running program, where its run-time libraries lie.
std::string ProgramFolder();

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// With its missing parents; nothing happens when it exists.
void CreateFolder(const std::string& path);
/// Nothing happens when there is none. A link is deleted, not what it points at.
void DeleteFile(const std::string& path);

Bytes Read(const std::string& path);
std::string ReadText(const std::string& path);
void Write(const std::string& path, ByteView content);
void Append(const std::string& path, ByteView content);
/// Whenever the process dies, the file holds either its old content or the whole of the new.
void Replace(const std::string& path, ByteView content);

}  // namespace Files
