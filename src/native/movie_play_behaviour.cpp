#include "native/movie_play_behaviour.h"

#include "platform/base/log.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(MoviePlayBehaviour);

void MoviePlayBehaviour::Describe(Fields<MoviePlayBehaviour>& fields) {
  fields.Add("aspe", &MoviePlayBehaviour::aspe).Add("inputClip", &MoviePlayBehaviour::inputClip);
}

void MoviePlayBehaviour::Awake() {
  videoPlayer = &GetSceneObject().AddComponent<VideoPlayer>();
  videoPlayer->targetCamera = GetSceneObject().GetComponent<Camera>();
  videoPlayer->aspectRatio = aspe;
  videoPlayer->onEnd += {this, &MoviePlayBehaviour::OnVideoEnd};
}

void MoviePlayBehaviour::PlayByUrl(const std::string& name) {
  Stop();
  videoPlayer->clip = nullptr;
  videoPlayer->url = Package::Get().StreamingAssetsPath() + "/" + name;
  videoPlayer->Play();
}

void MoviePlayBehaviour::Play() {
  Stop();
  if (!IsAlive(inputClip)) return Log::Error("Movie loaded failure!");
  videoPlayer->clip = inputClip;
  videoPlayer->Play();
}

void MoviePlayBehaviour::StopAndDestroy() {
  Stop();
  Destroy(&GetSceneObject());
}

Routine MoviePlayBehaviour::End() {
  co_await EndOfFrame{};
  if (!videoPlayer->isLooping) StopAndDestroy();
  endMovieCallback();
}
