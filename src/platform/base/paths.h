#pragma once

#include <string>
#include <string_view>

/// Paths that a script, a manifest, an archive or a server gives, read the way the system will read them. The system
/// ends a path at a zero byte, a later step may turn backslashes into "/", and the system takes "lnk/.." for the
/// folder above the link's target: each of these would let a path name a place that it does not seem to name. Every
/// failure names the path as it was given.
namespace Paths {

/// The path with each zero byte written "\0", for a message.
std::string Shown(std::string_view path);

/// `path` itself; a failure when it holds a zero byte.
std::string_view Whole(std::string_view path);

/// A full path as it is written: made absolute, its "." and ".." steps worked out without asking the disk, and without
/// a final "/". "lnk/sub/.." is the link "lnk", and "lnk/.." the folder that holds it. A failure for a zero byte.
std::string Itself(std::string_view path);

/// Whether a path relative to a folder stays in it: it holds no zero byte, and with its backslashes read as "/" it is
/// not rooted and no ".." step climbs above the folder.
bool StaysBelow(std::string_view subPath);

/// The relative path as later steps read it: backslashes as "/", "." and ".." steps worked out, "" for the folder
/// itself; a final "/" stays. A failure when it does not stay below its folder, which the message calls `folder`.
std::string Below(std::string_view subPath, std::string_view folder = "its folder");

/// Whether the full path `path` names something inside `folder`, as both are written: below it, not the folder itself.
bool IsInside(std::string_view path, std::string_view folder);

/// `name` itself; a failure unless it is a plain file name: not empty, "." or "..", and free of "/", backslashes and
/// zero bytes.
std::string_view Name(std::string_view name);

}  // namespace Paths
