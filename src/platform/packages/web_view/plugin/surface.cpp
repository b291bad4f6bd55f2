/*
 * Copies the frames that WebKit exports into bitmaps for the host, and turns the host's input into
 * WPE events for the page. A frame's buffer is released as soon as it is copied, but the frame is
 * reported complete only in `TakePicture`. WebKit waits for that before its next frame, so a page
 * draws no faster than its pictures are taken.
 */
#include "platform/packages/web_view/plugin/surface.h"

#include <glib.h>
#include <wayland-server.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/wpe.h>

#include <utility>

using Engine::Bitmap;
using Engine::Key;

namespace Web {
namespace {

constexpr double kPixelsPerNotch = 60;

// Cut to 32 bits, so it starts again from 0 after about 49.7 days of monotonic time.
std::uint32_t Milliseconds() { return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000); }

/// The buffer has blue first and its top row first. Another process filled in its sizes.
std::optional<Bitmap> ToBitmap(wl_shm_buffer* buffer) {
  Bitmap bitmap;
  bitmap.width = wl_shm_buffer_get_width(buffer);
  bitmap.height = wl_shm_buffer_get_height(buffer);
  const std::ptrdiff_t stride = wl_shm_buffer_get_stride(buffer);
  // The range is tested first, so that a width outside it never reaches `width * 4` or the
  // allocation. A stride shorter than a row would make the copy read past the row's end.
  if (std::min(bitmap.width, bitmap.height) < 1 || std::max(bitmap.width, bitmap.height) > Bitmap::kMaxSide ||
      stride < bitmap.width * 4)
    return std::nullopt;

  bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
  std::uint8_t* to = bitmap.pixels.data();
  // Until the end of the access, libwayland catches the SIGBUS that a read raises if the other
  // process has shrunk the shared memory.
  wl_shm_buffer_begin_access(buffer);
  // The bitmap has its bottom row first and no gaps. With 3 rows of width 3 and a stride of 16,
  // reading starts at bytes 32, 16 and 0, and skips 4 spare bytes per row.
  for (int y = bitmap.height - 1; y >= 0; --y) {
    const auto* from = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(buffer)) + y * stride;
    for (int x = 0; x < bitmap.width; ++x, from += 4, to += 4) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = 255;
    }
  }
  wl_shm_buffer_end_access(buffer);
  return bitmap;
}

/// 0 for a key that the page does not get: letters come as text unless they are a shortcut.
std::uint32_t CodeOf(Key key, bool control) {
  switch (key) {
    case Key::Return: return WPE_KEY_Return;
    case Key::Tab: return WPE_KEY_Tab;
    case Key::Backspace: return WPE_KEY_BackSpace;
    case Key::Delete: return WPE_KEY_Delete;
    case Key::Left: return WPE_KEY_Left;
    case Key::Right: return WPE_KEY_Right;
    case Key::Up: return WPE_KEY_Up;
    case Key::Down: return WPE_KEY_Down;
    case Key::Home: return WPE_KEY_Home;
    case Key::End: return WPE_KEY_End;
    case Key::A: return control ? WPE_KEY_a : 0;
    case Key::C: return control ? WPE_KEY_c : 0;
    case Key::V: return control ? WPE_KEY_v : 0;
    case Key::X: return control ? WPE_KEY_x : 0;
    default: return 0;
  }
}

}  // namespace

// The client table is static because the callback is reached through it long after the
// constructor. The size of 1 by 1 holds until `WebKitPage::Resize` sends the real one.
Surface::Surface() {
  static constexpr wpe_view_backend_exportable_fdo_client kClient{
      .export_shm_buffer = [](void* self, wpe_fdo_shm_exported_buffer* buffer) {
        static_cast<Surface*>(self)->Receive(buffer);
      }};
  m_exportable = wpe_view_backend_exportable_fdo_create(&kClient, this, 1, 1);
}

Surface::~Surface() { wpe_view_backend_exportable_fdo_destroy(m_exportable); }

wpe_view_backend* Surface::Backend() const { return wpe_view_backend_exportable_fdo_get_view_backend(m_exportable); }

// A newer picture replaces one not yet taken. A buffer that `ToBitmap` rejects leaves no picture,
// yet its frame is still owed; otherwise the page would wait for ever to draw again.
void Surface::Receive(wpe_fdo_shm_exported_buffer* buffer) {
  m_picture = ToBitmap(wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer));
  m_owesFrame = true;
  wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(m_exportable, buffer);
}

std::optional<Bitmap> Surface::TakePicture() {
  if (std::exchange(m_owesFrame, false)) wpe_view_backend_exportable_fdo_dispatch_frame_complete(m_exportable);
  return std::exchange(m_picture, std::nullopt);
}

void Surface::SendTouch(Page::Touch touch, int x, int y) {
  const auto type = touch == Page::Touch::Down   ? wpe_input_touch_event_type_down
                    : touch == Page::Touch::Move ? wpe_input_touch_event_type_motion
                                                 : wpe_input_touch_event_type_up;
  const wpe_input_touch_event_raw point{.type = type, .time = Milliseconds(), .x = x, .y = y};
  wpe_input_touch_event event{.touchpoints = &point, .touchpoints_length = 1, .type = type, .time = point.time};
  wpe_view_backend_dispatch_touch_event(Backend(), &event);
}

// Only x changes its sign: notches of (1, 2) become (-60, 120). The 2d bit in the type tells the
// receiver that the two distances follow `base`.
void Surface::SendWheel(int x, int y, Vector2 notches) {
  const auto type =
      wpe_input_axis_event_type(wpe_input_axis_event_type_mask_2d | wpe_input_axis_event_type_motion_smooth);
  wpe_input_axis_2d_event event{{.type = type, .time = Milliseconds(), .x = x, .y = y},
                                -notches.x * kPixelsPerNotch,
                                notches.y * kPixelsPerNotch};
  wpe_view_backend_dispatch_axis_event(Backend(), &event.base);
}

// Control+C goes out as `WPE_KEY_c` with the control modifier; C alone has code 0 and is dropped
// here, since its text comes through `SendCharacter`.
void Surface::SendKey(const Engine::InputEvent& key) {
  const std::uint32_t modifiers =
      (key.shift ? wpe_input_keyboard_modifier_shift : 0) | (key.control ? wpe_input_keyboard_modifier_control : 0);
  if (const std::uint32_t code = CodeOf(key.key, key.control))
    SendKeyCode(code, key.kind == Engine::InputEvent::Kind::KeyDown, modifiers);
}

void Surface::SendCharacter(char32_t character) {
  for (const bool pressed : {true, false}) SendKeyCode(wpe_unicode_to_key_code(character), pressed, 0);
}

void Surface::SendKeyCode(std::uint32_t code, bool pressed, std::uint32_t modifiers) {
  wpe_input_keyboard_event event{.time = Milliseconds(), .key_code = code, .pressed = pressed, .modifiers = modifiers};
  wpe_view_backend_dispatch_keyboard_event(Backend(), &event);
}

}  // namespace Web
