/*
 * Sets label texts at run time: one component looks its text up by key, the other rewrites the
 * text that is already there.
 */
#include "presentation/text/labels.h"

#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"
#include "platform/packages/rich_text/arabic_lines.h"
#include "presentation/text/lang.h"

namespace Zarn {
namespace {

// Recurses up to the root, so the names come out from the top down, as in "Root/Panel/Title/".
std::string PathOf(const Engine::SceneObject* object) {
  return object ? PathOf(object->Parent()) + object->Name() + "/" : "";
}

}  // namespace

STORED_TYPE(LangLabel);
STORED_TYPE(ArabicLineCorrect);

void LangLabel::Describe(Engine::Fields<LangLabel>& fields) { fields.Add("langKey", &LangLabel::langKey); }

void LangLabel::Awake() {
  auto* label = GetSceneObject().GetComponent<Engine::Text>();
  if (!label) return;
  std::string text = Lang::Get(langKey);
  // Only warns: the label is still set, to an empty text.
  if (text.empty()) Log::Warning("{} LangLable is empty", PathOf(&GetSceneObject()));
  label->SetText(std::move(text));
}

void ArabicLineCorrect::Describe(Engine::Fields<ArabicLineCorrect>& fields) {
  fields.Add("Text", &ArabicLineCorrect::Text);
}

void ArabicLineCorrect::Start() {
  Engine::Text& label = Text ? *Text : GetSceneObject().RequireComponent<Engine::Text>();
  label.SetText(RichText::CorrectArabic(label.GetText(), label));
}

}  // namespace Zarn
