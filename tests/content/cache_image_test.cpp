/*
 * Runs the script class Zarn.CacheImage against a scripted web server. The Lua callback notes what
 * it is given and sets done, which Download waits for. A picture that arrived is kept as
 * data/face.png, and that copy is delivered when a later download fails or no address is given.
 */
#include "platform/base/base64.h"
#include "platform/base/files.h"
#include "platform/engine/device/network.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/scene/service.h"
#include "rig/host_test.h"
#include "rig/web_servers.h"

namespace {

class CacheImageTest : public HostTest {
 protected:
  CacheImageTest() {
    Lua(R"(owner = Engine.SceneObject.New("owner")
           cache = Zarn.CacheImage.Cache(owner.transform, function(...) note(...) done = true end))");
    Engine::Service<Engine::Network>().query = [] { return Engine::NetworkReachability::ViaLocalAreaNetwork; };
  }

  // done is reset first, or the wait would end at once on the previous download's result.
  void Begin(const std::string& url) { Lua(fmt::format("done = false cache:DownLoad('{}', 'face')", url)); }

  std::string Download(const std::string& url) {
    Begin(url);
    StepUntil("done");
    return Notes();
  }

  void ServeTwoFailures() {
    server.Reply("404 Not Found", {});
    server.Reply("200 OK", {}, "<html>no image</html>");
  }

  ScriptedServer server;
  const std::string cached = folder / "data/face.png";
};

TEST_F(CacheImageTest, DeliversTheDownloadAndLaterTheCopy) {
  const Bytes png = Engine::EncodePng(Engine::Bitmap::Filled(3, 2, {1, 2, 3, 4}));
  // Tells the two sources apart: the first delivery passes on the served bytes with this tail, the
  // kept copy comes without it.
  const std::string served = std::string(AsText(png)) + "bytes that re-encoding drops";
  server.Reply("200 OK", {}, served);
  EXPECT_EQ(Download(server.Url()), Base64::Encode(AsBytes(served)) + " 3 2");

  ServeTwoFailures();
  for (const std::string& url : {server.Url(), server.Url(), std::string()})
    EXPECT_EQ(Download(url), Base64::Encode(png) + " 3 2");
  EXPECT_EQ(log.Take("Failed to load image: " + server.Url()), 2);
}

TEST_F(CacheImageTest, FailuresWithoutACopyLeaveNothing) {
  ServeTwoFailures();
  for (int i = 0; i < 2; ++i) {
    Begin(server.Url());
    // A failure without a copy calls no callback, so the log is what can be waited for.
    StepUntil([&] { return log.Take("Failed to load image") == 1; });
  }
  Step(2);
  EXPECT_EQ(Notes(), "");
  EXPECT_FALSE(Files::IsFile(cached));
  EXPECT_THAT(LuaError("cache:DownLoad('', '../face')"), testing::HasSubstr("no plain file name"));

  Begin(server.Url());
  Lua("Engine.Object.Destroy(owner)");
  Step(2);
}

}  // namespace
