// The web view on machines where the sandbox of its pages cannot start, and where it starts as a signal comes.

#include <csignal>
#include <thread>

#include "rig/background_program.h"
#include "rig/host_test.h"
#include "rig/programs.h"

namespace {

using testing::HasSubstr;

/// Runs its command in a root of its own, as a plain chroot is, with none of the files by which a container is told.
/// Without privileges there, the command can make no user namespace. Ends with 99 where the root cannot be made.
constexpr std::string_view kOwnRoot = R"sh(
  unshare --user --map-root-user --mount true 2>/dev/null || exit 99
  exec unshare --user --map-root-user --mount sh -ec '
    privileged=$1 folder=$2; shift 2
    root=$folder/root
    mkdir -p "$root"
    mount -t tmpfs none "$root"
    for entry in /*; do
      if [ -L "$entry" ]; then cp -P "$entry" "$root$entry"
      elif [ -d "$entry" ]; then mkdir "$root$entry"; mount --rbind "$entry" "$root$entry"
      fi
    done
    mkdir "$root/.old"
    cd "$root"
    pivot_root . .old
    umount -l /.old
    cd "$folder"
    [ "$privileged" = yes ] && exec "$@"
    echo 1 >/proc/sys/user/max_user_namespaces
    exec unshare --user "$@"' sh "$@"
)sh";

class WebViewTest : public HostTest {
 protected:
  WebViewTest() {
    Write("assets/Lua/App/Main.lua", R"(function Main()
      local view = Engine.SceneObject.New("Page"):AddComponent(typeof(WebView))
      view.onPageErrorReceived = function(_, text) print("page error", text) end
      print("loading")
      print("loaded", pcall(view.Load, view, "http://127.0.0.1:1/"))
      print("again", pcall(view.Load, view, "http://127.0.0.1:1/"))
    end
    function OnApplicationQuit() print("quit") end)");
    Pack();
    folder.Write("own_root.sh", kOwnRoot);
  }

  /// The host's command in its own root, privileged there or not.
  std::vector<std::string> InOwnRoot(bool privileged, const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"sh", folder / "own_root.sh", privileged ? "yes" : "no", folder.Path()};
    command.insert(command.end(),
                   {ProgramPath("zarn-host"), options.packagePath, "--headless", "--data", options.dataFolder});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
  }
};

TEST_F(WebViewTest, WhereThePagesSandboxCannotStartEachLoadFailsAtOnceNamingWhy) {
  std::string command = "timeout -s KILL 60";
  for (const std::string& word : InOwnRoot(false, {"--frames", "3"})) command += " '" + word + "'";
  const auto result = RunCommand(command);
  if (result.status == 99) GTEST_SKIP() << "this machine cannot make a root of its own";
  EXPECT_EQ(result.status, 0) << result.output;
  const std::string why =
      "web pages cannot be shown, since their process cannot start in its sandbox, which needs "
      "unprivileged user namespaces: bwrap: ";
  EXPECT_THAT(result.output, HasSubstr("Warning: WebView: " + why));
  EXPECT_THAT(result.output, HasSubstr("loaded\tfalse\t" + why));
  EXPECT_THAT(result.output, HasSubstr("again\tfalse\t" + why));
  EXPECT_EQ(result.output.find("Warning: WebView:"), result.output.rfind("Warning: WebView:")) << "said once";
  EXPECT_THAT(result.output, HasSubstr("quit"));
}

TEST_F(WebViewTest, ASignalWhileThePagesProcessStartsEndsTheRunAsAnyOtherDoes) {
  if (RunCommand("unshare --user --map-root-user --mount true").status != 0)
    GTEST_SKIP() << "this machine cannot make a root of its own";
  // The page's process starts just after "loading", and takes a second or so.
  for (const int milliseconds : {0, 100, 300, 1000}) {
    SCOPED_TRACE(milliseconds);
    BackgroundProgram host(InOwnRoot(true, {}), folder / "errors.txt");
    ASSERT_TRUE(host.SkipPast("loading"));
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    EXPECT_EQ(host.Stop(SIGINT), 0);
    EXPECT_TRUE(host.SkipPast("quit"));
  }
}

}  // namespace
