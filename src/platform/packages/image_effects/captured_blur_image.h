#pragma once

#include "platform/engine/render/render_texture.h"
#include "platform/engine/widgets/raw_image.h"
#include "platform/packages/tween/motion.h"

namespace UIEffects {

/// Shows a blurred and tinted copy of the screen, typically behind a pop-up. Without a copy it shows nothing.
class CapturedBlurImage : public Engine::RawImage {
  OBJECT(Engine::RawImage, "UIEffects.CapturedBlurImage");

  using OnBeginCaptureDelegate = Callback<void(), "UIEffects.CapturedBlurImage.OnBeginCaptureDelegate">;
  using OnEndUpdateRTDelegate = Callback<void(), "UIEffects.CapturedBlurImage.OnEndUpdateRTDelegate">;

  static void Describe(Engine::Fields<CapturedBlurImage>& fields);

  /// Drops the former copy and begins at the end of this frame. An immediate capture copies that frame; any other
  /// copies the next, and then fades from white to the effect colour.
  void Capture();
  /// Drops the copy, and calls off a capture that is under way.
  void Release();

  Color effectColor;
  /// About how far a point is smeared, in pixels of the screen.
  float blurRadius = 16;
  bool captureOnEnable = false;
  /// Whether a capture gives the image the size and the place of its root canvas.
  bool fitToScreen = true;
  bool immediateCapturing = false;

  /// Before the screen is copied: the moment to hide what the copy should not show.
  OnBeginCaptureDelegate OnBeginCapture;
  /// When the copy of a capture that is not immediate is shown, as its fade begins.
  OnEndUpdateRTDelegate OnEndUpdateRT;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PopulateMesh(Engine::VertexStream& mesh) override;

  Engine::Routine RunCapture();
  void CoverRootCanvas();
  void ShowCopy(Color tint);

  Ref<Engine::RoutineRun> m_capture;
  Ref<Tween::Motion> m_fade;
  Ref<Engine::Material> m_blur;
};

}  // namespace UIEffects
