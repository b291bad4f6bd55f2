#pragma once

#include <string>

/// Facts about the machine, and its services. None of these opens the display.
namespace Engine::Device {

/// The system's clipboard; without a window, one that belongs to the application.
std::string Clipboard();
void SetClipboard(const std::string& text);

/// The English name of the user's language, such as "English" or "ChineseSimplified"; else "Unknown".
std::string SystemLanguage();
/// 32 hexadecimal digits that stay the same for this game on this machine, and tell nothing about either.
std::string UniqueId();
std::string Model();

/// Hands a web or mail address to the system; any other is a failure. Without a window it is only logged.
void OpenURL(const std::string& url);

}  // namespace Engine::Device
