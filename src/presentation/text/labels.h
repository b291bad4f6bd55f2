#pragma once

#include "platform/engine/widgets/text.h"

namespace Zarn {

/// Fills the label on its object with the text of a key, when it wakes.
class LangLabel : public Engine::Component {
  OBJECT(Component, "Zarn.LangLabel");

  static void Describe(Engine::Fields<LangLabel>& fields);

  std::string langKey;

 private:
  void Awake() override;
};

/// Replaces a label's text by its joined, right-to-left form, broken into the lines that fit the label; once, when it
/// starts.
class ArabicLineCorrect : public Engine::Component {
  OBJECT(Component, "Zarn.ArabicLineCorrect");

  static void Describe(Engine::Fields<ArabicLineCorrect>& fields);

  /// Empty stands for the label on its own object.
  Handle<Engine::Text> Text;

 private:
  void Start() override;
};

}  // namespace Zarn
