#pragma once

#include "platform/packages/web_view/web_view.h"

/// Shows web pages over its object's rectangle, each shortly after it has loaded, and logs what they do.
/// Its view is a copy of `webPanelPref`, made at the first use.
class WebPanelMgr : public Engine::Component {
  OBJECT(Engine::Component, "WebPanelMgr");

  static void Describe(Engine::Fields<WebPanelMgr>& fields);

  void SetUrl(const std::string& url) { GetWebPanel().Load(url); }
  void SetLogLevel(int level) { Web::WebView::SetLogLevel(level); }
  /// These two make no exception: the certificate of every domain is verified.
  void AddSslExceptionDomain(const std::string&) { GetWebPanel(); }
  void RemoveSslExceptionDomain(const std::string&) { GetWebPanel(); }
  void AddPermissionTrustDomain(const std::string& domain) { GetWebPanel().AddPermissionTrustDomain(domain); }
  void RemovePermissionTrustDomain(const std::string& domain) { GetWebPanel().RemovePermissionTrustDomain(domain); }

 private:
  Web::WebView& GetWebPanel();
  void Listen(Web::WebView& view);
  void OnPageFinished(int statusCode, const std::string& url);
  bool OnShouldClose();

  Handle<Engine::SceneObject> webPanelPref;
  Handle<Web::WebView> webPanel;
};
