/*
 * Both ways of loading end in one routine, which marks the view as loading, fetches the bytes, has
 * them decoded and delivers the frames to the view. From then on the view is ready, and the update
 * shows the next frame whenever the present one has had its time. The run of the load is kept
 * beside the state, because a load that fails or is stopped does not reset the state itself.
 */
#include "presentation/gif/flicka_image.h"

#include "content/apk_reader.h"
#include "content/assets_utils.h"
#include "platform/base/log.h"
#include "platform/engine/device/web_download.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

using namespace Engine;

namespace {

constexpr float kSpinDegreesPerSecond = 30;

/// Gives a routine its own run, without waiting.
struct ThisRun : std::suspend_always {
  // Returning false resumes the routine at once; suspending is only the means to reach its
  // promise.
  bool await_suspend(Routine::Frame frame) {
    run = frame.promise().run;
    return false;
  }
  RoutineRun* await_resume() const { return run; }
  RoutineRun* run = nullptr;
};

// Each of these three gives nothing when it has logged why.

std::optional<Bytes> Downloaded(const WebDownload& download) {
  if (download.Error().empty()) return Bytes(download.Data().begin(), download.Data().end());
  Log::Error("File load error.\n{}", download.Error());
  return std::nullopt;
}

std::optional<Bytes> ReadFromPackage(const std::string& path) {
  auto bytes = Zarn::ApkReader::Instance().ReadAll(path);
  if (!bytes) Log::Error("File load error.\nthe package has no file \"{}\"", path);
  return bytes;
}

std::optional<Bytes> ReadAsset(const std::string& path) {
  if (const auto asset = Zarn::AssetsUtils::LoadTextAsset(path)) return asset->Content();
  Log::Error("bundle resource is nothing.");
  return std::nullopt;
}

}  // namespace

STORED_TYPE(FlickaImage);

void FlickaImage::Describe(Fields<FlickaImage>& fields) {
  fields.Add("m_rawImage", &FlickaImage::m_rawImage)
      .Add("m_imgAspectCtrl", &FlickaImage::m_imgAspectCtrl)
      .Add("m_filterMode", &FlickaImage::m_filterMode)
      .Add("m_wrapMode", &FlickaImage::m_wrapMode)
      .Add("m_loadOnStart", &FlickaImage::m_loadOnStart)
      .Add("m_loadOnStartBundlePath", &FlickaImage::m_loadOnStartBundlePath)
      .Add("m_loadOnStartUrl", &FlickaImage::m_loadOnStartUrl)
      .Add("m_rotateOnLoading", &FlickaImage::m_rotateOnLoading)
      .Add("m_outputDebugLog", &FlickaImage::m_outputDebugLog);
}

void FlickaImage::Start() {
  if (!m_rawImage) m_rawImage = GetSceneObject().GetComponent<RawImage>();
  if (m_loadOnStart) SetGifFromAssetbundle(m_loadOnStartBundlePath, true);
}

FlickaImage::State FlickaImage::NowState() const {
  // A failed load leaves the stored state at Loading. Once its run is done or gone this reads as
  // None, and a new load is let in.
  return m_state == State::Loading && (!m_load || m_load->IsDone()) ? State::None : m_state;
}

void FlickaImage::SetGifFromUrl(std::string url, bool autoPlay) {
  StartRoutine(SetGifFromUrlCoroutine(std::move(url), autoPlay));
}

void FlickaImage::SetGifFromAssetbundle(std::string assetPath, bool autoPlay) {
  StartRoutine(SetGifFromAssetbundleCoroutine(std::move(assetPath), autoPlay));
}

Routine FlickaImage::SetGifFromUrlCoroutine(std::string url, bool autoPlay) {
  return Load(this, Source::Url, std::move(url), autoPlay);
}

Routine FlickaImage::SetGifFromAssetbundleCoroutine(std::string assetPath, bool autoPlay) {
  return Load(this, Source::Asset, std::move(assetPath), autoPlay);
}

Routine FlickaImage::Load(Ref<FlickaImage> view, Source source, std::string path, bool autoPlay) {
  if (path.empty()) co_return Log::Error("{} is nothing.", source == Source::Url ? "URL" : "bundle");
  if (view->NowState() == State::Loading) co_return Log::Warning("Already loading.");
  // Run and state are both set before the first real wait, so a second call meanwhile finds the
  // view loading and gives up.
  RoutineRun* const run = co_await ThisRun{};
  view->m_load = run;
  view->m_state = State::Loading;

  std::optional<Bytes> bytes;
  if (source == Source::Asset) {
    bytes = ReadAsset(path);
  } else if (path.starts_with("http")) {
    const WebDownload download(path);
    while (!download.IsDone()) co_await NextFrame{};
    bytes = Downloaded(download);
  } else {
    bytes = ReadFromPackage(path);
  }
  if (!bytes) co_return;

  // The old frames go only when the new bytes are there, so a failed read leaves the shown picture
  // intact.
  view->DestroyFrames();
  const Flicka::OnDecoded accept = [view, autoPlay](const auto& frames, int loopCount, int width, int height) {
    // The reference keeps the view's memory but not the component alive, which may have been
    // destroyed while the decoder waited.
    if (IsAlive(view)) view->Accept(frames, loopCount, width, height, autoPlay);
  };
  // Awaited rather than started apart, so that the recorded run also covers the decoding and
  // stopping it ends both.
  co_await Flicka::GetTextureListCoroutine(std::move(*bytes), accept, view->m_filterMode, view->m_wrapMode,
                                           view->m_outputDebugLog);
}

void FlickaImage::Accept(const std::vector<Flicka::GifTexture>& frames, int loopCount, int width, int height,
                         bool autoPlay) {
  if (frames.empty()) return Log::Error("Gif texture get error.");
  m_gifTextureList = frames;
  m_loopCount = loopCount;
  m_width = width;
  m_height = height;
  m_state = State::Ready;
  if (m_imgAspectCtrl) m_imgAspectCtrl->FixAspectRatio(width, height);
  // Undoes the turning that the update did during the load.
  if (m_rotateOnLoading) GetTransform().SetLocalEulerAngles(Vector3(0));
  // Has to follow the change to Ready, without which playing is refused.
  if (autoPlay) Play();
}

void FlickaImage::Clear() {
  // The load is stopped first, so that it cannot deliver frames after the clearing. The local
  // reference holds the run during the call.
  if (const Ref<RoutineRun> load = m_load.Get()) load->Stop();
  DestroyFrames();
  m_state = State::None;
}

void FlickaImage::DestroyFrames() {
  for (const auto& frame : std::exchange(m_gifTextureList, {})) DestroyImmediate(frame.texture.Get());
}

void FlickaImage::Play() {
  if (m_state != State::Ready) return Log::Warning("State is not READY.");
  if (!m_rawImage || m_gifTextureList.empty()) return Log::Error("Raw Image or GIF Texture is nothing.");
  m_state = State::Playing;
  m_gifTextureIndex = 0;
  m_nowLoopCount = 0;
  ShowFrame();
}

void FlickaImage::Stop() {
  if (m_state != State::Playing && m_state != State::Pause) return Log::Warning("State is not Playing and Pause.");
  // Back to Ready, not None: the frames are kept and can be played again.
  m_state = State::Ready;
}

void FlickaImage::Pause() {
  if (m_state != State::Playing) return Log::Warning("State is not Playing.");
  // The due time is left as it is, so after a long pause the next frame comes with the first
  // update.
  m_state = State::Pause;
}

void FlickaImage::Resume() {
  if (m_state != State::Pause) return Log::Warning("State is not Pause.");
  m_state = State::Playing;
}

void FlickaImage::ShowFrame() {
  // The list is not empty here: playing is refused without frames, and a load leaves the Playing
  // state before it destroys them.
  const Flicka::GifTexture& frame = m_gifTextureList[m_gifTextureIndex];
  m_rawImage->SetTexture(frame.texture);
  // Counted from now and not from the last due time, so a late frame delays those after it instead
  // of having them skipped.
  m_delayTime = Time::Get().time + frame.delaySeconds;
}

void FlickaImage::Update() {
  if (m_rotateOnLoading && NowState() == State::Loading) {
    // At 0.02 seconds a frame this is a turn of 0.6 degrees.
    const Quaternion turn = FromEulerAngles({0, 0, kSpinDegreesPerSecond * Time::Get().deltaTime});
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * turn);
  }

  if (m_state != State::Playing || !m_rawImage || Time::Get().time < m_delayTime) return;
  if (++m_gifTextureIndex >= m_gifTextureList.size()) {
    m_gifTextureIndex = 0;
    // With a loop count of 2, the first wrap counts 1 and shows the first frame again; the second
    // counts 2 and stops, before a frame is set, so the last one stays visible. A count of 0 never
    // stops here.
    if (m_loopCount > 0 && ++m_nowLoopCount >= m_loopCount) return Stop();
  }
  ShowFrame();
}
