/*
 * Exposes the GIF image and its aspect controller to scripts. Loads come in two styles, one that
 * just starts and one that hands back a routine, and both exist for URLs and asset bundles. Small
 * adapters supply the defaults for arguments that a script leaves out, since C++ default arguments
 * are lost through member pointers.
 */
#include "presentation/gif/flicka_image.h"
#include "script_api/registry/wraps.h"

using Bridge::Opt;

namespace {

// Runs the chosen loader and drops whatever it returns. Playback starts by default: a missing
// autoPlay is passed on as true.
template <auto Load>
void StartLoad(FlickaImage& self, std::string path, Opt<bool> autoPlay) {
  (self.*Load)(std::move(path), autoPlay.value_or(true));
}

template <auto Load>
Ref<Engine::RoutineRun> MakeLoad(FlickaImage& self, std::string path, Opt<bool> autoPlay) {
  // The loader's result goes into a new RoutineRun that the script receives, which gives the
  // caller a handle that StartLoad does not.
  return New<Engine::RoutineRun>((self.*Load)(std::move(path), autoPlay.value_or(true)));
}

// A side that is left out is passed as -1, so a call with a width of 320 alone becomes (320, -1).
void FixAspectRatio(FlickaImageAspectController& self, Opt<int> width, Opt<int> height) {
  self.FixAspectRatio(width.value_or(-1), height.value_or(-1));
}

}  // namespace

void FlickaImageWrap::Register(State& state) {
  state.Class<FlickaImage>()
      .Method<&StartLoad<&FlickaImage::SetGifFromUrl>>("SetGifFromUrl")
      .Method<&StartLoad<&FlickaImage::SetGifFromAssetbundle>>("SetGifFromAssetbundle")
      .Method<&MakeLoad<&FlickaImage::SetGifFromAssetbundleCoroutine>>("SetGifFromAssetbundleCoroutine")
      .Method<&MakeLoad<&FlickaImage::SetGifFromUrlCoroutine>>("SetGifFromUrlCoroutine")
      .Method<&FlickaImage::Clear>("Clear")
      .Method<&FlickaImage::Play>("Play")
      .Method<&FlickaImage::Stop>("Stop")
      .Method<&FlickaImage::Pause>("Pause")
      .Method<&FlickaImage::Resume>("Resume")
      .Variable<&FlickaImage::m_loadOnStartBundlePath>("m_loadOnStartBundlePath")
      .Variable<&FlickaImage::NowState>("nowState")
      .Variable<&FlickaImage::LoopCount>("loopCount")
      .Variable<&FlickaImage::Width>("width")
      .Variable<&FlickaImage::Height>("height");
}

void FlickaImageAspectControllerWrap::Register(State& state) {
  state.Class<FlickaImageAspectController>()
      .Method<&FixAspectRatio>("FixAspectRatio")
      .Variable<&FlickaImageAspectController::m_originalWidth>("m_originalWidth")
      .Variable<&FlickaImageAspectController::m_originalHeight>("m_originalHeight")
      .Variable<&FlickaImageAspectController::m_fixOnUpdate>("m_fixOnUpdate")
      .Variable<&FlickaImageAspectController::GetRectTransform>("rectTransform");
}
