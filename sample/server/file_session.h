#pragma once

#include <string>

#include "listener.h"

/// Answers HTTP requests for the files below `root` until the connection ends.
asio::awaitable<void> ServeFiles(asio::ip::tcp::socket socket, std::string root);
