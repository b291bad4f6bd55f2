#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/device/input.h"
#include "platform/engine/render/bitmap.h"

// What the web view and its plug-in have in common. The plug-in can call nothing of the host that is not inline.
// All of it belongs to the main thread.

namespace Web {

/// A page sends the game a message by going to an address that starts like this.
constexpr std::string_view kMessagePrefix = "zarn:";

struct PageEvent {
  enum class Kind {
    Started,
    Finished,
    /// A load came to nothing, and the former page is still there.
    Failed,
    /// The page broke off half-way, or its process died.
    Lost,
    Message,
    CloseRequest,
    /// The host asked for a device permission in vain.
    Refused,
  };

  Kind kind;
  /// The address, the host, or what went wrong.
  std::string text;
  /// The HTTP status, or the number of the error.
  int code = 0;
};

/// One page after another, laid out and run by other processes. Places are pixels from its upper left corner.
class Page {
 public:
  enum class Touch { Down, Move, Up };

  virtual ~Page() = default;

  virtual void Load(const std::string& url) = 0;
  /// False when there is no earlier page.
  virtual bool GoBack() = 0;
  /// `zoom` is the number of pixels to one of the page's own.
  virtual void Resize(int width, int height, float zoom) = 0;

  virtual void SendTouch(Touch touch, int x, int y) = 0;
  virtual void SendWheel(int x, int y, Vector2 notches) = 0;
  virtual void SendKey(const Engine::InputEvent& key) = 0;
  virtual void SendCharacter(char32_t character) = 0;

  /// What has happened since the last call.
  virtual std::vector<PageEvent> TakeEvents() = 0;
  /// The page's look, when that has changed. The next is not drawn before this one is taken.
  virtual std::optional<Engine::Bitmap> TakePicture() = 0;
};

/// What pages share: cookies and a cache, both in memory only.
class Browser {
 public:
  /// Whether the pages of that host may use the camera, the microphone, the location and the like.
  using Trust = std::function<bool(const std::string& host)>;

  virtual ~Browser() = default;

  virtual std::unique_ptr<Page> NewPage(Trust trust) = 0;
  virtual void ClearCache() = 0;
  /// Deals with what the other processes have sent, without waiting for more.
  virtual void Pump() = 0;
};

/// The plug-in's entry. The caller owns the browser.
extern "C" Browser* ZarnOpenBrowser();

}  // namespace Web
