/*
 * Underlines each line of a label with a child image and repaints those images while the label is
 * pressed. Start measures the text without wrapping, and Update calls Build when the number of
 * laid out characters differs from the last build. Build measures the lines, replaces the children
 * and shares the measured length out among them.
 */
#include "ui/effects/link_text.h"

#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

namespace {

constexpr float kPressedAlpha = 0.7f;

// At least 1, so that a line without width still gets a bitmap.
int SideOf(float length) { return std::clamp(ToInt(length), 1, Bitmap::kMaxSide); }

}  // namespace

STORED_TYPE(LinkText);

void LinkText::Start() {
  m_label = &GetSceneObject().RequireComponent<Text>();
  // So large a box leaves no cause to wrap, so the sum does not depend on the label's own width.
  const Rect endless{0, 0, 1e9f, 1e9f};
  const TextLayout whole(m_label->GetText(), m_label->ActiveFont(), m_label->Settings(), endless);
  float length = 0;
  for (const LaidLine& line : whole.Lines()) length += line.width;
  m_textLength = RoundToInt(length);
}

void LinkText::Update() {
  // An empty optional differs from every count, so the first build happens even for an empty text.
  if (m_label && m_characterCount != m_label->GetLayout().Characters().size()) Build();
}

void LinkText::Build() {
  m_characterCount = m_label->GetLayout().Characters().size();
  m_color = m_label->GetColor();
  std::vector<UnderlineProperty> properties;
  for (const LaidLine& line : m_label->GetLayout().Lines()) properties.push_back(PropertyOf(line));

  for (const auto& child : GetSceneObject().Children()) Destroy(child.Get());
  m_underlines.clear();
  for (const UnderlineProperty& property : properties) {
    Image& underline = AddUnderline(property);
    // Whole division, which replaces the line's own width: a length of 200 over 3 lines gives 66
    // each.
    underline.GetLayoutRect().SetSizeAlong(0, m_textLength / std::ssize(properties));
    m_underlines.emplace_back(&underline);
  }
}

UnderlineProperty LinkText::PropertyOf(const LaidLine& line) const {
  const TextLayout& layout = m_label->GetLayout();
  // This compares addresses, so `line` must be an element of the label's present layout, not a
  // copy.
  const int last = &line == &layout.Lines().back() ? line.end : line.end - 1;
  const auto [left, right] = std::minmax({layout.CaretPosition(line.start).x, layout.CaretPosition(last).x});
  // The height is a tenth of the font size in whole units: 26 gives 2, and anything below 20 gives
  // 1.
  return {._color = m_color,
          ._position = {left, line.top - line.height, 0},
          ._width = right - left,
          ._height = static_cast<float>(std::max(m_label->FontSize() / 10, 1)),
          ._privot = PivotOf(m_label->GetAlignment())};
}

Image& LinkText::AddUnderline(const UnderlineProperty& property) {
  auto& object = SceneObject::Create(fmt::format("underline{}", m_underlines.size()), &GetSceneObject());
  auto& image = object.AddComponent<Image>();
  const Color32 color = Color32::From(property._color);
  image.SetSprite(
      Sprite::Whole(New<Texture>(Bitmap::Filled(SideOf(property._width), SideOf(property._height), color))));
  image.SetNativeSize();

  const float side = property._privot.x;
  // The position is that of the pivot: a line from -50 with a width of 100 goes to -50 for pivot 0
  // and to 50 for pivot 1.
  const float x = side == 0.5f ? 0 : property._position.x + property._width * side;
  image.GetLayoutRect().SetPivot(property._privot);
  image.GetLayoutRect().SetAnchoredPosition({x, property._position.y});
  return image;
}

// From the colour of the build, so that no number of presses, ended or not, can drift it.
void LinkText::ShowPressed(bool pressed) {
  const Color32 color = Color32::From(m_color * Color{1, 1, 1, pressed ? kPressedAlpha : 1});
  // Before the first build the list is empty, so a press or a disable does nothing.
  for (const auto& underline : m_underlines) {
    if (!underline || !IsAlive(underline->GetSprite())) continue;
    const Ref<Texture> texture = underline->GetSprite()->GetTexture();
    if (IsAlive(texture)) texture->SetPixels(Bitmap::Filled(texture->Width(), texture->Height(), color));
  }
}
