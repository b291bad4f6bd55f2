/*
 * Registers the video player and the web view with the script state. Both expose playback or
 * display controls as methods and their notifications as assignable callback variables. Handler
 * types are registered as kinds next to the class that uses them.
 */
#include "platform/engine/video/video_player.h"
#include "platform/packages/web_view/web_view.h"
#include "script_api/registry/wraps.h"

using namespace Engine;
using Web::WebView;

void PlatformBindings::BindVideo(State& state) {
  state.Enum<VideoAspectRatio>();
  state.Class<VideoClip>();
  // The player's output settings, such as target camera, texture and aspect ratio, are separate
  // entries, and nothing here ties them together. EventHandler and ErrorEventHandler are
  // registered in the same chain as the onEnd and onError callbacks.
  state.Class<VideoPlayer>()
      .Method<&VideoPlayer::Play>("Play")
      .Method<&VideoPlayer::Pause>("Pause")
      .Method<&VideoPlayer::Stop>("Stop")
      .Variable<&VideoPlayer::IsPlaying>("isPlaying")
      .Variable<&VideoPlayer::Time>("time")
      .Variable<&VideoPlayer::clip>("clip")
      .Variable<&VideoPlayer::url>("url")
      .Variable<&VideoPlayer::isLooping>("isLooping")
      .Variable<&VideoPlayer::volume>("volume")
      .Variable<&VideoPlayer::aspectRatio>("aspectRatio")
      .Variable<&VideoPlayer::targetCamera>("targetCamera")
      .Variable<&VideoPlayer::targetCameraAlpha>("targetCameraAlpha")
      .Variable<&VideoPlayer::targetTexture>("targetTexture")
      .Variable<&VideoPlayer::onEnd>("onEnd")
      .Variable<&VideoPlayer::onError>("onError")
      .Kind<VideoPlayer::EventHandler>()
      .Kind<VideoPlayer::ErrorEventHandler>();
}

// SetLogLevel is bound as a function and takes no web view instance; the other calls are methods
// on one. Six callback variables are exposed but only four handler kinds are registered, so a new
// callback needs a new kind only if its signature differs.
void PlatformBindings::BindWebView(State& state) {
  state.Class<WebView>()
      .Function<&WebView::SetLogLevel>("SetLogLevel")
      .Method<&WebView::Load>("Load")
      .Method<&WebView::CleanCache>("CleanCache")
      .Method<&WebView::Show>("Show")
      .Method<&WebView::Hide>("Hide")
      .Method<&WebView::AddPermissionTrustDomain>("AddPermissionTrustDomain")
      .Method<&WebView::RemovePermissionTrustDomain>("RemovePermissionTrustDomain")
      .Variable<&WebView::IsShown>("isShown")
      .Variable<&WebView::backButtonEnabled>("backButtonEnabled")
      .Variable<&WebView::onPageStarted>("onPageStarted")
      .Variable<&WebView::onPageFinished>("onPageFinished")
      .Variable<&WebView::onPageErrorReceived>("onPageErrorReceived")
      .Variable<&WebView::onMessageReceived>("onMessageReceived")
      .Variable<&WebView::onKeyCodeReceived>("onKeyCodeReceived")
      .Variable<&WebView::onShouldClose>("onShouldClose")
      .Kind<WebView::TextHandler>()
      .Kind<WebView::ResultHandler>()
      .Kind<WebView::KeyHandler>()
      .Kind<WebView::CloseHandler>();
}
