#include <wpe/unstable/fdo-shm.h>

#include <optional>

#include "platform/base/failure.h"
#include "platform/packages/web_view/plugin/held_signals.h"
#include "platform/packages/web_view/plugin/processes.h"
#include "platform/packages/web_view/plugin/webkit_page.h"

namespace Web {
namespace {

/// However busy a page is, the game's frame goes on after so many messages.
constexpr int kMessagesPerPump = 100;

bool Exists(const char* path) { return g_file_test(path, G_FILE_TEST_EXISTS); }

/// WebKit runs each page's process in a sandbox that bwrap makes. Where bwrap cannot make one, WebKit waits for that
/// process for ever, and aborts when a signal breaks the wait. So bwrap is asked first to make the same kinds of
/// namespace. Inside the containers that WebKit recognises by these files it does without the sandbox, and so does
/// this test.
std::optional<std::string> WhySandboxFails() {
  if (Exists("/.dockerenv") || Exists("/.flatpak-info")) return std::nullopt;
  const char* const command[] = {"/usr/bin/bwrap", "--unshare-all", "--die-with-parent", "--ro-bind", "/", "/",
                                 "true",           nullptr};
  return WhyFails(command);
}

/// Nothing reads the pages aloud, since their pictures are only drawn into the game. Left to itself, WebKit looks for
/// the desktop's accessibility bus, which it says once it cannot find, and links every page's process to it.
void NeedNoAccessibilityBus() {
  setenv("AT_SPI_BUS_ADDRESS", "unix:path=/dev/null", false);
  setenv("WEBKIT_A11Y_BUS_ADDRESS", "", true);
}

class WebKitBrowser final : public Browser {
 public:
  WebKitBrowser() {
    webkit_web_context_set_sandbox_enabled(m_context, true);
    webkit_website_data_manager_set_tls_errors_policy(Data(), WEBKIT_TLS_ERRORS_POLICY_FAIL);
    g_signal_connect(m_context, "download-started", G_CALLBACK(Refuse), nullptr);
    const std::string scheme(kMessagePrefix.substr(0, kMessagePrefix.size() - 1));
    webkit_web_context_register_uri_scheme(
        m_context, scheme.c_str(),
        [](WebKitURISchemeRequest* request, gpointer) { WebKitPage::OnMessageLoad(request); }, nullptr, nullptr);
  }
  ~WebKitBrowser() override {
    const HeldSignals held;
    NoteWebKitsProcesses();
    g_object_unref(m_context);
    Pump();
    EndWebKitsProcesses();
  }

  std::unique_ptr<Page> NewPage(Trust trust) override {
    const HeldSignals held;
    return std::make_unique<WebKitPage>(m_context, trust);
  }

  void ClearCache() override {
    const HeldSignals held;
    webkit_website_data_manager_clear(Data(), WEBKIT_WEBSITE_DATA_MEMORY_CACHE, 0, nullptr, nullptr, nullptr);
  }

  void Pump() override {
    const HeldSignals held;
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
  const HeldSignals held;
  static const std::optional<std::string> sandboxFailure = WhySandboxFails();
  if (sandboxFailure) {
    Fail(
        "web pages cannot be shown, since their process cannot start in its sandbox, which needs unprivileged user "
        "namespaces: {}",
        *sandboxFailure);
  }
  NeedNoAccessibilityBus();
  static const bool ready = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
  if (!ready) Fail("cannot start WebKit's FDO backend");
  return new WebKitBrowser;
}

}  // namespace Web
