#include "platform/packages/web_view/plugin/webkit_page.h"

#include "platform/packages/web_view/plugin/held_signals.h"
#include "platform/packages/web_view/plugin/processes.h"

namespace Web {
namespace {

/// A page must not be able to fill the memory while its view is switched off and takes no events.
constexpr std::size_t kMaxEvents = 1000;

std::string HostOf(const std::string& url) {
  g_autofree char* host = nullptr;
  g_uri_split(url.c_str(), G_URI_FLAGS_ENCODED, nullptr, nullptr, &host, nullptr, nullptr, nullptr, nullptr, nullptr);
  return host ? host : "";
}

std::string TargetOf(WebKitPolicyDecision* decision) {
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

/// The key under which a view keeps its page.
constexpr char kPageKey[] = "zarn-page";

/// Scheme, host and port; empty for what is no address.
std::string OriginOf(const char* url) {
  g_autofree char* scheme = nullptr;
  g_autofree char* host = nullptr;
  int port = -1;
  if (!url || !g_uri_split(url, G_URI_FLAGS_NONE, &scheme, nullptr, &host, &port, nullptr, nullptr, nullptr, nullptr) ||
      !scheme || !host)
    return "";
  return std::string(scheme) + "://" + host + ":" + std::to_string(port);
}

bool IsOnTheWeb(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

/// What a page makes itself, mostly for its frames.
bool IsMadeByPage(std::string_view url) {
  return url.starts_with("about:") || url.starts_with("blob:") || url.starts_with("data:");
}

}  // namespace

WebKitPage::WebKitPage(WebKitWebContext* context, Browser::Trust trust) : m_trust(std::move(trust)) {
  auto* backend = webkit_web_view_backend_new(
      m_surface->Backend(), [](void* surface) { delete static_cast<Surface*>(surface); }, m_surface);
  m_view = webkit_web_view_new_with_context(backend, context);
  webkit_settings_set_enable_media_stream(webkit_web_view_get_settings(m_view), true);
  wpe_view_backend_add_activity_state(m_surface->Backend(), wpe_view_activity_state_visible |
                                                                wpe_view_activity_state_focused |
                                                                wpe_view_activity_state_in_window);

  g_signal_connect_swapped(m_view, "load-changed", G_CALLBACK(OnLoadChanged), this);
  g_signal_connect_swapped(m_view, "load-failed", G_CALLBACK(OnLoadFailed), this);
  g_signal_connect_swapped(m_view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect_swapped(m_view, "permission-request", G_CALLBACK(OnPermissionRequest), this);
  g_signal_connect_swapped(m_view, "authenticate", G_CALLBACK(OnPasswordRequest), this);
  g_signal_connect_swapped(m_view, "notify::is-web-process-responsive", G_CALLBACK(EndIfInTheWay), this);
  g_signal_connect_swapped(m_view, "web-process-terminated", G_CALLBACK(OnProcessEnded), this);
  g_signal_connect_swapped(m_view, "close", G_CALLBACK(OnClose), this);
  g_object_set_data(G_OBJECT(m_view), kPageKey, this);
}

WebKitPage::~WebKitPage() {
  const HeldSignals held;
  g_signal_handlers_disconnect_by_data(m_view, this);
  g_object_set_data(G_OBJECT(m_view), kPageKey, nullptr);
  // A page whose script never returns would not end by itself.
  NoteWebKitsProcesses();
  webkit_web_view_terminate_web_process(m_view);
  g_object_unref(m_view);
}

void WebKitPage::Load(const std::string& url) {
  const HeldSignals held;
  m_askedFor = url;
  m_loadWaits = true;
  webkit_web_view_load_uri(m_view, url.c_str());
  EndIfInTheWay(this);
}

bool WebKitPage::GoBack() {
  const HeldSignals held;
  const bool possible = webkit_web_view_can_go_back(m_view);
  if (possible) webkit_web_view_go_back(m_view);
  return possible;
}

void WebKitPage::Resize(int width, int height, float zoom) {
  const HeldSignals held;
  wpe_view_backend_dispatch_set_size(m_surface->Backend(), width, height);
  webkit_web_view_set_zoom_level(m_view, zoom);
}

void WebKitPage::OnLoadChanged(WebKitPage* page, WebKitLoadEvent step) {
  // The main frame's message: a load that starts where the page is, and fails.
  const bool message = page->m_messagesUnanswered > 0 && page->Address() == page->m_committed;
  if (step == WEBKIT_LOAD_STARTED && message) return;
  if (step == WEBKIT_LOAD_STARTED) {
    page->m_loadWaits = false;
    page->Add({PageEvent::Kind::Started, page->Address()});
  }
  if (step == WEBKIT_LOAD_COMMITTED) {
    page->m_host = HostOf(page->Address());
    page->m_committed = page->Address();
    // A message of the page before that came to nothing.
    page->m_messagesUnanswered = 0;
  }
  // "Finished" also follows a load that failed.
  if (step == WEBKIT_LOAD_FINISHED && !std::exchange(page->m_loadFailed, false))
    page->Add({PageEvent::Kind::Finished, page->Address(), page->Status()});
}

gboolean WebKitPage::OnLoadFailed(WebKitPage* page, WebKitLoadEvent step, const char* url, GError* error) {
  page->m_loadFailed = true;
  if (std::string_view(url ? url : "").starts_with(kMessagePrefix)) return true;
  const bool superseded = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
  const auto kind = step == WEBKIT_LOAD_STARTED ? PageEvent::Kind::Failed : PageEvent::Kind::Lost;
  if (!superseded) page->Add({kind, error->message, error->code});
  // Or WebKit would load an error page of its own.
  return true;
}

gboolean WebKitPage::OnDecidePolicy(WebKitPage* page, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  bool allowed = false;
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    // Left to WebKit, an attachment would be downloaded.
    allowed = webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision));
  } else if (const std::string url = TargetOf(decision); url.starts_with(kMessagePrefix)) {
    // Only the load tells which frame asks.
    ++page->m_messagesUnanswered;
    allowed = true;
  } else if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    allowed = IsOnTheWeb(url) || IsMadeByPage(url);
  } else if (IsOnTheWeb(url)) {
    // There are no further windows.
    page->Load(url);
  }
  allowed ? webkit_policy_decision_use(decision) : webkit_policy_decision_ignore(decision);
  return true;
}

gboolean WebKitPage::OnPermissionRequest(WebKitPage* page, WebKitPermissionRequest* request) {
  if (!page->m_host.empty() && page->m_trust(page->m_host)) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
    page->Add({PageEvent::Kind::Refused, page->m_host});
  }
  return true;
}

gboolean WebKitPage::OnPasswordRequest(WebKitPage*, WebKitAuthenticationRequest* request) {
  // There is nobody to ask, and the load would wait for ever. It goes on to the server's refusal.
  webkit_authentication_request_authenticate(request, nullptr);
  return true;
}

void WebKitPage::EndIfInTheWay(WebKitPage* page) {
  if (!page->m_loadWaits || page->m_host.empty() || webkit_web_view_get_is_web_process_responsive(page->m_view)) return;
  webkit_web_view_terminate_web_process(page->m_view);
  webkit_web_view_load_uri(page->m_view, page->m_askedFor.c_str());
}

void WebKitPage::OnProcessEnded(WebKitPage* page, WebKitWebProcessTerminationReason reason) {
  page->m_host.clear();
  page->Add({PageEvent::Kind::Lost, "the page's process has ended", reason});
}

void WebKitPage::OnMessageLoad(WebKitURISchemeRequest* request) {
  auto* page =
      static_cast<WebKitPage*>(g_object_get_data(G_OBJECT(webkit_uri_scheme_request_get_web_view(request)), kPageKey));
  if (page) {
    page->m_messagesUnanswered = std::max(page->m_messagesUnanswered - 1, 0);
    // A frame's load names the origin of the frame's own page, or nothing when that page sends no referrer.
    SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
    const std::string sender = OriginOf(headers ? soup_message_headers_get_one(headers, "Referer") : nullptr);
    if (!sender.empty() && sender == OriginOf(page->m_committed.c_str())) {
      page->Add({PageEvent::Kind::Message, webkit_uri_scheme_request_get_uri(request)});
    }
  }
  g_autoptr(GError) answer = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED, "a message to the game");
  webkit_uri_scheme_request_finish_error(request, answer);
}

void WebKitPage::OnClose(WebKitPage* page) { page->Add({PageEvent::Kind::CloseRequest}); }

void WebKitPage::Add(PageEvent event) {
  if (m_events.size() < kMaxEvents) m_events.push_back(std::move(event));
}

std::string WebKitPage::Address() const {
  const char* url = webkit_web_view_get_uri(m_view);
  // WebKit forgets the address for a moment when one load replaces another.
  return url && *url ? url : m_askedFor;
}

int WebKitPage::Status() const {
  WebKitWebResource* resource = webkit_web_view_get_main_resource(m_view);
  WebKitURIResponse* response = resource ? webkit_web_resource_get_response(resource) : nullptr;
  return response ? static_cast<int>(webkit_uri_response_get_status_code(response)) : 0;
}

}  // namespace Web
