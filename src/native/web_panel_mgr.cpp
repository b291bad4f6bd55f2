/*
 * Creates the web view when it is first needed and keeps it for later pages. GetWebPanel copies
 * the prefab, stretches it over this object and connects the listeners; once a page has finished,
 * OnPageFinished starts a routine that shows the view.
 */
#include "native/web_panel_mgr.h"

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/instantiate.h"

using namespace Engine;
using Web::WebView;

namespace {

/// Meanwhile the page may close its view, and the panel make another that has nothing to show yet.
Routine ShowSoon(Handle<WebView> view) {
  co_await Seconds(0.1f);
  if (view) view->Show();
}

}  // namespace

STORED_TYPE(WebPanelMgr);

void WebPanelMgr::Describe(Fields<WebPanelMgr>& fields) { fields.Add("webPanelPref", &WebPanelMgr::webPanelPref); }

WebView& WebPanelMgr::GetWebPanel() {
  Log::Info("WebPanelMgr.GetWebPanel");
  // The handle turns empty when its view is destroyed, so the next call makes a new one.
  if (webPanel) return *webPanel;
  if (!webPanelPref) Fail("the web panel {} has no webPanelPref", Name());

  // The view covers its parent's rectangle, so there has to be one.
  LayoutRect::Of(*this);
  WebView& view = Instantiate(webPanelPref->RequireComponent<WebView>(), {.parent = &GetSceneObject()});
  webPanel = &view;
  webPanel->GetLayoutRect().Stretch();
  view.backButtonEnabled = false;
  // Connected before the object is activated, so no event from the active view goes unheard. It
  // runs once per view, as a second run would double each listener.
  Listen(view);
  view.GetSceneObject().SetActive(true);
  return *webPanel;
}

void WebPanelMgr::Listen(WebView& view) {
  view.onPageFinished += {this, &WebPanelMgr::OnPageFinished};
  view.onShouldClose += {this, &WebPanelMgr::OnShouldClose};
  view.onMessageReceived += [](const std::string& message) { Log::Info("OnMessageReceived:{}", message); };
  view.onPageStarted += [](const std::string& url) { Log::Info("OnPageStarted:{}", url); };
  view.onKeyCodeReceived += [](int code) { Log::Info("OnKeyCodeReceived keycode:{}", code); };
  view.onPageErrorReceived += [](int code, const std::string& message) {
    Log::Info("OnPageErrorReceived:errorCode:{},errorMessage{}", code, message);
  };
}

void WebPanelMgr::OnPageFinished(int statusCode, const std::string& url) {
  // The routine gets its own copy of the handle, so it shows the view that was current at this
  // moment, not a later one.
  StartRoutine(ShowSoon(webPanel));
  Log::Info("OnPageFinished statusCode:statusCode:{},url{}", statusCode, url);
}

bool WebPanelMgr::OnShouldClose() {
  webPanel->CleanCache();
  // True lets the view close.
  return true;
}
