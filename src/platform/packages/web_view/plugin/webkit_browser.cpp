#include <wpe/unstable/fdo-shm.h>

#include "platform/base/failure.h"
#include "platform/packages/web_view/plugin/webkit_page.h"

namespace Web {
namespace {

/// However busy a page is, the game's frame goes on after so many messages.
constexpr int kMessagesPerPump = 100;

class WebKitBrowser final : public Browser {
 public:
  WebKitBrowser() {
    webkit_web_context_set_sandbox_enabled(m_context, true);
    webkit_website_data_manager_set_tls_errors_policy(Data(), WEBKIT_TLS_ERRORS_POLICY_FAIL);
    g_signal_connect(m_context, "download-started", G_CALLBACK(Refuse), nullptr);
  }
  ~WebKitBrowser() override {
    g_object_unref(m_context);
    Pump();
  }

  std::unique_ptr<Page> NewPage(Trust trust) override { return std::make_unique<WebKitPage>(m_context, trust); }

  void ClearCache() override {
    webkit_website_data_manager_clear(Data(), WEBKIT_WEBSITE_DATA_MEMORY_CACHE, 0, nullptr, nullptr, nullptr);
  }

  void Pump() override {
    for (int i = 0; i < kMessagesPerPump; ++i) {
      if (!g_main_context_iteration(nullptr, false)) return;
    }
  }

 private:
  static void Refuse(WebKitWebContext*, WebKitDownload* download) { webkit_download_cancel(download); }
  WebKitWebsiteDataManager* Data() const { return webkit_web_context_get_website_data_manager(m_context); }

  WebKitWebContext* m_context = webkit_web_context_new_ephemeral();
};

}  // namespace

Browser* ZarnOpenBrowser() {
  static const bool ready = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
  if (!ready) Fail("cannot start WebKit's FDO backend");
  return new WebKitBrowser;
}

}  // namespace Web
