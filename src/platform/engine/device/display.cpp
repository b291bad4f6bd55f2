/*
 * Ties the window to the application's frame: `Input` polls it for events, the render phase draws
 * the stage into a texture, and the present phase shows that texture.
 */
#include "platform/engine/device/display.h"

#include "platform/engine/device/input.h"
#include "platform/engine/device/window.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene/application.h"

namespace Engine {

Display::Display() : m_window(std::make_unique<Window>(Application::Get().Options().headless)) {
  Input::Get().source = [this] { m_window->Poll(); };
  Application::Get().AddToFrame(Phase::Render, [this] { Draw(); });
  Application::Get().AddToFrame(Phase::Present, [this] { Present(); });
}

// Defined here because the header only declares `Window`, which unique_ptr must know in full to
// delete.
Display::~Display() = default;

RenderTexture& Display::Frame() {
  if (!m_frame) Draw();
  return *m_frame;
}

void Display::Draw() {
  // A resize takes effect here, by replacing the texture.
  if (!m_frame || m_frame->Size() != Screen::Size())
    m_frame = New<RenderTexture>(Screen::Width(), Screen::Height(), RenderTexture::Format::Rgb);
  Stage::Get().Draw(*m_frame);
}

void Display::Present() {
  m_window->Show(Frame());
  GpuObject::Sweep();
}

}  // namespace Engine
