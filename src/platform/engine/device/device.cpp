/*
 * Reads facts about the machine from system files, uname and SDL, and passes clipboard text and
 * addresses to the desktop. `Window::Visible()` decides at each clipboard or address call whether
 * the desktop takes part.
 */
#include "platform/engine/device/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "platform/base/digest.h"
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/device/window.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/service.h"

namespace Engine::Device {
namespace {

// Stands in for the system's clipboard. Its text is not carried over when a window appears.
struct OwnClipboard {
  std::string text;
};

// SDL allocated this memory, so SDL_free has to release it, not delete.
template <class T>
using SystemMemory = std::unique_ptr<T, decltype(&SDL_free)>;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},     {"bg", "Bulgarian"}, {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},   {"fi", "Finnish"},    {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}};

/// Empty when the system has no such file, or keeps it to itself.
std::string SystemFact(const std::string& path) {
  // A file that cannot be read is an expected case here, so the failure becomes an empty string,
  // on which the callers choose their fallback.
  try {
    return std::string(Trim(Files::ReadText(path)));
  } catch (const Failure&) {
    return {};
  }
}

utsname SystemNames() {
  // Zeroed first, so the names are empty strings should uname fail.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Clipboard() {
  if (!Window::Visible()) return Service<OwnClipboard>().text;
  const SystemMemory<char> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  if (!Window::Visible()) {
    Service<OwnClipboard>().text = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    Fail("the clipboard cannot be set: {}", SDL_GetError());
  }
}

std::string SystemLanguage() {
  // SDL returns one block, with the preferred locale first and an entry without a language at its
  // end. An empty list therefore also counts as English.
  const SystemMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
  // The plain "C" locale speaks English.
  if (!locale || !locale->language || std::string_view(locale->language) == "C") return "English";
  // The country may be null, from which no string_view may be built.
  const std::string_view language = locale->language, country = locale->country ? locale->country : "";
  // The language code does not tell the script, so the country decides: "zh" with "TW" is
  // traditional, "zh" with "SG" or with no country is simplified.
  if (language == "zh")
    return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
  for (const auto& [code, name] : kLanguages) {
    if (code == language) return std::string(name);
  }
  return "Unknown";
}

std::string UniqueId() {
  std::string machine = SystemFact("/etc/machine-id");
  // With this fallback the id follows the host name and changes when the machine is renamed.
  if (machine.empty()) machine = SystemNames().nodename;
  // The identifier makes two games on one machine get different ids. Any change to how this string
  // is put together changes the id of existing installations.
  return Digest::Md5(AsBytes(machine + '/' + Application::Get().Settings().identifier));
}

std::string Model() {
  const std::string product = SystemFact("/sys/devices/virtual/dmi/id/product_name");
  const utsname names = SystemNames();
  // The fallback reads like "Linux x86_64".
  return product.empty() ? fmt::format("{} {}", names.sysname, names.machine) : product;
}

void OpenURL(const std::string& url) {
  // Anything else could make the system open a file or start a program.
  const auto startsUrl = [lower = ToLower(url)](std::string_view scheme) { return lower.starts_with(scheme); };
  if (std::ranges::none_of(std::array{"http://", "https://", "mailto:"}, startsUrl))
    Fail("\"{}\" is no web or mail address", url);
  // Comes after the check, so a wrong kind of address also fails without a window.
  if (!Window::Visible()) return Log::Info("There is no window from which to open {}", url);
  if (SDL_OpenURL(url.c_str()) != 0) Fail("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace Engine::Device
