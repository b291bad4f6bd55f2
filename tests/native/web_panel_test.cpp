#include "platform/base/files.h"
#include "platform/packages/web_view/web_view.h"
#include "rig/finger.h"
#include "rig/host_test.h"
#include "rig/picture.h"
#include "rig/temp_folder.h"
#include "rig/web_servers.h"

using namespace Engine;

namespace {

// These must equal the page's own colours, as pixels are counted by exact value: #00c800 is (0,
// 200, 0).
constexpr Color32 kGreen{0, 200, 0}, kRed{255, 0, 0};

/// A green page with a red button in its upper left corner and a text field below that.
constexpr std::string_view kPage = R"html(<!doctype html><meta charset="utf-8">
  <body style="margin: 0; height: 3000px; background: #00c800" onscroll="say(scrollY > 0 ? 'scrolled' : 'top')">
  <div style="width: 200px; height: 100px; background: red" onclick="say('clicked')"></div>
  <input style="width: 200px; height: 100px; border: 0; padding: 0" onfocus="say('focused')"
         onchange="say('typed/' + value)">
  <script>
    const said = new Set();
    function say(word) { if (!said.has(word)) location = 'zarn://' + word; said.add(word); }
  </script>)html";

/// On a screen of half the reference size, the global `panel` covers 300 by 200 pixels from (100, 50) on.
class WebPanelTest : public HostTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the variable is set before
  // OpenBrowser runs. The templates must also exist before AddPanel loads "Panel".
  WebPanelTest() {
    // A page that is granted the location must not reach the machine's own service for it.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);
    options.width = 667;
    options.height = 375;
    Write("bundles/View.template", R"({"layer": "UI", "components": [{"type": "WebView"}]})");
    Write("bundles/Panel.template", R"({"layer": "UI", "components": [
      {"type": "Engine.LayoutRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [200, 100], "sizeDelta": [600, 400]},
      {"type": "WebPanelMgr", "webPanelPref": {"asset": "View"}}]})");
    Serve("page.html", kPage);
    AddPanel();
  }

  void SetUp() override {
    // Where no page can be shown, the test says why at once, as the log does, in place of waiting for one.
    try {
      Web::WebView::OpenBrowser();
    } catch (const std::exception& failure) {
      log.Take("WebView: ");
      GTEST_SKIP() << failure.what();
    }
  }

  // Sets the Lua global `panel` anew, so a test can call it again after destroying the first.
  // view() looks up the first child on each call, because closing a page removes the view and a
  // later load brings another.
  void AddPanel() {
    Lua(R"(panel = Engine.Object.Instantiate(Zarn.AssetsUtils.Load("Panel"), UIRoot2d.GetInstance().rootLayer.transform)
             :GetComponent(typeof(WebPanelMgr))
           function view() return panel.transform:GetChild(0):GetComponent(typeof(WebView)) end)");
  }

  void Serve(std::string_view name, std::string_view page) { Files::Write(site / name, AsBytes(page)); }
  void SetUrl(const std::string& url) { Lua(fmt::format("panel:SetUrl('{}')", url)); }
  bool AwaitLog(const std::string& text) {
    SCOPED_TRACE(text);
    return StepUntil([&] { return log.Take(text) > 0; });
  }
  // Returns with the button on screen, not merely loaded, so that taps can follow. The button's
  // 200 by 100 units cover 100 by 50 pixels at half scale, hence 5000 red ones.
  void ShowPage() {
    SetUrl(server.Url("/page.html"));
    StepUntil([] { return Picture::OfNextFrame(kFrame).Count(kRed) == 100 * 50; });
  }

  // The folder is declared before the server because members are initialized in that order and the
  // server takes its path.
  TempFolder site;
  Nginx server{site.Path()};
};

TEST_F(WebPanelTest, ShowsAPageInItsRectangleShortlyAfterItHasLoaded) {
  Serve("a ü 100%.html", kPage);
  // The second address replaces the first while that may still be loading; being replaced must not
  // count as a page error.
  SetUrl(server.Url("/page.html"));
  SetUrl(server.Url("/a ü 100%.html"));
  AwaitLog("OnPageFinished statusCode:statusCode:200,url" + server.Url("/a%20%C3%BC%20100%25.html"));
  EXPECT_EQ(log.Take("OnPageStarted:" + server.Url("/a%20%C3%BC%20100%25.html")), 1);
  EXPECT_EQ(log.Take("OnPageErrorReceived"), 0);
  // A finished page stays hidden at first. Six steps later the view reports itself shown, though
  // its picture may take further frames, hence the waiting below.
  EXPECT_EQ(Eval("panel.transform.childCount, view().isShown"), "1 false");
  EXPECT_EQ(Picture::OfNextFrame().Count(kGreen), 0);
  Step(6);
  EXPECT_EQ(Eval("view().isShown"), "true");

  StepUntil([] { return Picture::OfNextFrame().BoundsOf(kGreen) == Rect{100, 50, 300, 200}; });
  // Rectangles count y from the bottom: the panel spans 50 to 250, so a button 50 high at its top
  // starts at 200. After the resize to 400 by 250 pixels the top is at 300 and the button starts
  // at 250.
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf(kRed), (Rect{100, 200, 100, 50}));

  Lua("panel.transform.sizeDelta = Vector2.New(800, 500)");
  StepUntil([] { return Picture::OfNextFrame().BoundsOf(kRed) == Rect{100, 250, 100, 50}; });
}

TEST_F(WebPanelTest, TapsKeysAndDragsReachThePage) {
  ShowPage();
  Finger().Tap({150, 225});
  AwaitLog("OnMessageReceived:zarn://clicked");

  // Input must still reach the page after the view was hidden and shown again.
  Lua("view():Hide() view():Show()");
  // The page takes a tap in two steps, and keys would overtake the second.
  Lua("view().onMessageReceived = function(message) note(message) end");
  Finger().Tap({150, 175});
  StepUntil([&] { return Notes() == "zarn://focused"; });
  // Backspace removes the exclamation mark and Return commits the field, which fires onchange with
  // "Hé"; é arrives percent-encoded as its UTF-8 bytes C3 A9.
  Finger().Type("Hé!").Hit(Key::Backspace).Hit(Key::Return);
  StepUntil([&] { return Notes() == "zarn://typed/H%C3%A9"; });

  // The finger moves up by 140 pixels, which scrolls the page down. The wheel then brings it back
  // to 0, where the page says "top".
  Finger().Drag({300, 80}, {300, 220});
  StepUntil([&] { return Notes() == "zarn://scrolled"; });
  Finger().Scroll({300, 80}, {0, 30});
  StepUntil([&] { return Notes() == "zarn://top"; });

  Finger().Hit(Key::Escape).Hold(2);
  EXPECT_EQ(log.Take("OnKeyCodeReceived keycode:4"), 1);
  EXPECT_EQ(Eval("view().isShown"), "true");
}

TEST_F(WebPanelTest, APageThatFailsToLoadIsNotShown) {
  ScriptedServer broken;
  broken.Reply("200 OK", {"Content-Type: application/zip", "Content-Length: 2"}, "PK");
  Lua("panel:AddSslExceptionDomain('127.0.0.1')");
  // In turn: a port where nobody listens, a certificate that is refused despite the exception
  // added above, a local file, and a content type that is no page. The steps after each error
  // leave time for a wrong late showing.
  for (const std::string& url : {fmt::format("http://127.0.0.1:{}/", FreePort()), server.SecureUrl("/page.html"),
                                 "file://" + site / "page.html", broken.Url()}) {
    SCOPED_TRACE(url);
    SetUrl(url);
    AwaitLog("OnPageErrorReceived:errorCode:");
    Step(20);
    EXPECT_EQ(log.Take("OnPageFinished"), 0);
    EXPECT_EQ(Eval("view().isShown"), "false");
  }
  ShowPage();
}

TEST_F(WebPanelTest, APageThatBreaksOffIsNotShownInPlaceOfTheOneBefore) {
  // With time stopped the first page finishes but is not shown yet, so its showing is still
  // pending when the next load fails.
  Lua("Engine.Time.timeScale = 0");
  SetUrl(server.Url("/page.html"));
  AwaitLog("OnPageFinished");

  ScriptedServer broken;
  // The header promises 99999 bytes and only 5001 follow, so the load fails after part of the page
  // has arrived.
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 99999\r\n\r\n";
  broken.ReplyRaw({head + std::string(5000, 'x'), "x"});
  SetUrl(broken.Url());
  AwaitLog("OnPageErrorReceived");
  Lua("Engine.Time.timeScale = 1");
  Step(20);
  EXPECT_EQ(Eval("view().isShown"), "false");
  ShowPage();
}

TEST_F(WebPanelTest, NeitherAPasswordRequestNorAnEndlessScriptHoldsUpTheView) {
  ScriptedServer locked;
  // The 401 answer has a body whose script makes a blocking call and then loops for ever. The
  // second request proves that the script ran, and a further page must still load and show.
  locked.Reply("401 Unauthorized", {"WWW-Authenticate: Basic realm=isles", "Content-Type: text/html"},
               R"(<script>onload = () => setTimeout(() => {
                    const call = new XMLHttpRequest; call.open('GET', '/stuck', false); call.send(); for (;;);
                  })</script>)");
  locked.Reply("200 OK", {"Content-Length: 0"});
  SetUrl(locked.Url());
  AwaitLog("statusCode:401");
  StepUntil([&] { return locked.Requests().size() == 2; });
  ShowPage();
}

TEST_F(WebPanelTest, OnlyATrustedDomainGetsDevicePermissions) {
  // An error other than PERMISSION_DENIED counts as granted, because with the system bus disabled
  // a permitted request may still find no position.
  Serve("where.html", R"(<script>
    const say = denied => location = denied ? 'zarn://denied' : 'zarn://granted';
    onload = () => navigator.geolocation.getCurrentPosition(() => say(false), e => say(e.code == e.PERMISSION_DENIED));
    </script>)");
  Lua("panel:AddPermissionTrustDomain('127.0.0.1')");
  EXPECT_EQ(Eval("panel.transform.childCount"), "1");
  SetUrl(server.Url("/where.html"));
  AwaitLog("zarn://granted");

  Lua("panel:RemovePermissionTrustDomain('127.0.0.1'); panel:AddPermissionTrustDomain('localhost')");
  SetUrl(server.Url("/where.html?again"));
  AwaitLog("zarn://denied");
}

TEST_F(WebPanelTest, OnlyThePagesOwnFrameSendsMessages) {
  // A frame of another origin tries its own address and the page's.
  TempFolder foreignSite;
  foreignSite.Write("frame.html",
                    "<script>location.href = 'zarn://open/Shop'; top.location = 'zarn://top/Shop'</script>");
  const Nginx foreign(foreignSite.Path());
  // The other server has its own port and thus another origin. The page waits 500 ms before its
  // own message, which gives the frames time to try theirs first.
  Serve("framed.html", fmt::format(R"html(<iframe name="f" src="{}"></iframe><iframe src="{}"></iframe>
    <script>setTimeout(() => location = 'zarn://page', 500)</script>)html",
                                   foreign.Url("/frame.html"), foreign.Url("/frame.html")));
  SetUrl(server.Url("/framed.html"));
  AwaitLog("OnMessageReceived:zarn://page");
  EXPECT_EQ(log.Take("/Shop"), 0);
  // The page's message neither starts nor fails a load of its own.
  Step(10);
  EXPECT_EQ(log.Take("OnPageStarted"), 1);
  EXPECT_EQ(log.Take("OnPageErrorReceived"), 0);
  EXPECT_EQ(log.Take("OnPageFinished"), 1);
}

TEST_F(WebPanelTest, APageCanCloseItsViewAndAPanelCanGoWhileItLoads) {
  Serve("close.html", "<script>onload = () => setTimeout(close, 50)</script>");
  // Stopped time keeps the showing of the closed page pending until the next view is loading.
  Lua("Engine.Time.timeScale = 0");
  SetUrl(server.Url("/close.html"));
  StepUntil("panel.transform.childCount == 0");

  // The closed page was still to be shown, which must not pass to the next view.
  ScriptedServer stalling;
  // No reply is scripted, so this load starts without finishing. The panel is then destroyed in
  // the middle of it, and a new panel must still work.
  SetUrl(stalling.Url());
  AwaitLog("OnPageStarted:" + stalling.Url());
  Lua("Engine.Time.timeScale = 1");
  Step(20);
  EXPECT_EQ(Eval("view().isShown"), "false");
  Lua("Engine.Object.DestroyImmediate(panel.sceneObject)");
  AddPanel();
  ShowPage();
}

}  // namespace
