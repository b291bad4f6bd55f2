/*
 * Animates tagged letters by moving or tinting their quads. `Update` advances the clock and marks
 * the vertices dirty; `Adjust` then works out a letter's offset and colour from that clock and the
 * letter's index alone, so no state is kept per letter.
 */
#include "platform/packages/rich_text/effect_text.h"

#include <numbers>

#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace RichText {
namespace {

constexpr std::string_view kTags[] = {"wave", "shake", "rainbow"};
// A tag's bit follows its place in `kTags`, so the two lists must keep the same order.
enum TagBit { kWave = 1, kShake = 2, kRainbow = 4 };

/// How far a letter moves, in ems.
constexpr float kWaveReach = 0.12f;
constexpr float kShakeReach = 0.05f;
constexpr float kShakesPerSecond = 20;

float Cycle(double turns) { return static_cast<float>(std::sin(turns * 2 * std::numbers::pi)); }

/// From -1 to 1, and unrelated for neighbouring seeds.
float Noise(double seed) { return static_cast<float>(std::fmod(std::abs(std::sin(seed) * 43758.5453), 2) - 1); }

}  // namespace

STORED_TYPE(EffectText);

EffectText::EffectText() : Text(Engine::GlyphKind::Coverage, kTags) {}

void EffectText::Describe(Engine::Fields<EffectText>& fields) {
  fields.Add("speed", &EffectText::speed).Add("strength", &EffectText::strength);
}

void EffectText::Update() {
  const float step = Engine::Time::Get().deltaTime * speed;
  const auto moves = [](const Engine::LaidCharacter& character) { return character.markup.ownTags != 0; };
  // `isnormal` turns away zero, infinity and NaN, so a paused clock causes no rebuild and `m_time`
  // is not spoilt.
  if (!std::isnormal(step) || std::ranges::none_of(GetLayout().Characters(), moves)) return;
  m_time += step;
  SetVerticesDirty();
}

void EffectText::Adjust(Quad& quad, const Engine::LaidCharacter& character, int index) const {
  const int tags = character.markup.ownTags;
  const float reach = std::isfinite(strength) ? character.size * strength : 0;
  if (tags & kWave) quad.area.y += Cycle(m_time - index * 0.1) * kWaveReach * reach;
  if (tags & kShake) {
    // The floor holds a letter still for a twentieth of a second: at 0.12 s it gives 2, so letter
    // 1 has the seed 2 * 7.13 + 3.71 = 17.97.
    const double seed = std::floor(m_time * kShakesPerSecond) * 7.13 + index * 3.71;
    quad.area.x += Noise(seed) * kShakeReach * reach;
    quad.area.y += Noise(seed + 1) * kShakeReach * reach;
  }
  if (tags & kRainbow) {
    // The channels run a third of a turn apart, each between 0.2 and 1.
    const auto channel = [&](int third) { return 0.6f + 0.4f * Cycle(m_time / 2 - index * 0.08 + third / 3.0); };
    quad.color = {channel(0), channel(1), channel(2), quad.color.a};
  }
}

}  // namespace RichText
