#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <system_error>

#include "file_session.h"
#include "rpc_server.h"

namespace {

/// One line per service, such as "http-port 8080", for whoever started the server to read.
void Announce(std::string_view service, std::uint16_t port) {
  fmt::print("{}-port {}\n", service, port);
  std::fflush(stdout);
}

/// Starts a service, and names its port in a failure, with what to do about the usual ones: another program has that
/// port, or it is one that only root may take.
template <class Start>
auto OnPort(std::string_view option, std::uint16_t port, Start&& start) {
  try {
    return start();
  } catch (const std::system_error& failure) {
    std::string advice;
    if (failure.code() == asio::error::address_in_use) {
      advice = fmt::format(". Stop the program that has it, or give {} another port, or 0 for a free one", option);
    } else if (failure.code() == asio::error::access_denied) {
      advice =
          fmt::format(". Only root may take a port below 1024: give {} one from 1024 up, or 0 for a free one", option);
    }
    throw std::runtime_error(fmt::format("cannot listen on port {} of {}: {}{}", port, option, failure.what(), advice));
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App arguments("Serves the sample game on loopback. A port of 0 picks a free one; the ports are printed.");
  std::optional<std::uint16_t> httpPort;
  std::optional<std::uint16_t> rpcPort;
  std::string root = ".";
  std::string aesKey;
  arguments.add_option("--http-port", httpPort, "Serves the folder over HTTP on this port");
  arguments.add_option("--root", root, "The folder to serve")->check(CLI::ExistingDirectory);
  CLI::Option* rpc = arguments.add_option("--rpc-port", rpcPort, "Runs the game server on this port");
  arguments.add_option("--aes-key", aesKey, "The key of encrypted requests")
      ->needs(rpc)
      ->check([](const std::string& key) {
        return key.size() == 16 || key.size() == 24 || key.size() == 32 ? "" : "a key has 16, 24 or 32 bytes";
      });
  try {
    arguments.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return arguments.exit(error) == 0 ? 0 : 2;
  }
  if (!httpPort && !rpcPort) {
    fmt::print(stderr,
               "zarn-sample-server: there is nothing to serve: give --http-port PORT to serve {} over HTTP, "
               "--rpc-port PORT to run the game server, or both (a port of 0 picks a free one)\n",
               root);
    return 2;
  }

  try {
    asio::io_context context;
    if (httpPort) {
      Announce("http", OnPort("--http-port", *httpPort, [&] {
                 return Listen(context, *httpPort, [root](auto socket) { return ServeFiles(std::move(socket), root); });
               }));
    }
    std::optional<Sample::RpcServer> gameServer;
    if (rpcPort)
      Announce("rpc", OnPort("--rpc-port", *rpcPort, [&] { return gameServer.emplace(*rpcPort, aesKey).Port(); }));
    // The game server has a thread of its own, which this one must outlast.
    auto waiting = asio::make_work_guard(context);
    if (!gameServer) waiting.reset();
    context.run();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zarn-sample-server: {}\n", failure.what());
    return 1;
  }
}
