#pragma once

#include "platform/engine/widgets/text.h"

namespace RichText {

/// `text` as `label` would show it: its Arabic letters joined, a line break wherever the label would wrap, and each
/// line in the order from left to right, with its tags. Digits stay as they are, and so does a text that has no Arabic
/// or has been corrected already.
std::string CorrectArabic(const std::string& text, Engine::Text& label);

}  // namespace RichText
