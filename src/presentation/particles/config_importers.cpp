/*
 * Turns emitter settings in XML into a particle configuration. Each of the two parsers flattens
 * its document into a map from lower-case keys to texts, and `MakeConfig` then fills the
 * configuration from that map by walking tables that pair a key with a member. The forms differ
 * after that only in the sign passed as `up`. A setting is added by a row in the table whose
 * conversion it needs; entries that nothing looks up are ignored.
 */
#include "presentation/particles/config_importers.h"

#include <pugixml.hpp>
#include <unordered_map>

#include "platform/base/failure.h"
#include "platform/base/text.h"

using Config = Engine::Particle2DConfig;

namespace {

// Pairs a key with the member it fills. The key has to be in lower case, or it will not be found
// in the entries.
template <class Value>
struct Setting {
  std::string_view key;
  Value Config::*member;
};

constexpr Setting<float> kNumbers[] = {
    {"sourcepositionvariancex", &Config::emitterXVariance},
    {"sourcepositionvariancey", &Config::emitterYVariance},
    {"particlelifespan", &Config::lifespan},
    {"particlelifespanvariance", &Config::lifespanVariance},
    {"startparticlesize", &Config::startSize},
    {"startparticlesizevariance", &Config::startSizeVariance},
    {"finishparticlesize", &Config::endSize},
    {"finishparticlesizevariance", &Config::endSizeVariance},
    {"speed", &Config::speed},
    {"speedvariance", &Config::speedVariance},
    {"gravityx", &Config::gravityX},
    {"radialacceleration", &Config::radialAcceleration},
    {"radialaccelvariance", &Config::radialAccelerationVariance},
    {"tangentialaccelvariance", &Config::tangentialAccelerationVariance},
    {"maxradius", &Config::maxRadius},
    {"maxradiusvariance", &Config::maxRadiusVariance},
    {"minradius", &Config::minRadius},
    {"minradiusvariance", &Config::minRadiusVariance},
};

/// These, and the angles, change their signs with the direction of y.
constexpr Setting<float> kDirected[] = {
    {"gravityy", &Config::gravityY},
    {"tangentialacceleration", &Config::tangentialAcceleration},
};

constexpr Setting<float> kDegrees[] = {
    {"angle", &Config::emitAngle},
    {"anglevariance", &Config::emitAngleVariance},
    {"rotationstart", &Config::startRotation},
    {"rotationstartvariance", &Config::startRotationVariance},
    {"rotationend", &Config::endRotation},
    {"rotationendvariance", &Config::endRotationVariance},
    {"rotatepersecond", &Config::rotatePerSecond},
    {"rotatepersecondvariance", &Config::rotatePerSecondVariance},
};

constexpr Setting<Color> kColors[] = {
    {"startcolor", &Config::startColor},
    {"startcolorvariance", &Config::startColorVariance},
    {"finishcolor", &Config::endColor},
    {"finishcolorvariance", &Config::endColorVariance},
};

constexpr std::pair<std::string_view, float Color::*> kChannels[] = {
    {"red", &Color::r}, {"green", &Color::g}, {"blue", &Color::b}, {"alpha", &Color::a}};

/// What both forms come down to: texts under the lower-case keys of the property list.
using Entries = std::unordered_map<std::string, std::string>;

// A missing key gives nothing, so the caller can keep its default, while a text that is present
// but unusable is a failure.
std::optional<float> NumberAt(const Entries& entries, std::string_view key) {
  const auto entry = entries.find(std::string(key));
  if (entry == entries.end()) return std::nullopt;
  const std::optional<double> number = ParseDouble(entry->second);
  // Written as a negated comparison so that NaN fails as well as infinity and numbers beyond the
  // range of a float.
  if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max()))
    Fail("the emitter's \"{}\" is \"{}\", which is no number", key, entry->second);
  return static_cast<float>(*number);
}

Ref<Config> MakeConfig(const Entries& entries, float up) {
  const auto made = New<Config>();
  Config& config = *made;
  const auto read = [&](std::string_view key, float& value, float factor) {
    if (const auto number = NumberAt(entries, key)) value = *number * factor;
  };
  for (const auto& [key, member] : kNumbers) read(key, config.*member, 1);
  for (const auto& [key, member] : kDirected) read(key, config.*member, up);
  // One factor both converts and mirrors: with `up` at -1, an angle of 90 degrees becomes about
  // -1.571 radians.
  for (const auto& [key, member] : kDegrees) read(key, config.*member, glm::radians(up));
  for (const auto& [key, member] : kColors) {
    // The key is joined from both tables, as in "startcolor" and "red" for "startcolorred".
    for (const auto& [name, channel] : kChannels) read(fmt::format("{}{}", key, name), config.*member.*channel, 1);
  }

  if (const auto count = NumberAt(entries, "maxparticles")) config.maxParticles = ToInt(*count);
  // Without the entry the emitter is a gravity one. The exact comparison is sound because a float
  // holds 0 and 1 exactly.
  const float type = NumberAt(entries, "emittertype").value_or(0);
  if (type != 0 && type != 1) Fail("the emitter's \"emittertype\" is {}, not 0 or 1", type);
  config.emitterType = type == 0 ? Engine::EmitterType::GRAVITY : Engine::EmitterType::RADIAL;
  // The files say -1 for "without end" and for "as at the start".
  if (const float duration = NumberAt(entries, "duration").value_or(-1); duration > 0) {
    config.isLooop = false;
    config.defaultDuration = duration;
  }
  // Has to come after the tables have been read, because it copies the start size that the file
  // gave.
  if (config.endSize == -1) config.endSize = config.startSize;
  return made;
}

pugi::xml_node ChildNamed(pugi::xml_node parent, std::string_view name) {
  // Only the node's name is lowered, so `name` must be passed in lower case. The first match is
  // taken.
  const auto child = parent.find_child([name](pugi::xml_node node) { return ToLower(node.name()) == name; });
  if (!child) Fail("the emitter's settings have no element \"{}\"", name);
  return child;
}

pugi::xml_document ParseXml(std::string_view text) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result)
    Fail("the emitter's settings are no XML: {}", result.description());
  return document;
}

}  // namespace

Ref<Config> PexConfig::ParsePexConfig(std::string_view text) {
  // Nodes are mere handles into the document, which therefore has to live through the loop. The
  // entries hold copies of the texts.
  const pugi::xml_document document = ParseXml(text);
  Entries entries;
  for (pugi::xml_node element : ChildNamed(document, "particleemitterconfig")) {
    for (pugi::xml_attribute attribute : element.attributes()) {
      const std::string part = ToLower(attribute.name());
      // An attribute's name is appended to its element's, except for "value": `<gravity x="5"/>`
      // gives "gravityx", and `<speed value="100"/>` gives "speed". If a key occurs twice, the
      // later one wins.
      entries[ToLower(element.name()) + (part == "value" ? "" : part)] = attribute.value();
    }
  }
  return MakeConfig(entries, -1);
}

Ref<Config> PlistConfig::ParsePlistConfig(std::string_view text) {
  const pugi::xml_document document = ParseXml(text);
  Entries entries;
  // A key and its value are neighbours, not parent and child: `<key>speed</key><real>100</real>`
  // gives "speed" the text "100". The loop passes over the value elements by their names.
  // Whitespace does not come between the two, since pugixml drops it by default.
  for (pugi::xml_node element : ChildNamed(ChildNamed(document, "plist"), "dict")) {
    if (ToLower(element.name()) == "key")
      entries[ToLower(element.child_value())] = element.next_sibling().child_value();
  }
  return MakeConfig(entries, 1);
}
