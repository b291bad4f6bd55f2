// The web view on machines where the sandbox of its pages cannot start, and where it starts as a signal comes.

#include <csignal>
#include <set>
#include <sstream>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "rig/background_program.h"
#include "rig/host_test.h"
#include "rig/programs.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs its command in a root of its own, as a user of a machine: not a container's, with none of the files by which
/// one is told, and not a plain chroot's, where no user namespace can be made. With "on" the sandbox of web pages can
/// start there; with "off" the command can make no user namespace; with "hangs" the sandbox tool never ends, and
/// writes its number to hung.pid. Ends with 99 where the root cannot be made. The tools that only root needs are
/// outside a user's PATH.
constexpr std::string_view kOwnRoot = R"sh(
  PATH=$PATH:/usr/sbin:/sbin
  unshare --user --map-root-user --mount true 2>/dev/null || exit 99
  exec unshare --user --map-root-user --mount sh -ec '
    sandbox=$1 folder=$2; shift 2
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
    if [ "$sandbox" = hangs ]; then
      printf "#!/bin/sh\necho \$\$ >%s/hung.pid\nexec sleep 600\n" "$folder" >hangs.sh
      chmod +x hangs.sh
      mount --bind hangs.sh /usr/bin/bwrap
    fi
    [ "$sandbox" != off ] || echo 1 >/proc/sys/user/max_user_namespaces
    exec unshare --user --map-user=1000 --map-group=1000 "$@"' sh "$@"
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
    // As a user of the machine, with a home and a PATH of a user's, whoever runs the tests.
    std::string whyNot;
    if (const std::optional<KeptOutUser> user = KeptOutUser::Find(whyNot)) {
      user->Own(folder.Path());
      std::istringstream words(user->prefix);
      for (std::string word; words >> word;) m_asUser.push_back(word);
    }
    m_asUser.insert(m_asUser.end(), {"env", "HOME=" + folder.Path(), "PATH=/usr/local/bin:/usr/bin:/bin"});
  }

  /// The host's command in its own root, with the sandbox "on", "off" or one that "hangs".
  std::vector<std::string> InOwnRoot(const std::string& sandbox, const std::vector<std::string>& arguments) {
    std::vector<std::string> command = m_asUser;
    command.insert(command.end(), {"sh", folder / "own_root.sh", sandbox, folder.Path()});
    command.insert(command.end(),
                   {ProgramPath("zarn-host"), options.packagePath, "--headless", "--data", options.dataFolder});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
  }

 private:
  std::vector<std::string> m_asUser;
};

TEST_F(WebViewTest, WhereThePagesSandboxCannotStartEachLoadFailsAtOnceNamingWhy) {
  // A sandbox tool that hangs is given up on in time, and ended.
  for (const auto& [sandbox, cause] :
       {std::pair{"off", "bwrap: "}, {"hangs", "/usr/bin/bwrap did not end within 5 s"}}) {
    SCOPED_TRACE(sandbox);
    std::string command = "timeout -s KILL 60";
    for (const std::string& word : InOwnRoot(sandbox, {"--frames", "3"})) command += " '" + word + "'";
    const auto result = RunCommand(command);
    if (result.status == 99) GTEST_SKIP() << "this machine cannot make a root of its own";
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string why =
        "web pages cannot be shown, since their process cannot start in its sandbox, which needs "
        "unprivileged user namespaces: " +
        std::string(cause);
    EXPECT_THAT(result.output, HasSubstr("Warning: WebView: " + why));
    EXPECT_THAT(result.output, HasSubstr("loaded\tfalse\t" + why));
    EXPECT_THAT(result.output, HasSubstr("again\tfalse\t" + why));
    EXPECT_EQ(result.output.find("Warning: WebView:"), result.output.rfind("Warning: WebView:")) << "said once";
    EXPECT_THAT(result.output, HasSubstr("quit"));
    if (Files::IsFile(folder / "hung.pid")) {
      EXPECT_FALSE(Files::IsFolder(fmt::format("/proc/{}", Trim(Files::ReadText(folder / "hung.pid")))));
    }
  }
}

/// Whether it has started `count` sandbox tools so far.
bool HasStartedTools(const BackgroundProgram& host, std::set<std::string>& tools, std::size_t count) {
  for (const std::string& process : host.Others()) {
    if (process.ends_with("(bwrap)")) tools.insert(process);
  }
  return tools.size() >= count;
}

TEST_F(WebViewTest, ASignalAtAnyMomentOfThePagesStartEndsTheRunOnceAndLeavesNothingRunning) {
  if (RunCommand("unshare --user --map-root-user --mount true").status != 0)
    GTEST_SKIP() << "this machine cannot make a root of its own";
  // A Ctrl-C reaches the terminal's whole group, the sandbox tools too. The first two tools are the host's check, the
  // others hold the pages' processes; they start in the second after "loading".
  struct Case {
    bool toGroup;
    int milliseconds;
    std::size_t tools;
  };
  for (const Case& signal : {Case{false, 0, 0}, Case{false, 100, 0}, Case{false, 300, 0}, Case{false, 1000, 0},
                             Case{true, 0, 1}, Case{true, 0, 2}, Case{true, 0, 3}, Case{true, 0, 4}, Case{true, 0, 5},
                             Case{true, 0, 6}, Case{true, 0, 0}, Case{true, 300, 0}, Case{true, 1000, 0}}) {
    SCOPED_TRACE(fmt::format("to the {} {} ms after the sandbox tool number {}", signal.toGroup ? "group" : "host",
                             signal.milliseconds, signal.tools));
    BackgroundProgram host(InOwnRoot("on", {}), folder / "errors.txt", BackgroundProgram::Session::Own);
    ASSERT_TRUE(host.SkipPast("loading"));
    std::set<std::string> tools;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!HasStartedTools(host, tools, signal.tools) && std::chrono::steady_clock::now() < end) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(signal.milliseconds));
    signal.toGroup ? host.SignalGroup(SIGINT) : host.Signal(SIGINT);
    const std::optional<int> status = host.Wait(std::chrono::seconds(30));
    EXPECT_EQ(status, 0) << "a second signal would be needed";
    EXPECT_THAT(host.Others(), testing::IsEmpty());
    // What is left would hold the output open.
    host.SignalGroup(SIGKILL);
    EXPECT_TRUE(host.SkipPast("quit"));
    EXPECT_FALSE(host.SkipPast("quit")) << "once";
    // Nothing reads pages aloud, and no bus of the desktop's is asked for that.
    EXPECT_THAT(Files::ReadText(folder / "errors.txt"), Not(testing::ContainsRegex("a11y|accessibility")));
  }
}

}  // namespace
