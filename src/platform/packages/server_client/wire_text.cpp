// The two forms for people: the dump and JSON.

#include <cmath>

#include "platform/base/failure.h"
#include "platform/base/text.h"
#include "platform/packages/server_client/wire_value.h"

namespace Wire {
namespace {

/// Plain values and typed arrays are written as JSON in both forms.
class TextWriter {
 public:
  std::string text;

  // Nested containers come back here through `Write`, so one recursion writes the whole tree, such
  // as {"a":[1,null]}.
  void Json(const Container& container) {
    const auto* object = As<WireObject>(&container);
    text += object ? '{' : '[';
    for (int i = 0; i < Count(container); ++i) {
      if (i > 0) text += ',';
      if (object) {
        Write(object->Keys()[i]);
        text += ':';
      }
      std::visit([this](const auto& value) { Write(value); }, container.Values()[i]);
    }
    text += object ? '}' : ']';
  }

  void Dump(const Container& container, std::size_t indent) {
    const auto* object = As<WireObject>(&container);
    for (int i = 0; i < Count(container); ++i) {
      const Value& value = container.Values()[i];
      // An empty string padded to the width `indent` makes the indentation: an int 5 under "a" at
      // indent 2 gives two spaces and then "(int) a: 5".
      text += fmt::format("{:{}}({}) {}:", "", indent, TypeName(value), object ? object->Keys()[i] : std::to_string(i));
      std::visit([&](const auto& held) { DumpValue(held, indent); }, value);
    }
  }

 private:
  /// A container that is held many times over can make a small tree's text endless.
  int Count(const Container& container) const {
    // Both loops ask for the count again before each value, so the text is measured as it grows
    // and not just once per container. The limit comes to 8 * 16 MiB, or 134217728 bytes.
    if (text.size() > 8 * kMaxSize) Fail("the text of a wire object is longer than {} bytes", 8 * kMaxSize);
    return container.Size();
  }

  // Overload resolution prefers this to the general one below for a nested container. The
  // reference can be followed unchecked, since `Admit` has turned empty ones into null.
  template <class T>
  void DumpValue(const Ref<T>& nested, std::size_t indent) {
    text += '\n';
    Dump(*nested, indent + 2);
  }
  void DumpValue(const auto& value, std::size_t) {
    text += ' ';
    Write(value);
    text += '\n';
  }

  void Write(std::monostate) { text += "null"; }
  void Write(std::integral auto number) { text += fmt::format("{}", number); }
  // JSON has no way to write NaN or an infinity.
  void Write(std::floating_point auto number) { text += std::isfinite(number) ? fmt::format("{}", number) : "null"; }
  void Write(const Text& value) { Write(value.text); }

  void Write(const std::string& value) {
    text += '"';
    for (const char letter : EncodeUtf8(DecodeUtf8(value))) {
      if (letter == '"' || letter == '\\') text += '\\';
      if (static_cast<unsigned char>(letter) < ' ') {
        text += fmt::format("\\u{:04x}", static_cast<int>(letter));
      } else {
        text += letter;
      }
    }
    text += '"';
  }

  template <class T>
  void Write(const Ref<T>& nested) {
    Json(*nested);
  }

  template <class T>
  void Write(const std::vector<T>& elements) {
    text += '[';
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (i > 0) text += ',';
      Write(elements[i]);
    }
    text += ']';
  }
};

}  // namespace

std::string Container::Dump() const {
  TextWriter writer;
  writer.Dump(*this, 0);
  // A plain return would copy the text, since a member of a local variable is not moved by itself.
  return std::move(writer.text);
}

std::string Container::ToJson() const {
  TextWriter writer;
  writer.Json(*this);
  return std::move(writer.text);
}

}  // namespace Wire
