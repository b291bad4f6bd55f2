#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>

#include "file_session.h"

namespace {

/// One line per service, such as "http-port 8080", for whoever started the server to read.
void Announce(std::string_view service, std::uint16_t port) {
  fmt::print("{}-port {}\n", service, port);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App arguments("Serves the sample game on loopback. A port of 0 picks a free one; the ports are printed.");
  std::optional<std::uint16_t> httpPort;
  std::string root = ".";
  arguments.add_option("--http-port", httpPort, "Serves the folder over HTTP on this port");
  arguments.add_option("--root", root, "The folder to serve")->check(CLI::ExistingDirectory);
  arguments.require_option(1, 0);
  try {
    arguments.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return arguments.exit(error) == 0 ? 0 : 2;
  }

  try {
    asio::io_context context;
    if (httpPort) {
      Announce("http", Listen(context, *httpPort, [root](auto socket) { return ServeFiles(std::move(socket), root); }));
    }
    context.run();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zarn-sample-server: {}\n", failure.what());
    return 1;
  }
}
