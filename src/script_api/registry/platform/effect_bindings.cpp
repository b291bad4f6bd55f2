/*
 * Exposes the bloom effect and the captured blur image to scripts. Both are driven mainly by plain
 * settings, and the blur image adds explicit capture and release calls with two callbacks around
 * them.
 */
#include "platform/packages/image_effects/bloom.h"
#include "platform/packages/image_effects/captured_blur_image.h"
#include "script_api/registry/wraps.h"

using ImageEffects::Bloom;
using UIEffects::CapturedBlurImage;

void PlatformBindings::BindImageEffects(State& state) {
  // Only values are registered, so a script tunes bloom but has no method here to run it.
  state.Class<Bloom>()
      .Variable<&Bloom::threshold>("threshold")
      .Variable<&Bloom::softKnee>("softKnee")
      .Variable<&Bloom::radius>("radius")
      .Variable<&Bloom::intensity>("intensity")
      .Variable<&Bloom::highQuality>("highQuality")
      .Variable<&Bloom::antiFlicker>("antiFlicker");
}

void PlatformBindings::BindUIEffects(State& state) {
  // Capture and Release are separate calls, so a script that captures by hand also decides when to
  // release. The two delegate kinds match the OnBeginCapture and OnEndUpdateRT fields.
  state.Class<CapturedBlurImage>()
      .Method<&CapturedBlurImage::Capture>("Capture")
      .Method<&CapturedBlurImage::Release>("Release")
      .Variable<&CapturedBlurImage::effectColor>("effectColor")
      .Variable<&CapturedBlurImage::blurRadius>("blurRadius")
      .Variable<&CapturedBlurImage::captureOnEnable>("captureOnEnable")
      .Variable<&CapturedBlurImage::fitToScreen>("fitToScreen")
      .Variable<&CapturedBlurImage::immediateCapturing>("immediateCapturing")
      .Variable<&CapturedBlurImage::OnBeginCapture>("OnBeginCapture")
      .Variable<&CapturedBlurImage::OnEndUpdateRT>("OnEndUpdateRT")
      .Kind<CapturedBlurImage::OnBeginCaptureDelegate>()
      .Kind<CapturedBlurImage::OnEndUpdateRTDelegate>();
}
