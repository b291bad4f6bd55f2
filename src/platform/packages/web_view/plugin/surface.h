#pragma once

#include <wpe/fdo.h>

#include "platform/packages/web_view/browser.h"

namespace Web {

/// What stands in for a page's window: its pictures arrive here, in shared memory, and its input leaves from here.
class Surface {
 public:
  Surface();
  Surface(const Surface&) = delete;
  ~Surface();

  wpe_view_backend* Backend() const;
  std::optional<Engine::Bitmap> TakePicture();

  void SendTouch(Page::Touch touch, int x, int y);
  void SendWheel(int x, int y, Vector2 notches);
  void SendKey(const Engine::InputEvent& key);
  void SendCharacter(char32_t character);

 private:
  void Receive(wpe_fdo_shm_exported_buffer* buffer);
  void SendKeyCode(std::uint32_t code, bool pressed, std::uint32_t modifiers);

  wpe_view_backend_exportable_fdo* m_exportable;
  std::optional<Engine::Bitmap> m_picture;
  bool m_owesFrame = false;
};

}  // namespace Web
