#pragma once

#include <memory>

#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/service.h"

namespace Engine {

class Window;

/// The service that opens the window, or a surface without one when headless, and from then on draws every frame and
/// feeds `Input`. Until something asks for it frames are not drawn, so a test that looks at no pixels pays for none.
class Display {
 public:
  /// A failure when there is no OpenGL ES 3.
  Display();
  ~Display();

  /// The picture of the latest frame, which stays until the next is drawn. When there has been none, one is drawn now.
  RenderTexture& Frame();

  Window& GetWindow() const { return *m_window; }

 private:
  void Draw();
  void Present();

  std::unique_ptr<Window> m_window;
  Ref<RenderTexture> m_frame;
};

}  // namespace Engine
