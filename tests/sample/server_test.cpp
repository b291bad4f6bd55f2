/*
 * Runs the sample's server as a child process and judges it from outside: by what curl receives,
 * or by the exit status and message when it cannot start. Where a server has to run, it is given
 * port 0 and prints the port it got, which the test must read before it can go on. The refusals
 * pair a command with its status and a part of its message.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/base/text.h"
#include "rig/background_program.h"
#include "rig/programs.h"
#include "rig/temp_folder.h"

TEST(SampleServerTest, ServesItsFolderAndNothingElse) {
  const TempFolder folder;
  // The secret lies beside the served folder, so a path that climbed one level out of web would
  // find it.
  folder.Write("secret", "secret");
  folder.Write("web/a b.txt", "0123456789");
  folder.Write("web/index.html", "<p>");
  BackgroundProgram server({ProgramPath("zarn-sample-server"), "--http-port", "0", "--root", folder / "web"});
  const std::string port = ReplaceAll(server.ReadLine(), "http-port ", "");

  // Path, extra curl flags, and the expected body followed by status, type and range. The file has
  // ten bytes, so "-r 4-" gives bytes 4 to 9, "-r 8-99" is cut to 8 to 9, and "-r -3" gives the
  // last three. A start at 10 is past the end and gives 416. Headers that are absent leave their
  // separating spaces.
  const std::array<std::string, 3> cases[] = {
      {"/a%20b.txt?x", "", "0123456789 200 text/plain; charset=utf-8 "},
      {"/", "", "<p> 200 text/html; charset=utf-8 "},
      {"/a%20b.txt", "-r 4-", "456789 206 text/plain; charset=utf-8 bytes 4-9/10"},
      {"/a%20b.txt", "-r 8-99", "89 206 text/plain; charset=utf-8 bytes 8-9/10"},
      {"/a%20b.txt", "-r -3", "789 206 text/plain; charset=utf-8 bytes 7-9/10"},
      {"/a%20b.txt", "-r 10-", " 416  bytes */10"},
      {"/a%20b.txt", "-X PUT", " 405  "},
      {"/../secret", "", " 404  "},
      {"/%2e%2e/secret", "", " 404  "}};
  for (const auto& [path, flags, expected] : cases) {
    // Without --path-as-is curl would itself resolve "/../" before sending, and the server would
    // never see it. The proxy is ruled out because the address is local.
    const std::string command =
        "curl -s --noproxy '*' --path-as-is -w ' %{http_code} %{content_type} %header{content-range}' ";
    EXPECT_EQ(RunCommand(command + flags + " 'http://127.0.0.1:" + port + path + "'").output, expected) << path;
  }
}

TEST(SampleServerTest, APortThatIsTakenIsNamed) {
  const TempFolder folder;
  BackgroundProgram first({ProgramPath("zarn-sample-server"), "--http-port", "0", "--rpc-port", "0"});
  // The lines are read in the order the server prints them, HTTP before RPC.
  const std::string http = ReplaceAll(first.ReadLine(), "http-port ", "");
  const std::string rpc = ReplaceAll(first.ReadLine(), "rpc-port ", "");
  // Each port is tried with the option that took it. The first server lives to the end of the test
  // and so keeps both ports busy.
  const std::pair<std::string, std::string> taken[] = {{"--http-port", http}, {"--rpc-port", rpc}};
  for (const auto& [option, port] : taken) {
    const auto result =
        RunCommand(fmt::format("{} {} {} --root {}", ProgramPath("zarn-sample-server"), option, port, folder.Path()));
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, testing::HasSubstr(fmt::format(
                                   "cannot listen on port {} of {}: bind: Address already in use", port, option)));
  }
}

TEST(SampleServerTest, WhatIsMissingOrRefusedIsNamed) {
  const TempFolder folder;
  const std::string server = ProgramPath("zarn-sample-server");
  // A command line that asks for nothing ends with 2, a port that cannot be had with 1.
  std::vector<std::tuple<std::string, int, std::string>> cases = {
      {server + " --root " + folder.Path(), 2,
       "there is nothing to serve: give --http-port PORT to serve " + folder.Path() +
           " over HTTP, --rpc-port PORT to run the game server, or both (a port of 0 picks a free one)"}};
  // A port that only root may take, where the tests can be another user and the system keeps that port.
  std::string whyNot;
  const std::optional<KeptOutUser> user = KeptOutUser::Find(whyNot);
  // Stays 0 when the system has no such file, which leaves the port 80 cases out. So does a limit
  // of 80 or less, since an ordinary user could then take the port.
  int lowest = 0;
  std::ifstream("/proc/sys/net/ipv4/ip_unprivileged_port_start") >> lowest;
  if (user && lowest > 80) {
    for (const std::string option : {"--http-port", "--rpc-port"}) {
      cases.emplace_back(fmt::format("{} {} {} 80", user->prefix, server, option), 1,
                         fmt::format("cannot listen on port 80 of {0}: bind: Permission denied. Only root may take a "
                                     "port below 1024: give {0} one from 1024 up, or 0 for a free one",
                                     option));
    }
  }
  for (const auto& [command, status, says] : cases) {
    const auto result = RunCommand(command);
    EXPECT_EQ(result.status, status) << command;
    EXPECT_THAT(result.output, testing::HasSubstr(says));
  }
}
