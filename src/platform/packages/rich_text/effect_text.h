#pragma once

#include "platform/engine/widgets/text.h"

namespace RichText {

/// A label whose letters move: it also knows the tags <wave>, <shake> and <rainbow>, which may be combined. It runs by
/// the scaled time, and costs no more than a plain label while its text has none of them.
class EffectText : public Engine::Text {
  OBJECT(Text, "EffectText");

  EffectText();
  static void Describe(Engine::Fields<EffectText>& fields);

  /// Multiplies the pace of every effect.
  float speed = 1;
  /// Multiplies how far the letters move.
  float strength = 1;

 private:
  void Update() override;
  void Adjust(Quad& quad, const Engine::LaidCharacter& character, int index) const override;

  double m_time = 0;
};

}  // namespace RichText
