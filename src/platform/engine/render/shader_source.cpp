/*
 * Splits shader text into its name, properties and passes. `Parse` walks the lines with a pointer
 * to the piece of GLSL being filled: the shared piece at first, then whatever `Obey` gives back
 * for a line that starts with "@". A faulty directive is a failure that carries its line number,
 * while the GLSL itself is not checked here.
 */
#include "platform/engine/render/shader_source.h"

#include <algorithm>
#include <utility>

#include "platform/base/failure.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace Engine {
namespace {

using Words = std::vector<std::string_view>;

// Every device has 16 texture units; the rest is a bound on nonsense.
constexpr std::size_t kMaxTextures = 16;
constexpr std::size_t kMaxPasses = 32;

/// The member of an enumeration whose members are spelt as `choices`.
template <class Enum>
Enum Choose(std::string_view word, std::string_view choices) {
  // The position in `choices` becomes the value, so the list has to follow the order of the
  // enumeration: "vec4" in "float vec4 texture" gives 1.
  const Words members = Split(choices, ' ');
  const auto found = std::ranges::find(members, word);
  if (found == members.end()) Fail("\"{}\" is not one of: {}", word, choices);
  return static_cast<Enum>(found - members.begin());
}

void AddProperty(ShaderSource& source, const Words& words) {
  using enum ShaderSource::PropertyType;
  if (words.size() < 3) Fail("@property takes a type, a name and perhaps a default");
  ShaderSource::Property property{Choose<ShaderSource::PropertyType>(words[1], "float vec4 texture"),
                                  std::string(words[2])};
  if (source.FindProperty(property.name)) Fail("there is a property {} already", property.name);

  const std::size_t room = property.type == Float ? 1 : property.type == Vec4 ? 4 : 0;
  // "@property vec4 _Tint 1 0.5" has 5 words, so 2 numbers for a room of 4; those left out keep
  // their initial value. A texture takes none.
  if (words.size() - 3 > room) Fail("the default of {} has too many numbers", property.name);
  for (int i = 0; i + 3 < std::ssize(words); ++i) {
    const auto number = ParseDouble(words[i + 3]);
    if (!number) Fail("\"{}\" is not a number", words[i + 3]);
    property.fallback[i] = static_cast<float>(*number);
  }
  source.properties.push_back(std::move(property));
  // Counted after the addition, so the 17th texture fails.
  if (std::cmp_greater(std::ranges::count(source.properties, Texture, &ShaderSource::Property::type), kMaxTextures))
    Fail("a shader has at most {} textures", kMaxTextures);
}

/// Gives the piece of GLSL that the following lines belong to.
std::string& Obey(ShaderSource& source, std::string_view line, std::string& current) {
  enum class Directive { Name, Property, Pass, Vertex };
  Words words = Split(line, ' ');
  // Runs of spaces leave empty words, which would shift the arguments.
  std::erase(words, "");
  switch (Choose<Directive>(words[0], "@name @property @pass @vertex")) {
    case Directive::Name: source.name = Trim(line.substr(words[0].size())); break;
    case Directive::Property: AddProperty(source, words); break;
    case Directive::Pass:
      if (words.size() != 2) Fail("@pass takes the way of blending");
      if (source.passes.size() == kMaxPasses) Fail("a shader has at most {} passes", kMaxPasses);
      // Adding a pass may move the earlier ones in memory, so `current` must not be used after
      // this.
      source.passes.push_back({Choose<ShaderSource::Blend>(words[1], "alpha premultiplied additive multiply replace")});
      return source.passes.back().fragment;
    case Directive::Vertex:
      if (source.passes.empty()) Fail("@vertex belongs to a @pass");
      return source.passes.back().vertex;
  }
  return current;
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
  ShaderSource source;
  source.shared = "#line 1\n";
  std::string* piece = &source.shared;
  int number = 0;
  for (const std::string_view line : Split(SkipByteOrderMark(text), '\n')) {
    ++number;
    if (Trim(line).starts_with('@')) {
      piece = Concerning(fmt::format("line {}", number), [&] { return &Obey(source, Trim(line), *piece); });
      *piece += fmt::format("#line {}", number + 1);
    } else {
      *piece += line;
    }
    *piece += '\n';
  }
  if (source.name.empty()) Fail("a shader needs a @name");
  if (source.passes.empty()) Fail("a shader needs a @pass");
  return source;
}

// A property added later can invalidate the pointer.
const ShaderSource::Property* ShaderSource::FindProperty(std::string_view propertyName) const {
  const auto found = std::ranges::find(properties, propertyName, &Property::name);
  return found == properties.end() ? nullptr : &*found;
}

}  // namespace Engine
