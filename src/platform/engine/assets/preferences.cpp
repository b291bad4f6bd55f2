/*
 * Holds ints, floats and strings by key in memory and stores them as one text file in the data
 * folder. The constructor reads that file through `Parse`, which takes fields off the front of the
 * text, and adds a step to the input phase that saves when a pause begins. Changes touch the map
 * and raise `m_changed`; `Save` writes the whole map, and only when the flag is up.
 */
#include "platform/engine/assets/preferences.h"

#include <charconv>

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/scene/application.h"

// A line of the file is a kind, a key and a value, each written as its length, ":" and its bytes, so that any text that
// a script can make comes back as it was: 1:i5:level2:12

namespace Engine {
namespace {

// In the order of the alternatives of `Value`, because `Save` picks the letter by the variant's
// index.
constexpr std::string_view kKinds[] = {"i", "f", "s"};

template <class Number>
Number ToNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The number must fill the whole text: "12x" fails, as does an empty field.
  if (error != std::errc() || end != text.end()) Fail("a number is malformed");
  return number;
}

std::string_view TakeField(std::string_view& text) {
  const std::size_t colon = text.find(':');
  const auto size = ToNumber<std::size_t>(text.substr(0, colon));
  // In "5:level" the colon is at 1 and 7 - 1 = 6, so a size of 5 passes and 6 fails. Adding the
  // size to the colon's position instead could overflow with a huge size.
  if (colon == std::string_view::npos || size >= text.size() - colon) Fail("it is cut short");
  const std::string_view field = text.substr(colon + 1, size);
  text.remove_prefix(colon + 1 + size);
  return field;
}

}  // namespace

Preferences::Preferences() : m_path(Files::Join(Application::Get().Options().dataFolder, "preferences.txt")) {
  if (Files::IsFile(m_path)) Log::Guard([this] { Concerning(m_path, [this] { Parse(Files::ReadText(m_path)); }); });
  Application::Get().AddToFrame(Phase::Input, [this, wasPaused = false]() mutable {
    const bool paused = Application::Get().IsPaused();
    // The exchange comes first so that the old state is updated in every frame; the save then
    // happens only in the frame where the pause begins.
    if (!std::exchange(wasPaused, paused) && paused) Save();
  });
}

void Preferences::Parse(std::string_view text) {
  while (!text.empty()) {
    const std::string_view kind = TakeField(text);
    const std::string key(TakeField(text));
    const std::string_view value = TakeField(text);
    // Stored at once, so the entries ahead of a malformed one are already in the map when parsing
    // fails.
    m_values[key] = kind == "i"   ? Value(ToNumber<int>(value))
                    : kind == "f" ? Value(ToNumber<float>(value))
                                  : Value(std::string(value));
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
}

void Preferences::Set(const std::string& key, Value value) {
  m_values[key] = std::move(value);
  m_changed = true;
}

void Preferences::DeleteKey(const std::string& key) { m_changed |= m_values.erase(key) > 0; }

void Preferences::DeleteAll() {
  m_values.clear();
  m_changed = true;
}

void Preferences::Save() {
  if (!m_changed) return;
  std::string text;
  for (const auto& [key, value] : m_values) {
    const std::string written = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    text += fmt::format("1:{}{}:{}{}:{}\n", kKinds[value.index()], key.size(), key, written.size(), written);
  }
  Files::Replace(m_path, AsBytes(text));
  // Lowered only after the write, so if that throws, the next `Save` tries again.
  m_changed = false;
}

}  // namespace Engine
