/*
 * Shows a web page as a graphic of the game's canvas. All views share one browser, which is opened
 * at the first need and pumped in the input phase of the frame. `Load` makes the view's page once;
 * `Update` then fits its size, moves its picture into a texture and hands its events to the
 * callbacks. Errors found before there is a page go through the same event list.
 */
#include "platform/packages/web_view/web_view.h"

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/base/shared_library.h"
#include "platform/base/text.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

namespace Web {
namespace {

constexpr int kLongestSide = 4096;
// A message is logged when the level is not above its own: level 0 logs loads and refusals, 1 only
// refusals, 2 neither.
constexpr int kLoads = 0, kRefusals = 1;

constinit SharedLibrary plugin("zarn-web");
constinit const LibraryEntry<decltype(ZarnOpenBrowser)> NewBrowser(plugin, "ZarnOpenBrowser");

/// The service that all views share.
class Shared {
 public:
  Browser& GetBrowser() {
    if (m_browser) return *m_browser;
    // What keeps the browser from opening does not go away, and the log says it once.
    if (m_failure) throw Failure(*m_failure);
    try {
      m_browser.reset(NewBrowser());
    } catch (const std::exception& failure) {
      m_failure = failure.what();
      Log::Warning("WebView: {}", *m_failure);
      throw;
    }
    // Reached only once, after a successful opening, so the browser is not pumped twice in a
    // frame.
    Application::Get().AddToFrame(Phase::Input, [this] { m_browser->Pump(); });
    return *m_browser;
  }

  int logLevel = kRefusals;

 private:
  std::unique_ptr<Browser> m_browser;
  std::optional<std::string> m_failure;
};

// A zero byte is refused because the address is later passed on as a C string, which would end
// there.
bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) && url.find('\0') == std::string::npos;
}

}  // namespace

STORED_TYPE(WebView);

void WebView::Describe(Fields<WebView>& fields) { fields.Add("backButtonEnabled", &WebView::backButtonEnabled); }

void WebView::SetLogLevel(int level) { Service<Shared>().logLevel = level; }

void WebView::OpenBrowser() { Service<Shared>().GetBrowser(); }

// A bad address does not throw but becomes an event for the next `Update`; a browser that cannot
// open does throw from here. The page's trust callback holds `this` and reads the domains when
// asked, so later changes to them count.
void WebView::Load(const std::string& url) {
  if (!IsWebAddress(url))
    return m_events.push_back({PageEvent::Kind::Failed, "not a web address: " + url, kBadAddress});
  if (!m_page)
    m_page = Service<Shared>().GetBrowser().NewPage(
        [this](const std::string& host) { return m_trustedDomains.contains(host); });
  FitPage();
  m_page->Load(EscapedAddress(url));
  if (Service<Shared>().logLevel <= kLoads) Log::Info("WebView: loading {}", url);
}

void WebView::CleanCache() {
  if (m_page) Service<Shared>().GetBrowser().ClearCache();
}

// While the page is broken, a call to show it is dropped and not remembered; it has to be made
// again after a load has finished.
void WebView::SetShown(bool shown) {
  m_shown = shown && !m_broken;
  SetVerticesDirty();
  if (!m_shown) Unfocus();
}

void WebView::AddPermissionTrustDomain(const std::string& domain) { m_trustedDomains.insert(ToLower(domain)); }
void WebView::RemovePermissionTrustDomain(const std::string& domain) { m_trustedDomains.erase(ToLower(domain)); }

void WebView::OnDisable() {
  Graphic::OnDisable();
  Unfocus();
  m_finger.reset();
}

void WebView::OnDestroy() {
  m_page.reset();
  m_picture = nullptr;
}

void WebView::Update() {
  if (m_page) {
    FitPage();
    if (auto picture = m_page->TakePicture()) {
      if (m_picture) {
        m_picture->SetPixels(std::move(*picture));
      } else {
        // Without a picture the mesh is empty, so the first one needs it built anew; later ones
        // only change the pixels.
        m_picture = New<Texture>(std::move(*picture));
        SetVerticesDirty();
      }
    }
    std::ranges::move(m_page->TakeEvents(), std::back_inserter(m_events));
  }
  // The list is emptied first, so events that a callback adds wait for the next `Update`. A
  // callback may also destroy the view, and the remaining events are then skipped.
  for (const PageEvent& event : std::exchange(m_events, {})) {
    if (!IsDestroyed()) Log::Guard([&] { Raise(event); });
  }
  ReadKeys();
}

// Needs a page. A layout of 800 by 600 at scale 1.5 gives 1200 by 900 pixels at zoom 1.5, so the
// page still lays itself out 800 wide. A scale of 0 or less counts as 1. A side above 4096 is cut
// while the zoom stays.
void WebView::FitPage() {
  Canvas* canvas = GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  const float zoom = scale > 0 ? std::clamp(scale, 0.1f, 10.f) : 1;
  const Vector2 pixels = GetLayoutRect().Size() * zoom;
  const glm::ivec2 size = glm::clamp(glm::ivec2(RoundToInt(pixels.x), RoundToInt(pixels.y)), 1, kLongestSide);
  if (size == m_pageSize && zoom == m_zoom) return;
  m_pageSize = size;
  m_zoom = zoom;
  m_page->Resize(size.x, size.y, zoom);
}

// `m_broken` changes before the callbacks run, so `onPageFinished` can already show the view
// again, while after a loss `onPageErrorReceived` cannot. `Failed` leaves the view as it is.
void WebView::Raise(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::Finished) m_broken = false;
  if (event.kind == PageEvent::Kind::Lost) m_broken = true;
  switch (event.kind) {
    case PageEvent::Kind::Started: return onPageStarted(event.text);
    case PageEvent::Kind::Finished: return onPageFinished(event.code, event.text);
    case PageEvent::Kind::Lost: Hide(); [[fallthrough]];
    case PageEvent::Kind::Failed: return onPageErrorReceived(event.code, event.text);
    case PageEvent::Kind::Message: return onMessageReceived(event.text);
    case PageEvent::Kind::CloseRequest: return Close();
    case PageEvent::Kind::Refused:
      if (Service<Shared>().logLevel <= kRefusals) Log::Info("WebView: {} is not trusted with the device", event.text);
  }
}

// Without a handler the page's wish to close is granted, and the whole scene object goes, not just
// this view.
void WebView::Close() {
  if (!onShouldClose || onShouldClose()) Destroy(&GetSceneObject());
}

void WebView::PopulateMesh(VertexStream& mesh) {
  if (m_shown && m_picture) mesh.AddQuad(GetLayoutRect().GetRect(), Color32::From(GetColor()), {0, 0, 1, 1});
}

}  // namespace Web
