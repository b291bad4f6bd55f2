#pragma once

#include "platform/engine/widgets/raw_image.h"
#include "presentation/gif/flicka.h"
#include "presentation/gif/flicka_image_aspect_controller.h"

/// Loads an animated GIF and plays it on a raw image, in scaled time. A call in the wrong state logs a warning.
class FlickaImage : public Engine::Component {
  OBJECT(Component, "FlickaImage");

  enum class State { None, Loading, Ready, Playing, Pause };

  static void Describe(Engine::Fields<FlickaImage>& fields);

  /// An address that starts with "http", or else a file of the package's assets folder.
  void SetGifFromUrl(std::string url, bool autoPlay);
  /// A text asset. Its bundle is held as by any other load, until the caller unloads it.
  void SetGifFromAssetbundle(std::string assetPath, bool autoPlay);
  /// The same as routines, which any component may run.
  Engine::Routine SetGifFromUrlCoroutine(std::string url, bool autoPlay);
  Engine::Routine SetGifFromAssetbundleCoroutine(std::string assetPath, bool autoPlay);
  /// Ends a load that is under way, and destroys the frames.
  void Clear();

  /// From the first frame.
  void Play();
  /// The frame that is shown stays.
  void Stop();
  void Pause();
  void Resume();

  /// A load whose routine was stopped, as by deactivating the object, counts as failed.
  State NowState() const;
  /// These three are of the last file that was decoded. A loop count of 0 means endless.
  int LoopCount() const { return m_loopCount; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  std::string m_loadOnStartBundlePath;

 private:
  enum class Source { Url, Asset };

  void Start() override;
  void Update() override;
  void OnDestroy() override { Clear(); }

  /// Holds the view, which the routine may outlast.
  static Engine::Routine Load(Ref<FlickaImage> view, Source source, std::string path, bool autoPlay);
  void Accept(const std::vector<Flicka::GifTexture>& frames, int loopCount, int width, int height, bool autoPlay);
  void DestroyFrames();
  void ShowFrame();

  Handle<Engine::RawImage> m_rawImage;
  Handle<FlickaImageAspectController> m_imgAspectCtrl;
  Engine::FilterMode m_filterMode = Engine::FilterMode::Point;
  Engine::WrapMode m_wrapMode = Engine::WrapMode::Clamp;
  bool m_loadOnStart = false;
  /// Templates may carry it; it has no effect.
  std::string m_loadOnStartUrl;
  bool m_rotateOnLoading = false;
  bool m_outputDebugLog = false;

  State m_state = State::None;
  Handle<Engine::RoutineRun> m_load;
  std::vector<Flicka::GifTexture> m_gifTextureList;
  int m_loopCount = 0;
  int m_width = 0;
  int m_height = 0;

  std::size_t m_gifTextureIndex = 0;
  /// When the next frame is due.
  double m_delayTime = 0;
  int m_nowLoopCount = 0;
};

ENUM_NAMES(FlickaImage::State, "FlickaImage.State", None, Loading, Ready, Playing, Pause);
