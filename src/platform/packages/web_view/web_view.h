#pragma once

#include <set>

#include "platform/base/callback.h"
#include "platform/engine/canvas/graphic.h"
#include "platform/engine/input/handlers.h"
#include "platform/engine/render/texture.h"
#include "platform/packages/web_view/browser.h"

namespace Web {

/// A live web page in a rectangle of the interface, where a unit of the canvas is one of the page's pixels. It is
/// hidden until `Show`. One finger at a time works the page, and after a press the keys go to it too.
///
/// Certificates are always verified, and a page can neither read local files nor download any.
class WebView : public Engine::Graphic,
                public Engine::RaycastFilter,
                public Engine::PressHandler,
                public Engine::DragHandler,
                public Engine::ScrollHandler,
                public Engine::SelectHandler {
  OBJECT(Engine::Graphic, "WebView");

  using TextHandler = Callback<void(std::string), "WebView.TextHandler">;
  using ResultHandler = Callback<void(int, std::string), "WebView.ResultHandler">;
  using KeyHandler = Callback<void(int), "WebView.KeyHandler">;
  using CloseHandler = Callback<bool(), "WebView.CloseHandler">;

  /// The code of a phone's back key.
  static constexpr int kBackKey = 4;
  /// The error of an address that is not one of the web.
  static constexpr int kBadAddress = -1;

  static void Describe(Engine::Fields<WebView>& fields);

  /// For all views. At 1, the default, refused permissions are logged; below it every load too; above it nothing.
  static void SetLogLevel(int level);

  /// Starts loading an http or https address, in which what needs it is percent-encoded; any other is a page error.
  /// A failure when the plug-in cannot be loaded or the pages' process cannot start here; the log says why once.
  void Load(const std::string& url);
  /// Opens what every view's first load needs, with the same failures.
  static void OpenBrowser();
  void CleanCache();

  /// A page that has broken off hides the view, which then cannot be shown until another has loaded.
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  bool IsShown() const { return m_shown; }

  /// Only the pages of these hosts get device permissions; a subdomain needs an entry of its own.
  void AddPermissionTrustDomain(const std::string& domain);
  void RemovePermissionTrustDomain(const std::string& domain);

  Engine::Texture* MainTexture() const override { return m_picture.Get(); }
  bool IsRaycastLocationValid(Vector2, const Engine::Camera*) const override { return m_shown; }
  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnScroll(Engine::PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

  /// Whether the back key leads to the page before, and from the first page closes the view.
  bool backButtonEnabled = true;

  /// With the address.
  TextHandler onPageStarted;
  /// With the HTTP status and the address. It does not follow an error.
  ResultHandler onPageFinished;
  /// With a number and a text.
  ResultHandler onPageErrorReceived;
  /// With the whole address, which starts with `kMessagePrefix`.
  TextHandler onMessageReceived;
  /// The back key was pressed while the view was shown.
  KeyHandler onKeyCodeReceived;
  /// The page or the back key asks to close the view. Unless this answers false, the view's object is destroyed.
  CloseHandler onShouldClose;

 private:
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void PopulateMesh(Engine::VertexStream& mesh) override;

  void SetShown(bool shown);
  void FitPage();
  void Raise(const PageEvent& event);
  void Close();

  void Unfocus();
  void ReadKeys();
  void OnBackKey();
  void SendTouch(Page::Touch touch, const Engine::PointerEvent& event);
  glm::ivec2 PlaceInPage(Vector2 screenPoint) const;

  /// Absent until the first load.
  std::unique_ptr<Page> m_page;
  glm::ivec2 m_pageSize{0};
  float m_zoom = 1;
  Ref<Engine::Texture> m_picture;
  /// Still to be raised.
  std::vector<PageEvent> m_events;
  std::set<std::string> m_trustedDomains;
  std::optional<int> m_finger;
  bool m_shown = false;
  bool m_broken = false;
  bool m_focused = false;
};

}  // namespace Web
