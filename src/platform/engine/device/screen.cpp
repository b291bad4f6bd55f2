/*
 * Keeps the screen's size and the game's wishes in one service, apart from the window, so both can
 * be read and set without a display. Only pictures go through `Display`.
 */
#include "platform/engine/device/screen.h"

#include "platform/base/files.h"
#include "platform/engine/device/display.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/scene/application.h"

namespace Engine {
namespace {

// The size starts from the application's options, read when this service is created.
struct ScreenState {
  int width = Application::Get().Options().width;
  int height = Application::Get().Options().height;
  Screen::Settings settings;
};

}  // namespace

int Screen::Width() { return Service<ScreenState>().width; }
int Screen::Height() { return Service<ScreenState>().height; }

void Screen::SetSize(int width, int height) {
  // Runs before either number is stored, so a size that fails the check leaves the old one in
  // place.
  Bitmap::CheckSize(width, height);
  Service<ScreenState>().width = width;
  Service<ScreenState>().height = height;
}

Screen::Settings& Screen::GetSettings() { return Service<ScreenState>().settings; }

Bitmap Screen::Capture() { return Service<Display>().Frame().Pixels(); }

void Screen::SaveScreenshot(const std::string& path) { Files::Write(path, EncodePng(Capture())); }

}  // namespace Engine
