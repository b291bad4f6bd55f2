#pragma once

#include <wpe/webkit.h>

#include <utility>

#include "platform/packages/web_view/plugin/surface.h"

namespace Web {

/// Turns the signals of one of WebKit's views into events, and answers its questions.
class WebKitPage final : public Page {
 public:
  WebKitPage(WebKitWebContext* context, Browser::Trust trust);
  WebKitPage(const WebKitPage&) = delete;
  ~WebKitPage() override;

  void Load(const std::string& url) override;
  bool GoBack() override;
  void Resize(int width, int height, float zoom) override;

  void SendTouch(Touch touch, int x, int y) override { m_surface->SendTouch(touch, x, y); }
  void SendWheel(int x, int y, Vector2 notches) override { m_surface->SendWheel(x, y, notches); }
  void SendKey(const Engine::InputEvent& key) override { m_surface->SendKey(key); }
  void SendCharacter(char32_t character) override { m_surface->SendCharacter(character); }

  std::vector<PageEvent> TakeEvents() override { return std::exchange(m_events, {}); }
  std::optional<Engine::Bitmap> TakePicture() override { return m_surface->TakePicture(); }

  /// Answers the load of a message address, which tells who asked for it: only the page's main frame may send
  /// messages, and a frame of another origin is not heard. The load fails, and the page stays.
  static void OnMessageLoad(WebKitURISchemeRequest* request);

 private:
  // The handlers of the signals.
  static void OnLoadChanged(WebKitPage* page, WebKitLoadEvent step);
  static gboolean OnLoadFailed(WebKitPage* page, WebKitLoadEvent step, const char* url, GError* error);
  static gboolean OnDecidePolicy(WebKitPage* page, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  static gboolean OnPermissionRequest(WebKitPage* page, WebKitPermissionRequest* request);
  static gboolean OnPasswordRequest(WebKitPage* page, WebKitAuthenticationRequest* request);
  /// A page whose script never returns would keep the next from loading.
  static void EndIfInTheWay(WebKitPage* page);
  static void OnProcessEnded(WebKitPage* page, WebKitWebProcessTerminationReason reason);
  static void OnClose(WebKitPage* page);

  void Add(PageEvent event);
  std::string Address() const;
  int Status() const;

  Browser::Trust m_trust;
  /// The view owns it, and may outlast this page.
  Surface* m_surface = new Surface;
  WebKitWebView* m_view;
  std::string m_askedFor;
  /// `m_askedFor` has not begun to load.
  bool m_loadWaits = false;
  /// Message addresses that are let load, and have not yet been answered. The main frame's shows as a load that starts
  /// at the page's own address.
  int m_messagesUnanswered = 0;
  bool m_loadFailed = false;
  /// The host and the address of the page that is there, which are not yet those of an address being loaded.
  std::string m_host;
  std::string m_committed;
  std::vector<PageEvent> m_events;
};

}  // namespace Web
