#pragma once

#include "platform/engine/input/handlers.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"

/// The underline of one line of a label.
struct UnderlineProperty {
  Color _color;
  /// The lower left corner of the line, in the label's space.
  Vector3 _position{0};
  float _width = 0;
  float _height = 0;
  Vector2 _privot{0};
};

/// Makes the label on its object look like a link: underlines that dim while it is pressed. They are built anew when
/// the number of characters changes, in place of all the label's children. Together they are always as long as the
/// text was at the start.
class LinkText : public Engine::Component, public Engine::PressHandler {
  OBJECT(Component, "LinkText");

  void OnPointerDown(Engine::PointerEvent&) override { ShowPressed(true); }
  void OnPointerUp(Engine::PointerEvent&) override { ShowPressed(false); }

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { ShowPressed(false); }

  void Build();
  UnderlineProperty PropertyOf(const Engine::LaidLine& line) const;
  Engine::Image& AddUnderline(const UnderlineProperty& property);
  void ShowPressed(bool pressed);

  Handle<Engine::Text> m_label;
  int m_textLength = 0;
  /// Nothing before the first build.
  std::optional<std::size_t> m_characterCount;
  Color m_color;
  std::vector<Handle<Engine::Image>> m_underlines;
};
